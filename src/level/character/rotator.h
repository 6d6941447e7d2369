#pragma once
// Keeps its object turning: the weapon pairs spin on their icons and stands.

#include <glm/vec3.hpp>
#include <memory>

#include "platform/scene/component.h"

namespace qv::game {

class Rotator : public Component {
  public:
    glm::vec3 speed{0, 90, 0};  // degrees per second around the local axes

    void onStep() override;
    std::unique_ptr<Component> clone() const override;
};

}  // namespace qv::game
