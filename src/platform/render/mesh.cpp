/*
 * Computes a mesh's bounding box on first request and keeps it until touch() clears the flag; an
 * empty mesh gets a zero box.
 */
#include "platform/render/mesh.h"

#include <glm/common.hpp>

namespace qv {

const Bounds& Mesh::bounds() const {
    if (boundsValid_) return bounds_;
    bounds_ = Bounds{};
    if (!vertices.empty()) {
        bounds_.min = bounds_.max = vertices.front().position;
        for (const Vertex& v : vertices) {
            bounds_.min = glm::min(bounds_.min, v.position);
            bounds_.max = glm::max(bounds_.max, v.position);
        }
    }
    boundsValid_ = true;
    return bounds_;
}

}  // namespace qv
