/*
 * Computes the centred viewport for a reference picture and maps points into and out of it. The
 * two mappings are inverses for any viewport of at least 1 x 1.
 */
#include "platform/render/letterbox.h"

#include <algorithm>
#include <cmath>

namespace qv {

glm::ivec4 letterbox(glm::ivec2 drawable, glm::vec2 reference) {
    if (drawable.x <= 0 || drawable.y <= 0) return {0, 0, 0, 0};
    // The tighter axis decides. For 1920 x 1080, min(1.778, 0.5625) gives 608 x 1080 at x = 656, y
    // = 0.
    float scale = std::min(drawable.x / reference.x, drawable.y / reference.y);
    int w = std::clamp(static_cast<int>(std::lround(reference.x * scale)), 1, drawable.x);
    int h = std::clamp(static_cast<int>(std::lround(reference.y * scale)), 1, drawable.y);
    return {(drawable.x - w) / 2, (drawable.y - h) / 2, w, h};
}

glm::vec2 toReference(glm::vec2 p, const glm::ivec4& viewport, glm::vec2 reference) {
    glm::vec2 origin(viewport.x, viewport.y);
    // An empty viewport counts as 1 x 1 to avoid dividing by zero.
    glm::vec2 size(std::max(viewport.z, 1), std::max(viewport.w, 1));
    return (p - origin) / size * reference;
}

glm::vec2 fromReference(glm::vec2 p, const glm::ivec4& viewport, glm::vec2 reference) {
    glm::vec2 origin(viewport.x, viewport.y);
    glm::vec2 size(viewport.z, viewport.w);
    return origin + p / reference * size;
}

}  // namespace qv
