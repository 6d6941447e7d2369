#include "level/character/rotator.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/scene/game_time.h"
#include "platform/scene/transform.h"

namespace qv::game {

void Rotator::onStep() {
    const glm::vec3 step = glm::radians(speed * time().deltaTime);
    transform().setLocalRotation(transform().localRotation() * glm::quat(step));
}

// Ground pieces and other runtime copies keep their spin.
std::unique_ptr<Component> Rotator::clone() const {
    auto copy = std::make_unique<Rotator>();
    copy->speed = speed;
    return copy;
}

}  // namespace qv::game
