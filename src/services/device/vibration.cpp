/*
 * Puts each vibration behind the player's setting and the level's check before any set-up, so a
 * blocked one creates nothing, and sends expired countdowns back through that same call.
 */
#include "services/device/vibration.h"

#include "data/data_manager.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/sdk/rumble.h"

namespace qv::game {
namespace {

constexpr int kDelayedMs = 15;  // a delayed vibration's length

}  // namespace

void Vibration::Init() {
    State& s = state();
    if (s.inited) return;
    // A vibrator already set in the state is kept.
    if (!s.vibrator) s.vibrator = [](int ms) { return sdk::rumble(ms); };
    s.inited = true;
    Object& holder = GameContext::current().world().create("VibrationBehaviour");
    s.vb = Ref<VibrationBehaviour>(&holder.addComponent<VibrationBehaviour>());
}

void Vibration::Vibrate(int milliseconds) {
    State& s = state();
    if (DataManager::IsVibrate() != 1 || !s.enabled || !s.enabled()) return;
    Init();
    s.vibrator(milliseconds);
}

void VibrationBehaviour::onStart() {
    object().setKeepAcrossLoads(true);
}

void VibrationBehaviour::onLateStep() {
    // An entry of 3 fires in its third late step; one added as 0 goes to -1 and is dropped without
    // vibrating.
    for (int& frames : countList)
        if (--frames == 0) Vibration::Vibrate(kDelayedMs);
    std::erase_if(countList, [](int frames) { return frames <= 0; });
}

std::unique_ptr<Component> VibrationBehaviour::clone() const {
    return std::make_unique<VibrationBehaviour>();
}

}  // namespace qv::game
