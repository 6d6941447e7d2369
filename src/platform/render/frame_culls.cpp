/*
 * Keeps one sphere per renderable index, reset by begin, filled by record and tested by outside.
 */
#include "platform/render/frame_culls.h"

namespace qv {

namespace {
constexpr float kUnknown = -1;
}

void FrameCulls::begin(std::size_t renderables) {
    spheres_.assign(renderables, glm::vec4(0, 0, 0, kUnknown));
}

void FrameCulls::record(std::size_t index, const BoundingSphere& sphere) {
    if (index < spheres_.size()) spheres_[index] = glm::vec4(sphere.centre, sphere.radius);
}

bool FrameCulls::outside(std::size_t index, const FrustumPlanes& planes) const {
    // False also covers the unknown: an index past the list or without a recorded sphere is never
    // rejected.
    if (index >= spheres_.size()) return false;
    const glm::vec4& s = spheres_[index];
    return s.w >= 0 && !sphereInPlanes(planes, {glm::vec3(s), s.w});
}

}  // namespace qv
