#pragma once
// Plane polygon helpers for extrusion: orientation, triangulation and inset.

#include <cstdint>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

namespace qv {

// Twice the signed area: positive for counter-clockwise outlines (x right, y up).
float signedArea2(std::span<const glm::vec2> outline);

// Triangles of a simple polygon (convex or not) given counter-clockwise, as
// indices into the outline, each triangle counter-clockwise.
std::vector<std::uint32_t> triangulate(std::span<const glm::vec2> outline);

// The outline moved inwards by distance at every edge (counter-clockwise
// outline); sharp corners move at most three times the distance.
std::vector<glm::vec2> inset(std::span<const glm::vec2> outline, float distance);

}  // namespace qv
