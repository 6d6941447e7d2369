#include "level/character/rotator.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/scene/game_time.h"
#include "platform/scene/transform.h"

namespace qv::game {

void Rotator::onStep() {
    const glm::vec3 step = glm::radians(speed * time().deltaTime);
    transform().setLocalRotation(transform().localRotation() * glm::quat(step));
}

}  // namespace qv::game
