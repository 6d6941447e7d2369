/*
 * Sweeps a cross-section along a spline into triangles and keeps the result as separately drawn
 * chunks. Each late step compares the path and range with those of the last build and calls
 * rebuild() when they differ, which runs buildSplineMesh() once per chunk. collect() then emits a
 * draw command for each chunk in view. Vertices stay in the spline's space and take the path's
 * transform when drawn, so moving the path needs no rebuild.
 */
#include "platform/anim/spline_mesh.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "platform/render/culling.h"
#include "platform/render/material_library.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace qv {

void buildSplineMesh(const Spline& spline, float from, float to, const SplineMeshShape& shape,
                     Mesh& out) {
    const float length = spline.length();
    from = std::clamp(from, 0.0f, length);
    to = std::clamp(to, 0.0f, length);
    if (to <= from || spline.pointCount() < 2) {
        out.touch();
        return;
    }
    std::vector<glm::vec2> section = shape.section;
    // A section of fewer than two points has no edge to sweep, so the ribbon replaces it: width 4
    // runs from x = -2 to 2.
    if (section.size() < 2) section = {{-shape.width / 2, 0}, {shape.width / 2, 0}};
    const std::size_t points = section.size();
    const std::size_t edges = shape.closedSection ? points : points - 1;

    // U runs along the outline, 0 to uScale over its whole length.
    std::vector<float> u(points + 1, 0);
    // The extra entry lets a closing edge end at the full length instead of going back to 0. A
    // closed square of side 2 gives 0, 2, 4, 6, 8, scaled below to 0, 0.25, 0.5, 0.75 and 1 times
    // uScale.
    for (std::size_t j = 0; j < points; ++j)
        u[j + 1] = u[j] + glm::length(section[(j + 1) % points] - section[j]);
    const float perimeter = shape.closedSection ? u[points] : u[points - 1];
    for (float& x : u) x = perimeter > 0 ? x / perimeter * shape.uScale : 0;

    const float step = std::max(shape.step, 1e-3f);
    // Rounds the number of intervals up and adds one ring to close the last: a span of 10 with
    // step 3 gives 4 intervals and 5 rings, 2.5 apart.
    const int rings = std::max(1, static_cast<int>(std::ceil((to - from) / step))) + 1;
    const float uvLength = shape.uvLength > 0 ? shape.uvLength : 1;

    struct Frame {
        glm::vec3 position, right, up;
        float v;
    };
    std::vector<Frame> frames;
    frames.reserve(static_cast<std::size_t>(rings));
    for (int k = 0; k < rings; ++k) {
        // The last ring takes `to` itself, free of rounding, so it meets the first ring of a sweep
        // that starts there.
        const float d = k + 1 == rings ? to
                                       : from + (to - from) * static_cast<float>(k) /
                                                    static_cast<float>(rings - 1);
        const SplineSample s = spline.sample(d);
        glm::vec3 right = glm::cross(shape.up, s.tangent);
        // Where the path runs along shape.up there is no sideways direction to derive, so the X
        // axis stands in.
        if (glm::length(right) < 1e-6f) right = glm::cross(glm::vec3(1, 0, 0), s.tangent);
        right = glm::normalize(right);
        // V uses d, not the sample's distance: on a closed curve the ring at full length samples
        // distance 0 but must keep its high V, or the texture would run backwards over the last
        // interval.
        frames.push_back({s.position, right, glm::cross(s.tangent, right), d / uvLength});
    }

    out.vertices.reserve(out.vertices.size() + edges * frames.size() * 2);
    for (std::size_t j = 0; j < edges; ++j) {
        const glm::vec2 a = section[j], b = section[(j + 1) % points];
        const glm::vec2 e = b - a;
        // The edge turned a quarter to the left: (1, 0) gives (0, 1), so an edge listed from left
        // to right faces up.
        const glm::vec2 n =
            glm::length(e) > 0 ? glm::normalize(glm::vec2(-e.y, e.x)) : glm::vec2(0, 1);
        // The mesh may already hold geometry, and each edge adds its own strip, so indices count
        // from here.
        const auto base = static_cast<std::uint32_t>(out.vertices.size());
        for (const Frame& f : frames) {
            const glm::vec3 normal = f.right * n.x + f.up * n.y;
            out.vertices.push_back(
                {f.position + f.right * a.x + f.up * a.y, normal, {u[j], f.v}, shape.color});
            out.vertices.push_back(
                {f.position + f.right * b.x + f.up * b.y, normal, {u[j + 1], f.v}, shape.color});
        }
        for (std::uint32_t k = 0; k + 1 < frames.size(); ++k) {
            // A and B are the left and right of ring k, C and D those of the next ring. The order
            // A C B, B C D winds both triangles to face the same way as the normal.
            const std::uint32_t A = base + 2 * k, B = A + 1, C = A + 2, D = A + 3;
            for (std::uint32_t i : {A, C, B, B, C, D}) out.indices.push_back(i);
        }
    }
    out.touch();
}

