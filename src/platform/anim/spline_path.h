#pragma once
// A spline placed in the scene: its points are in this object's local space,
// and the world lookups carry them through the object's transform (distances
// stay in the points' units).

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/anim/spline.h"
#include "platform/scene/component.h"

namespace qv {

class SplinePath : public Component {
  public:
    Spline spline;

    float length() const { return spline.length(); }
    // Position and tangent in world space.
    SplineSample worldSample(float distance) const;
    // Facing along the path in world space, +Y leaning to the world `up`.
    glm::quat worldRotation(float distance, const glm::vec3& up = {0, 1, 0}) const;
    // Distance of the path point nearest to a world position.
    float nearestDistance(const glm::vec3& world) const;

    std::unique_ptr<Component> clone() const override;
};

}  // namespace qv
