#pragma once
// Puts its camera at a follow point each frame, after the frame's other
// updates: the point's world position plus two offsets of its own, eased
// over ChaseTime seconds (0: no lag). CameraMotionManager moves the offsets.

#include <glm/vec3.hpp>
#include <memory>

#include "platform/scene/component.h"
#include "platform/scene/object_id.h"

namespace qv::game {

class ChaseCamera : public Component {
  public:
    ObjectId MoveTo{};                 // the follow point; none: the camera stays
    ObjectId RollTarget{};             // when set, the camera takes its rotation
    float ChaseTime = 0;               // seconds to close most of the gap
    glm::vec3 currentCameraOffset{0};  // world units
    glm::vec3 shakeOffset{0};          // world units

    // Where the camera would be with no lag.
    glm::vec3 goal() const;

    void onLateStep() override;
    std::unique_ptr<Component> clone() const override;
};

}  // namespace qv::game
