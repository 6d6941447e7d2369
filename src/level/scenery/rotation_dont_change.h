#pragma once
// Keeps an object's world rotation as it was on its first frame, whatever
// its parent does.

#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "platform/scene/component.h"

namespace qv::game {

class RotationDontChange : public Component {
  public:
    void onStart() override { rotation_ = transform().rotation(); }
    void onStep() override { transform().setRotation(rotation_); }
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<RotationDontChange>();
    }

  private:
    glm::quat rotation_{1, 0, 0, 0};
};

}  // namespace qv::game
