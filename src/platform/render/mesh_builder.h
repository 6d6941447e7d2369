#pragma once
// Low-poly shapes composed on the CPU. Each call adds a part, centred on the
// origin, placed by the current transform and painted in the current colour
// (vertex colours); build() hands over the whole as one mesh.
//
// Axes: x right, y up, z forward (away from a default camera). Faces point
// outwards; flat shading gives every triangle its own face normal, which is
// the game's look.
//
//   Mesh body = MeshBuilder()
//                   .color(teal).roundedBox({1, 0.6f, 1}, 0.15f)
//                   .color(white).transform(glm::translate(glm::mat4(1), {0, 0.5f, 0}))
//                   .icosphere(0.3f, 1)
//                   .build();

#include <memory>
#include <span>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/base/color.h"
#include "platform/render/mesh.h"

namespace qv {

enum class Shading { Flat, Smooth };

class MeshBuilder {
  public:
    // Colour and placement of the parts that follow.
    MeshBuilder& color(const Color& c);
    MeshBuilder& transform(const glm::mat4& placement);
    MeshBuilder& resetTransform() { return transform(glm::mat4(1)); }

    MeshBuilder& box(const glm::vec3& size);
    // A box whose edges are rounded with the given radius, `segments` steps per quarter turn.
    MeshBuilder& roundedBox(const glm::vec3& size, float radius, int segments = 2);
    // UV sphere: `segments` around, `rings` from pole to pole.
    MeshBuilder& sphere(float radius, int segments = 12, int rings = 8);
    // Subdivided icosahedron: 20 faces times 4 per subdivision.
    MeshBuilder& icosphere(float radius, int subdivisions = 1);
    // Along y, centred; capped.
    MeshBuilder& cylinder(float radius, float height, int segments = 12);
    // Base at -height/2, apex at +height/2.
    MeshBuilder& cone(float radius, float height, int segments = 12);
    // Along y; height includes both round ends.
    MeshBuilder& capsule(float radius, float height, int segments = 12, int rings = 3);
    // Around y in the xz plane: radius to the tube's centre, tube radius.
    MeshBuilder& torus(float radius, float tube, int segments = 16, int tubeSegments = 8);
    // In xz facing up, subdivided into a grid.
    MeshBuilder& plane(const glm::vec2& size, int subdivisions = 1);
    // In xy facing -z (towards a default camera); uv (0, 0) at its top-left.
    MeshBuilder& quad(const glm::vec2& size);
    // An outline in xy (either winding) extruded along z, front cap facing -z;
    // bevel rounds off both cap edges by that much.
    MeshBuilder& extrude(std::span<const glm::vec2> outline, float depth, float bevel = 0);
    // A profile of (radius, height) points turned around y. Walking along it,
    // the outside is on the right (bottom to top for a vase); points on the
    // axis close the shape.
    MeshBuilder& lathe(std::span<const glm::vec2> profile, int segments = 12);
    // Another mesh, placed and tinted like a part.
    MeshBuilder& add(const Mesh& part);

    // Flat: triangles with face normals; Smooth: shared vertices as generated.
    Mesh build(Shading shading = Shading::Flat) const;
    std::shared_ptr<Mesh> buildShared(Shading shading = Shading::Flat) const;

    std::size_t vertexCount() const { return vertices_.size(); }
    std::size_t triangleCount() const { return indices_.size() / 3; }

  private:
    std::uint32_t vertex(const glm::vec3& p, const glm::vec3& n, const glm::vec2& uv);
    void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void grid(const glm::vec3& normal, const glm::vec3& u, const glm::vec3& v,
              const glm::vec3& centre, const glm::vec2& size, int subdivisions);

    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    glm::mat4 transform_{1};
    Color color_ = Color::white();
};

// The same triangles, unshared, each with its face normal; degenerate ones dropped.
Mesh flatShaded(const Mesh& mesh);

}  // namespace qv
