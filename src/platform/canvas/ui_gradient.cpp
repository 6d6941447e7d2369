/*
 * Multiplies a gradient into the vertex colours of a graphic's mesh. Vertex colours blend linearly
 * across a triangle, so a middle stop needs vertices of its own: modifyMesh first cuts the
 * triangles along that line, then tints each vertex by its place in the rectangle through colorAt.
 */
#include "platform/canvas/ui_gradient.h"

#include <algorithm>

#include "platform/canvas/graphic.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/ui_mesh.h"

namespace qv {

namespace {

Vertex mix(const Vertex& a, const Vertex& b, float t) {
    Vertex v;
    v.position = a.position + (b.position - a.position) * t;
    v.normal = a.normal;
    v.uv = a.uv + (b.uv - a.uv) * t;
    v.color = lerp(a.color, b.color, t);
    return v;
}

// Splits every triangle of the index range crossing `value` on `axis`, so a
// colour stop there has vertices to land on.
void splitAt(UiMesh& mesh, std::uint32_t first, std::uint32_t count, int axis, float value,
             std::vector<std::uint32_t>& out) {
    // Each triangle is sorted into a polygon below the line and one at or above it, and both are
    // cut into fans in the original winding. Corners at 0, 0 and 10 cut at 5 give a quad and a
    // triangle, so three triangles come out. An uncrossed triangle passes through unchanged.
    for (std::uint32_t i = first; i + 3 <= first + count; i += 3) {
        std::uint32_t tri[3] = {mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]};
        std::vector<std::uint32_t> poly[2];
        for (int k = 0; k < 3; ++k) {
            std::uint32_t a = tri[k], b = tri[(k + 1) % 3];
            float pa = mesh.vertices[a].position[axis], pb = mesh.vertices[b].position[axis];
            int sa = pa < value ? 0 : 1;
            poly[sa].push_back(a);
            if ((pa < value) != (pb < value)) {
                // The ends lie on different sides of the line, so pb - pa is not zero.
                Vertex v = mix(mesh.vertices[a], mesh.vertices[b], (value - pa) / (pb - pa));
                // Set exactly, so rounding in the blend cannot move the vertex off the line.
                v.position[axis] = value;
                mesh.vertices.push_back(v);
                auto idx = static_cast<std::uint32_t>(mesh.vertices.size() - 1);
                poly[0].push_back(idx);
                poly[1].push_back(idx);
            }
        }
        for (auto& p : poly)
            for (std::size_t k = 1; k + 1 < p.size(); ++k)
                out.insert(out.end(), {p[0], p[k], p[k + 1]});
    }
}

}  // namespace

Color UIGradient::colorAt(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    if (!useMiddle) return lerp(from, to, t);
    // Kept off both ends so neither division below is by zero. With the middle at 0.25, t = 0.625
    // gives (0.625 - 0.25) / 0.75 = 0.5, halfway from middle to the end colour.
    float m = std::clamp(middlePosition, 0.001f, 0.999f);
    return t < m ? lerp(from, middle, t / m) : lerp(middle, to, (t - m) / (1 - m));
}

void UIGradient::modifyMesh(UiMesh& mesh, const Graphic& graphic) {
    if (mesh.vertices.empty()) return;
    int axis = direction == Direction::Vertical ? 1 : 0;
    UiRect r = graphic.rectTransform().rect();
    float lo = r.min[axis], len = r.size[axis];
    // A flat rectangle has no direction to shade along, and len is a divisor below.
    if (len <= 0) return;
    if (useMiddle) {
        float at = lo + len * std::clamp(middlePosition, 0.0f, 1.0f);
        std::vector<UiMeshPart> parts = mesh.parts;
        if (parts.empty())
            parts.push_back({0, static_cast<std::uint32_t>(mesh.indices.size()), nullptr});
        std::vector<std::uint32_t> indices;
        // Cutting changes the number of indices, so each part is cut separately and its range
        // moved to where its triangles land in the new list. This keeps every part with its own
        // texture.
        for (auto& part : parts) {
            auto start = static_cast<std::uint32_t>(indices.size());
            splitAt(mesh, part.firstIndex, part.indexCount, axis, at, indices);
            part.firstIndex = start;
            part.indexCount = static_cast<std::uint32_t>(indices.size()) - start;
        }
        mesh.indices = std::move(indices);
        // A mesh without parts stays that way; the single part made above only served the loop.
        if (!mesh.parts.empty()) mesh.parts = std::move(parts);
    }
    // Runs after the cut, so new vertices, which carry blended original colours, are tinted once
    // like the rest. Vertices outside the rectangle take the nearest end colour, as colorAt
    // clamps.
    for (Vertex& v : mesh.vertices) v.color = v.color * colorAt((v.position[axis] - lo) / len);
}

std::unique_ptr<Component> UIGradient::clone() const {
    auto c = std::make_unique<UIGradient>();
    c->direction = direction;
    c->from = from;
    c->to = to;
    c->useMiddle = useMiddle;
    c->middle = middle;
    c->middlePosition = middlePosition;
    return c;
}

}  // namespace qv
