/*
 * Moves its object along a fixed direction while the runner can move, and sends it back to local z
 * 70 when it comes nearer than 10. The latest one created in a world is reachable through
 * Instance, by way of a world service.
 */
#include "level/scenery/move_action_script.h"

#include "core/game_context.h"
#include "data/main_script_values.h"
#include "level/scenery/level_run_view.h"
#include "platform/base/device_facts.h"
#include "platform/scene/component_ref.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace qv::game {
namespace {

struct MoveActionSlot : public WorldService {
    explicit MoveActionSlot(World& /*world*/) {}
    Ref<MoveActionScript> instance;
};

std::string countryCode() {
    if (!GameContext::exists()) return "Error";
    return GameContext::current().device().countryCode;
}

}  // namespace

MoveActionScript* MoveActionScript::Instance(World& world) {
    auto* slot = world.findService<MoveActionSlot>();
    return slot ? slot->instance.get() : nullptr;
}

void MoveActionScript::onCreate() {
    world().service<MoveActionSlot>().instance = this;
    // Without a game context the code is "Error", so the parent is switched off then too.
    if (countryCode() != "US")
        if (Object* parent = object().parent()) parent->setActive(false);
}

void MoveActionScript::onDestroy() {
    auto& slot = world().service<MoveActionSlot>();
    // A newer instance may have taken the slot; only the current holder clears it.
    if (slot.instance.get() == this) slot.instance = Ref<MoveActionScript>();
}

void MoveActionScript::onStart() {
    direction = -transform().forward();
    _moveSpeed = 8;
}

void MoveActionScript::onStep() {
    Transform& t = transform();
    if (GameContext::exists() && MainScriptValues::newUser()) {
        // For a new user the object is parked at local x 100 and does not move; line by line
        // below, x returns to 0 afterwards.
        const glm::vec3 p = t.localPosition();
        t.setLocalPosition({100, p.y, p.z});
        return;
    }
    glm::vec3 p = t.localPosition();
    t.setLocalPosition({0, p.y, p.z});
    const LevelRunView* run = levelRun(world());
    if (!run || !run->canMove) return;
    t.setPosition(t.position() + direction * _moveSpeed * time().deltaTime);
    p = t.localPosition();
    // At speed 8, the 60 units from 70 to 10 take 7.5 seconds if local and world z agree.
    if (p.z < 10) t.setLocalPosition({p.x, p.y, 70});
}

}  // namespace qv::game
