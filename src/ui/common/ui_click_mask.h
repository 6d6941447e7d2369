#pragma once
// A touch blocker placed in templates that removes itself: once enabled, its
// object deactivates MaxDelayTime seconds of game time later.

#include "platform/anim/tween_handle.h"
#include "platform/scene/component.h"

namespace qv::game {

class UIClickMask : public Component {
  public:
    float MaxDelayTime = 6;  // seconds

    void DisActive();

    void onEnable() override;
    void onDisable() override;
    std::unique_ptr<Component> clone() const override;

  private:
    TweenHandle pending_;
};

}  // namespace qv::game
