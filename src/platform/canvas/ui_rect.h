#pragma once
// An axis-aligned rectangle in a UI space (a rect transform's local space or a
// canvas's), in canvas units: reference pixels on a 1080 x 1920 canvas.

#include <algorithm>
#include <glm/common.hpp>
#include <glm/vec2.hpp>

namespace qv {

struct UiRect {
    glm::vec2 min{0};
    glm::vec2 size{0};

    static UiRect fromMinMax(glm::vec2 lo, glm::vec2 hi) { return {lo, hi - lo}; }

    glm::vec2 max() const { return min + size; }
    glm::vec2 center() const { return min + size * 0.5f; }
    float width() const { return size.x; }
    float height() const { return size.y; }
    bool contains(glm::vec2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
    }
    bool overlaps(const UiRect& o) const {
        return min.x < o.max().x && o.min.x < max().x && min.y < o.max().y && o.min.y < max().y;
    }
    // Empty (zero size) when the two do not overlap.
    UiRect intersect(const UiRect& o) const {
        glm::vec2 lo = glm::max(min, o.min);
        glm::vec2 hi = glm::max(lo, glm::min(max(), o.max()));
        return fromMinMax(lo, hi);
    }
    friend bool operator==(const UiRect&, const UiRect&) = default;
};

}  // namespace qv
