#pragma once
// The triangles a graphic hands to its canvas, in the graphic's local space
// (canvas units, the pivot at the origin). A mesh may draw from several
// textures (text over several atlas pages): each part names its index range.

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/render/mesh.h"

namespace qv {

class Texture;

struct UiMeshPart {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    std::shared_ptr<Texture> texture;  // none: the graphic's own texture
};

struct UiMesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<UiMeshPart> parts;  // empty: one part, the whole mesh

    void clear() {
        vertices.clear();
        indices.clear();
        parts.clear();
    }
    std::uint32_t addVertex(glm::vec2 position, glm::vec2 uv, const Color& color) {
        Vertex v;
        v.position = {position, 0};
        v.normal = {0, 0, -1};
        v.uv = uv;
        v.color = color;
        vertices.push_back(v);
        return static_cast<std::uint32_t>(vertices.size() - 1);
    }
    void addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        indices.insert(indices.end(), {a, b, c});
    }
    // Axis-aligned quad; uvLow belongs to the lower-left corner, uvHigh to the
    // upper-right one.
    void addQuad(glm::vec2 low, glm::vec2 high, glm::vec2 uvLow, glm::vec2 uvHigh,
                 const Color& color) {
        std::uint32_t a = addVertex(low, uvLow, color);
        std::uint32_t b = addVertex({high.x, low.y}, {uvHigh.x, uvLow.y}, color);
        std::uint32_t c = addVertex(high, uvHigh, color);
        std::uint32_t d = addVertex({low.x, high.y}, {uvLow.x, uvHigh.y}, color);
        addTriangle(a, b, c);
        addTriangle(a, c, d);
    }
};

}  // namespace qv
