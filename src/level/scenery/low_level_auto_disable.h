#pragma once
// An effect object that the low-end setting (visual effects off) turns off,
// and that hard and endless runs turn off when it is marked for that.

#include <memory>

#include "platform/scene/component.h"

namespace qv::game {

class LowLevelAutoDisable : public Component {
  public:
    bool needAlwaysExcute = false;  // keep turning it off every frame
    bool needHardDisable = false;   // off in hard and endless runs

    void onCreate() override;
    void onEnable() override;
    void onStep() override;
    std::unique_ptr<Component> clone() const override;
};

// Visual effects are on (the setting is above 0).
bool effectsOn();

}  // namespace qv::game
