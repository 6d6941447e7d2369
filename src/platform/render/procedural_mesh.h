#pragma once
// A mesh made from a few numbers, so that models are data: at creation it
// builds its shape (shared with every other ProceduralMesh of the same
// parameters) and hands it to the MeshRenderer on the same object.
//
// size per shape: Box, RoundedBox, Sphere, Icosphere, Cylinder, Cone: the
// extent on each axis; Capsule: diameter, height; Torus: outer diameter (x);
// Plane: x and z; Quad: x and y; Lathe: scale of the profile's x and y;
// Extrude: scale of the outline's x and y, depth z.

#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/base/color.h"
#include "platform/render/mesh.h"
#include "platform/scene/component.h"

namespace qv {

enum class MeshShape {
    Box,
    RoundedBox,
    Sphere,
    Icosphere,
    Cylinder,
    Cone,
    Capsule,
    Torus,
    Plane,
    Quad,
    Lathe,
    Extrude
};

class ProceduralMesh : public Component {
  public:
    MeshShape shape = MeshShape::Box;
    glm::vec3 size{1};
    float radius = 0.1f;  // RoundedBox: edge radius; Torus: tube radius
    float bevel = 0;      // Extrude: rounded-off cap edges
    int segments = 12;    // around the axis; RoundedBox: per quarter turn; Plane: grid cells;
                          // Icosphere: subdivisions
    int rings = 8;        // Sphere: pole to pole; Capsule: per round end; Torus: around the tube
    Color color = Color::white();
    std::vector<glm::vec2> profile;  // Lathe profile or Extrude outline
    bool flat = true;                // face normals: the low-poly look
    glm::vec3 offset{0};             // of the shape inside the object, local units
    glm::vec3 rotation{0};           // of the shape inside the object, Euler degrees

    // The shape for the current fields, from the shared cache when built before.
    std::shared_ptr<Mesh> build() const;

    // The same shape with about half the steps around and along, for the
    // renderer to draw while the object is small on screen; none for shapes
    // with flat sides only or already at their fewest steps.
    std::shared_ptr<Mesh> buildCoarse() const;

    // Round shapes of at least this many triangles get a coarse form, drawn
    // while they are under kCoarseBelowPixels across (a tenth of the
    // reference height).
    static constexpr std::size_t kCoarseFromTriangles = 96;
    static constexpr float kCoarseBelowPixels = 192;

    void onCreate() override;
    std::unique_ptr<Component> clone() const override;

  private:
    void copyShapeTo(ProceduralMesh& copy) const;  // every field above
};

// "x y, x y, ..." (blanks, commas or semicolons between numbers) into points.
bool parsePoints(std::string_view text, std::vector<glm::vec2>& out);

}  // namespace qv
