#pragma once
// Vibration on hits, as controller rumble here, only while the player's
// setting IsVibrate is exactly 1 and the level's check allows it.
// VibrationBehaviour counts delayed vibrations down frame by frame.

#include <functional>
#include <vector>

#include "core/game_context.h"
#include "platform/scene/component.h"
#include "platform/scene/component_ref.h"

namespace qv::game {

class VibrationBehaviour : public Component {
  public:
    std::vector<int> countList;  // frames until each delayed vibration

    void onStart() override;
    void onLateStep() override;
    std::unique_ptr<Component> clone() const override;
};

class Vibration {
  public:
    struct State {
        std::function<bool()> enabled;  // set by the level at its set-up
        Ref<VibrationBehaviour> vb;
        // The device's vibrator: milliseconds in, false when nothing vibrated.
        std::function<bool(int ms)> vibrator;
        bool inited = false;
    };
    static State& state() { return GameContext::current().statics<State>(typeid(State)); }

    static void Init();
    // Nothing unless the setting is 1 and `enabled` says yes; sets the class
    // up on first use.
    static void Vibrate(int milliseconds);
};

}  // namespace qv::game
