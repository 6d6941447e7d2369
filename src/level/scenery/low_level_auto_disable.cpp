/*
 * Switches its object off when effects are off, at creation and, if marked, on every step, or on
 * enabling when the song's mode type is not 0. Nothing here switches it on again.
 */
#include "level/scenery/low_level_auto_disable.h"

#include "core/game_context.h"
#include "data/data_manager.h"
#include "data/song_data.h"
#include "platform/scene/object.h"

namespace qv::game {

bool effectsOn() {
    // Without a game context the setting is not read and effects count as on.
    return !GameContext::exists() || DataManager::IsEffect() > 0;
}

void LowLevelAutoDisable::onCreate() {
    if (!effectsOn()) object().setActive(false);
}

void LowLevelAutoDisable::onEnable() {
    if (!GameContext::exists() || !needHardDisable) return;
    const auto& song = DataManager::PlaySong();
    if (!song) return;
    if (song->ModeType() != 0) object().setActive(false);
}

void LowLevelAutoDisable::onStep() {
    if (needAlwaysExcute && !effectsOn()) object().setActive(false);
}

std::unique_ptr<Component> LowLevelAutoDisable::clone() const {
    auto copy = std::make_unique<LowLevelAutoDisable>();
    copy->needAlwaysExcute = needAlwaysExcute;
    copy->needHardDisable = needHardDisable;
    return copy;
}

}  // namespace qv::game
