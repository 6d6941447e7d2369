/*
 * Rewrites up to three texts with the current clock values at every step, skipping those not set.
 */
#include "level/debug/music_support.h"

#include <fmt/format.h>

#include "level/run/game_scene.h"
#include "platform/scene/world.h"
#include "ui/dialogs/dialog_support.h"
#include "ui/sound_manager.h"

namespace qv::game {

std::string musicSupport::Format(double value) {
    // Trailing zeros are dropped and large values turn to exponent form: 12.3456 gives "12.35",
    // 0.5 gives "0.5" and 123456 gives "1.235e+05".
    return fmt::format("{:.4g}", value);
}

void musicSupport::onStep() {
    // The level's own song clock: a video song runs on its video's.
    const GameScene* level = GameScene::Instance();
    if (Text* text = musicTime.get())
        dialog::setText(
            text, Format(level ? level->GetMusicTime() : SoundManager::Instance().GetMusicTime()));
    // Without a level this text keeps its last content, while the song clock above falls back to
    // the sound manager.
    if (Text* text = passTime.get())
        if (level) dialog::setText(text, Format(level->State().mPassedTime));
    if (Text* text = timescale.get()) dialog::setText(text, Format(world().time().timeScale));
}

std::unique_ptr<Component> musicSupport::clone() const {
    auto copy = std::make_unique<musicSupport>();
    copy->musicTime = musicTime;
    copy->passTime = passTime;
    copy->timescale = timescale;
    return copy;
}

}  // namespace qv::game
