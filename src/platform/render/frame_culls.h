#pragma once
// The bounding spheres that the renderables of one frame were culled by, as
// the first camera to look at each found them. The frame's other cameras
// reject what lies outside their view from this list alone, without touching
// the renderable, its object or its transform: a camera that sees little of
// the scene (the reward flyers' camera) then costs little.
//
// Valid only while nothing moves: for the cameras of one frame's drawing.

#include <cstddef>
#include <vector>

#include <glm/vec4.hpp>

#include "platform/render/culling.h"

namespace qv {

class FrameCulls {
  public:
    // Forgets every sphere; `renderables` is the number of scene renderables.
    void begin(std::size_t renderables);
    // The sphere renderable `index` was just culled by.
    void record(std::size_t index, const BoundingSphere& sphere);
    // Whether renderable `index` has a sphere here and it lies outside planes.
    bool outside(std::size_t index, const FrustumPlanes& planes) const;

  private:
    // Centre and radius; a negative radius marks a renderable not seen yet.
    std::vector<glm::vec4> spheres_;
};

}  // namespace qv
