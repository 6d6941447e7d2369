/*
 * Runs two timed visibility changes as routines begun in onStart: one shows a target that onCreate
 * has hidden, the other hides the component's own object.
 */
#include "level/scenery/delay_enable_anim.h"

#include "platform/scene/object.h"
#include "platform/scene/routine.h"
#include "platform/scene/world.h"

namespace qv::game {
namespace {

Routine showLater(World& world, ObjectId target, float delay) {
    co_await waitSeconds(delay);
    // Looked up by id only after the wait, so a target that is gone by then is skipped.
    if (Object* o = world.get(target)) o->setActive(true);
}

Routine hideLater(Object& self) {
    co_await waitSeconds(0.1f);
    self.setActive(false);
}

}  // namespace

void DelayEnableAnim::onCreate() {
    if (Object* o = world().get(target)) o->setActive(false);
}

void DelayEnableAnim::onStart() {
    startRoutine(*this, showLater(world(), target, delay));
}

std::unique_ptr<Component> DelayEnableAnim::clone() const {
    auto copy = std::make_unique<DelayEnableAnim>();
    copy->delay = delay;
    copy->target = target;
    return copy;
}

void effectDisable::onStart() {
    startRoutine(*this, hideLater(object()));
}

}  // namespace qv::game
