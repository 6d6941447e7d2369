/*
 * Places its object at the follow point plus both offsets in the late step, at once or with an
 * exponential approach. Without a live MoveTo it changes neither position nor rotation.
 */
#include "level/scenery/chase_camera.h"

#include <cmath>

#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace qv::game {

glm::vec3 ChaseCamera::goal() const {
    const Object* target = world().get(MoveTo);
    const glm::vec3 base = target ? target->transform().position() : transform().position();
    return base + currentCameraOffset + shakeOffset;
}

void ChaseCamera::onLateStep() {
    const Object* target = world().get(MoveTo);
    if (!target) return;
    const glm::vec3 to = goal();
    if (ChaseTime <= 0) {
        transform().setPosition(to);
    } else {
        // Closes about 95% of the gap in ChaseTime, whatever the frame rate.
        const float k = 1 - std::exp(-3 * time().deltaTime / ChaseTime);
        const glm::vec3 from = transform().position();
        transform().setPosition(from + (to - from) * k);
    }
    if (const Object* roll = world().get(RollTarget))
        transform().setRotation(roll->transform().rotation());
}

std::unique_ptr<Component> ChaseCamera::clone() const {
    auto copy = std::make_unique<ChaseCamera>();
    copy->MoveTo = MoveTo;
    copy->RollTarget = RollTarget;
    copy->ChaseTime = ChaseTime;
    copy->currentCameraOffset = currentCameraOffset;
    copy->shakeOffset = shakeOffset;
    return copy;
}

}  // namespace qv::game
