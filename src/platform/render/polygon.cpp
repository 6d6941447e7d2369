/*
 * Treats an outline as a closed ring, with the last point joined to the first, and decides
 * everything by the sign of the 2D cross product: positive means a left turn. triangulate and
 * inset rely on counter-clockwise input, which signedArea2 lets a caller check beforehand.
 */
#include "platform/render/polygon.h"

#include <glm/geometric.hpp>

namespace qv {
namespace {

float cross(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Needs a, b, c counter-clockwise. Points on an edge count as inside, so a corner touching a
// candidate ear blocks it.
bool inTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return cross(b - a, p - a) >= 0 && cross(c - b, p - b) >= 0 && cross(a - c, p - c) >= 0;
}

}  // namespace

float signedArea2(std::span<const glm::vec2> outline) {
    // The unit square from (0,0) counter-clockwise sums 0 + 1 + 1 + 0 = 2, twice its area. An
    // empty outline gives 0.
    float sum = 0;
    for (std::size_t i = 0, n = outline.size(); i < n; ++i)
        sum += cross(outline[i], outline[(i + 1) % n]);
    return sum;
}

std::vector<std::uint32_t> triangulate(std::span<const glm::vec2> outline) {
    std::vector<std::uint32_t> out;
    std::vector<std::uint32_t> left;
    for (std::uint32_t i = 0; i < outline.size(); ++i) left.push_back(i);
    // Ear clipping: cut off a convex corner whose triangle holds no other
    // corner, until three remain. Outlines here have tens of points.
    std::size_t guard = 0;
    while (left.size() > 3 && guard++ < outline.size() * outline.size()) {
        bool cut = false;
        for (std::size_t i = 0; i < left.size(); ++i) {
            // Adding the size before subtracting keeps the unsigned index from wrapping when i is
            // 0.
            std::uint32_t ia = left[(i + left.size() - 1) % left.size()];
            std::uint32_t ib = left[i];
            std::uint32_t ic = left[(i + 1) % left.size()];
            glm::vec2 a = outline[ia], b = outline[ib], c = outline[ic];
            float turn = cross(b - a, c - b);
            if (turn <= 0) {
                if (turn == 0) {  // a straight corner adds nothing
                    left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
                    cut = true;
                    break;
                }
                continue;
            }
            bool empty = true;
            for (std::uint32_t other : left) {
                if (other == ia || other == ib || other == ic) continue;
                if (inTriangle(outline[other], a, b, c)) {
                    empty = false;
                    break;
                }
            }
            if (!empty) continue;
            // For a unit square the first ear is 3, 0, 1, leaving 1, 2, 3 for the final step.
            out.insert(out.end(), {ia, ib, ic});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            cut = true;
            break;
        }
        if (!cut) break;  // not simple: give up on the rest
    }
    // A last triangle without area is left out.
    if (left.size() == 3 &&
        cross(outline[left[1]] - outline[left[0]], outline[left[2]] - outline[left[1]]) > 0)
        out.insert(out.end(), {left[0], left[1], left[2]});
    return out;
}

std::vector<glm::vec2> inset(std::span<const glm::vec2> outline, float distance) {
    std::vector<glm::vec2> out;
    std::size_t n = outline.size();
    for (std::size_t i = 0; i < n; ++i) {
        glm::vec2 prev = outline[(i + n - 1) % n], p = outline[i], next = outline[(i + 1) % n];
        glm::vec2 e0 = p - prev, e1 = next - p;
        // The left-hand normal points inwards on a counter-clockwise outline: edge (1,0) gives
        // (0,1). A zero-length edge gets a zero normal, since normalizing it would divide by zero.
        glm::vec2 n0 = glm::length(e0) > 0 ? glm::normalize(glm::vec2(-e0.y, e0.x)) : glm::vec2(0);
        glm::vec2 n1 = glm::length(e1) > 0 ? glm::normalize(glm::vec2(-e1.y, e1.x)) : glm::vec2(0);
        glm::vec2 m = n0 + n1;
        // The normals cancel where the outline folds back on itself, leaving no bisector to
        // follow.
        if (glm::length(m) < 1e-6f) {
            out.push_back(p + n0 * distance);
            continue;
        }
        m = glm::normalize(m);
        float along = glm::dot(m, n0);
        // Dividing by the cosine keeps both edges at the full distance: a square corner has along
        // 0.707, so 0.1 becomes 0.141 along the diagonal, which is 0.1 on each axis.
        float d = along > 1.0f / 3 ? distance / along : distance * 3;
        out.push_back(p + m * d);
    }
    return out;
}

}  // namespace qv
