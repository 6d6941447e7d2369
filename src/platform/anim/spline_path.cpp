/*
 * Carries spline lookups between the path object's local space and the world, leaving distances in
 * local units.
 */
#include "platform/anim/spline_path.h"

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

#include "platform/scene/transform.h"

namespace qv {

SplineSample SplinePath::worldSample(float distance) const {
    SplineSample s = spline.sample(distance);
    const glm::mat4& m = transform().localToWorld();
    s.position = glm::vec3(m * glm::vec4(s.position, 1));
    // The 3x3 part leaves out translation, which must not affect a direction. Scale changes its
    // length, hence the normalizing; a tangent scaled to nothing keeps its local value.
    const glm::vec3 t = glm::mat3(m) * s.tangent;
    if (glm::length(t) > 1e-7f) s.tangent = glm::normalize(t);
    return s;
}

glm::quat SplinePath::worldRotation(float distance, const glm::vec3& up) const {
    return lookRotation(worldSample(distance).tangent, up);
}

float SplinePath::nearestDistance(const glm::vec3& world) const {
    return spline.nearestDistance(transform().inverseTransformPoint(world));
}

std::unique_ptr<Component> SplinePath::clone() const {
    auto copy = std::make_unique<SplinePath>();
    copy->spline = spline;
    return copy;
}

}  // namespace qv
