#pragma once
// A decoration that drifts toward the camera and wraps back while the run
// moves. It shows only on devices whose system country is the United States.

#include <glm/vec3.hpp>
#include <memory>

#include "platform/scene/component.h"

namespace qv::game {

class MoveActionScript : public Component {
  public:
    static MoveActionScript* Instance(World& world);

    glm::vec3 direction{0, 0, -1};
    float _moveSpeed = 8;  // world units per second

    void onCreate() override;
    void onStart() override;
    void onStep() override;
    void onDestroy() override;
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<MoveActionScript>();
    }
};

}  // namespace qv::game
