#pragma once
// Turns a flat object to face the main camera: an object named "Plane"
// turns its forward axis, any other its up axis, against the camera's view.

#include <memory>

#include "platform/scene/component.h"

namespace qv::game {

class RotateHelper : public Component {
  public:
    void onStep() override;
    std::unique_ptr<Component> clone() const override { return std::make_unique<RotateHelper>(); }
};

}  // namespace qv::game
