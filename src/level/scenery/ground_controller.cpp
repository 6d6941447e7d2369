#include "level/scenery/ground_controller.h"

#include "level/run/runner_controller.h"
#include "platform/scene/object.h"
#include "platform/scene/template_instantiate.h"
#include "platform/scene/world.h"

namespace qv::game {

SplineFollower& GroundController::Runner() {
    return object().getOrAddComponent<RunnerController>();
}

void GroundController::PlayRun(float speed) {
    SplineFollower& runner = Runner();
    runner.speed = speed;
    runner.play();
}

void GroundController::StopRun() {
    Runner().stop();
}

void GroundController::onStart() {
    if (Object* piece = world().get(childObj)) childSize = piece->transform().localScale().y / rate;
}

void GroundController::onStep() {
    Object* runner = world().get(player);
    Object* piece = world().get(childObj);
    if (!runner || !piece || childSize <= 0) return;
    const float reach = runner->transform().position().z + kAhead - transform().position().z;
    if (reach <= childSize * (static_cast<float>(childnum) - 1 + 0.5f)) return;
    // A plain copy, not pooled: the ground only grows.
    Object* made = instantiateCopy(*piece, &object());
    made->transform().setLocalScale(piece->transform().localScale());
    made->transform().setLocalPosition(
        {0, piece->transform().localPosition().y, childSize * static_cast<float>(childnum)});
    for (Object* child : made->children()) child->setActive(true);
    ++childnum;
}

std::unique_ptr<Component> GroundController::clone() const {
    auto copy = std::make_unique<GroundController>();
    copy->player = player;
    copy->childObj = childObj;
    copy->rate = rate;
    copy->childSize = childSize;
    copy->childnum = childnum;
    return copy;
}

}  // namespace qv::game