const SplinePath* SplineMesh::resolvePath() const {
    if (const SplinePath* p = path.get()) return p;
    return object().getComponent<SplinePath>();
}

bool SplineMesh::stale() const {
    const SplinePath* p = resolvePath();
    return p != builtFrom_ || (p && p->spline.version() != builtVersion_) ||
           builtRange_[0] != from || builtRange_[1] != to || builtRange_[2] != chunkLength;
}

void SplineMesh::rebuild() {
    chunks_.clear();
    const SplinePath* p = resolvePath();
    // Recorded before the null check; otherwise a missing path would look stale at every late
    // step.
    builtFrom_ = p;
    builtRange_[0] = from;
    builtRange_[1] = to;
    builtRange_[2] = chunkLength;
    if (!p) return;
    builtVersion_ = p->spline.version();
    const float end = to < 0 ? p->length() : std::min(to, p->length());
    const float chunk = chunkLength > 0 ? chunkLength : end - from;
    // From 0 to 120 with chunks of 50 this builds 0-50, 50-100 and 100-120. The check on chunk
    // keeps the loop from standing still.
    for (float start = from; start < end && chunk > 0; start += chunk) {
        auto mesh = std::make_unique<Mesh>();
        mesh->name = object().name() + " road";
        buildSplineMesh(p->spline, start, std::min(start + chunk, end), shape, *mesh);
        chunks_.push_back(std::move(mesh));
    }
}

void SplineMesh::onLateStep() {
    if (stale()) rebuild();
}

void SplineMesh::collect(DrawContext& context) const {
    const SplinePath* p = resolvePath();
    if (!p || chunks_.empty()) return;
    // The library is asked only when nothing is cached or the name has changed; a material set
    // directly takes precedence.
    if (!material && (!resolved_ || resolvedName_ != materialName)) {
        resolved_ = world().service<MaterialLibrary>().get(materialName);
        resolvedName_ = materialName;
    }
    const Material* drawWith = material ? material.get() : resolved_.get();
    if (!drawWith) return;
    const glm::mat4& model = p->transform().localToWorld();
    for (const auto& mesh : chunks_) {
        if (mesh->indices.empty() || !boundsVisible(context.camera, mesh->bounds(), model))
            continue;
        DrawCommand cmd;
        // A plain pointer into chunks_, so the command must not be used after rebuild() has
        // cleared them.
        cmd.mesh = mesh.get();
        cmd.material = drawWith;
        cmd.model = model;
        cmd.sortingLayer = sortingLayer;
        cmd.sortingOrder = sortingOrder;
        context.out.push_back(cmd);
    }
}

std::unique_ptr<Component> SplineMesh::clone() const {
    // Chunks and build records aren't copied; the clone builds its own meshes in its late step.
    auto copy = std::make_unique<SplineMesh>();
    copy->path = path;
    copy->shape = shape;
    copy->from = from;
    copy->to = to;
    copy->chunkLength = chunkLength;
    copy->material = material;
    copy->materialName = materialName;
    copy->sortingLayer = sortingLayer;
    copy->sortingOrder = sortingOrder;
    return copy;
}

}  // namespace qv
