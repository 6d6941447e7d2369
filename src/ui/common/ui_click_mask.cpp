/*
 * Counts down from each enabling and then deactivates its own object. Disabling stops the count,
 * so a mask switched off after 4 of 6 seconds gets the full 6 when enabled again.
 */
#include "ui/common/ui_click_mask.h"

#include "platform/anim/tweens.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace qv::game {

void UIClickMask::onEnable() {
    pending_ = world().service<Tweens>().delayedCall(MaxDelayTime, *this, [this] { DisActive(); });
}

void UIClickMask::onDisable() {
    pending_.kill();
}

void UIClickMask::DisActive() {
    object().setActive(false);
}

std::unique_ptr<Component> UIClickMask::clone() const {
    // Only the delay is copied; the copy starts its own countdown when it is enabled.
    auto c = std::make_unique<UIClickMask>();
    c->MaxDelayTime = MaxDelayTime;
    return c;
}

}  // namespace qv::game
