/*
 * Checks generated meshes against numbers that can be worked out by hand: winding, triangle
 * counts, bounds, normals and colours. Shapes are recorded on a MeshBuilder, turned into a Mesh by
 * build(), then read back through the index list, three indices to a triangle. The ProceduralMesh
 * tests start from a set of parameters instead, and follow it to a mesh shared between equal sets,
 * to a coarser form of it, and to the MeshRenderer that holds the pair.
 */
#include "platform/render/mesh_builder.h"

#include <gtest/gtest.h>

#include <functional>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/mesh_renderer.h"
#include "platform/render/polygon.h"
#include "platform/render/procedural_mesh.h"

namespace qv {
namespace {

// Every triangle of a closed shape around `centre` faces away from it.
int inwardFaces(const Mesh& mesh, glm::vec3 centre) {
    int inward = 0;
    // Adding 2 on the left lets an empty index list skip the loop; size() - 2 would wrap round to
    // a huge unsigned number.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        glm::vec3 a = mesh.vertices[mesh.indices[i]].position;
        glm::vec3 b = mesh.vertices[mesh.indices[i + 1]].position;
        glm::vec3 c = mesh.vertices[mesh.indices[i + 2]].position;
        // The direction comes from the order of the indices alone, so a flipped triangle shows
        // even when its stored normals are right.
        glm::vec3 n = glm::cross(b - a, c - a);
        // A triangle without area has n = 0 and a dot product of 0, so it counts as inward too.
        if (glm::dot(n, (a + b + c) / 3.0f - centre) <= 0) ++inward;
    }
    return inward;
}

TEST(MeshBuilder, ClosedShapesFaceOutwards) {
    const glm::vec2 star[] = {{0, 1},     {0.3f, 0.3f}, {1, 0.2f},   {0.4f, -0.2f},
                              {0.6f, -1}, {0, -0.5f},   {-0.6f, -1}, {-0.4f, -0.2f},
                              {-1, 0.2f}, {-0.3f, 0.3f}};
    struct Case {
        const char* name;
        std::function<void(MeshBuilder&)> make;
    };
    const Case cases[] = {
        {"box",
         [](MeshBuilder& b) {
             b.box({1, 2, 3});
         }},
        {"rounded box",
         [](MeshBuilder& b) {
             b.roundedBox({1, 2, 3}, 0.3f, 3);
         }},
        {"sphere", [](MeshBuilder& b) { b.sphere(1, 10, 6); }},
        {"icosphere", [](MeshBuilder& b) { b.icosphere(1, 2); }},
        {"cylinder", [](MeshBuilder& b) { b.cylinder(0.5f, 2, 7); }},
        {"cone", [](MeshBuilder& b) { b.cone(0.5f, 2, 5); }},
        {"capsule", [](MeshBuilder& b) { b.capsule(0.5f, 3, 8, 3); }},
        {"mirrored box",
         [](MeshBuilder& b) {
             // A scale of -1 on one axis reverses the winding of every triangle, so the builder
             // has to turn it back for this case to pass.
             b.transform(glm::scale(glm::mat4(1), {-1, 1, 1})).box({1, 1, 1});
         }},
        // A concave outline: each face is tested against the centre of its own slice.
        {"extruded square with bevel",
         [](MeshBuilder& b) {
             const glm::vec2 square[] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};  // clockwise
             // This outline and the star both run clockwise, while the ell in the next test runs
             // counter-clockwise: extrude() has to take either order.
             b.extrude(square, 1, 0.2f);
         }},
    };
    for (const Case& c : cases) {
        MeshBuilder b;
        c.make(b);
        Mesh mesh = b.build();
        // An empty mesh has no inward faces and would pass the next check unnoticed.
        EXPECT_GT(mesh.indices.size(), 0u) << c.name;
        EXPECT_EQ(inwardFaces(mesh, glm::vec3(0)), 0) << c.name;
    }
    // The star is not convex: its caps still face -z and +z, and it is closed.
    Mesh starMesh = MeshBuilder().extrude(star, 0.5f).build();
    int front = 0, back = 0;
    for (const Vertex& v : starMesh.vertices) {
        if (v.normal.z < -0.99f) ++front;
        if (v.normal.z > 0.99f) ++back;
    }
    // An outline of n corners splits into n - 2 triangles, here 10 - 2 = 8, and each brings three
    // vertices of its own.
    EXPECT_EQ(front, 3 * 8) << "ten corners make eight cap triangles";
    EXPECT_EQ(back, 3 * 8);
}

TEST(MeshBuilder, LatheAndExtrusionCounts) {
    // A vase: four profile segments, none on the axis but the ends.
    const glm::vec2 vase[] = {{0, 0}, {0.5f, 0}, {0.7f, 0.5f}, {0.3f, 1}, {0, 1}};
    Mesh lathe = MeshBuilder().lathe(vase, 8).build(Shading::Smooth);
    // Two segments touch the axis (one triangle per step), two do not (two).
    EXPECT_EQ(lathe.indices.size() / 3, 8u * (1 + 2 + 2 + 1));
    auto [lo, hi] = std::pair(lathe.bounds().min, lathe.bounds().max);
    // The bounds reach the widest profile radius only if a vertex of that ring lies on the +x axis
    // itself.
    EXPECT_NEAR(hi.x, 0.7f, 1e-5f);
    EXPECT_NEAR(lo.y, 0, 1e-6f);
    EXPECT_NEAR(hi.y, 1, 1e-6f);

    const glm::vec2 ell[] = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    Mesh plain = MeshBuilder().extrude(ell, 1).build();
    EXPECT_EQ(plain.indices.size() / 3, 2u * 4 + 6 * 2) << "two caps of four, six side quads";
    // The bevel gives every side three quads in place of one: 8 + 36 = 44 triangles against 8 + 12
    // = 20 for the plain solid.
    Mesh bevelled = MeshBuilder().extrude(ell, 1, 0.1f).build();
    EXPECT_EQ(bevelled.indices.size() / 3, 2u * 4 + 3 * 6 * 2) << "bevel bands on both caps";

    EXPECT_EQ(triangulate(ell).size(), 4u * 3);
    EXPECT_GT(signedArea2(ell), 0);
}

TEST(MeshBuilder, FlatShadingAndPartColours) {
    Color red(1, 0, 0, 1), blue(0, 0, 1, 1);
    MeshBuilder b;
    b.color(red).box({1, 1, 1});
    // The transform is set after the red box was added and moves the ball alone, which then lies
    // between x 2.5 and 3.5.
    b.color(blue).transform(glm::translate(glm::mat4(1), {3, 0, 0})).icosphere(0.5f, 0);
    Mesh mesh = b.build(Shading::Flat);
    ASSERT_EQ(mesh.vertices.size(), mesh.indices.size()) << "flat shading shares no vertex";
    int reds = 0, blues = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vertex& a = mesh.vertices[mesh.indices[i]];
        glm::vec3 face =
            glm::normalize(glm::cross(mesh.vertices[mesh.indices[i + 1]].position - a.position,
                                      mesh.vertices[mesh.indices[i + 2]].position - a.position));
        EXPECT_NEAR(glm::dot(face, a.normal), 1, 1e-4f);
        (a.color == red ? reds : blues) += 1;
        if (a.color == blue) {
            EXPECT_GT(a.position.x, 2);
        }
    }
    // Each triangle is counted once, by its first vertex: six box faces of two triangles, and the
    // 20 faces of an icosahedron that is not subdivided.
    EXPECT_EQ(reds, 12);
    EXPECT_EQ(blues, 20);
}

TEST(ProceduralMesh, SameParametersShareOneMesh) {
    ProceduralMesh a, b;
    a.shape = b.shape = MeshShape::Extrude;
    ASSERT_TRUE(parsePoints("0 0, 1 0; 1 1  0 1", a.profile));
    b.profile = a.profile;
    auto ma = a.build();
    // This compares pointers, not contents: two separate objects with equal parameters must get
    // the very same mesh.
    EXPECT_EQ(ma, b.build());
    b.color = Color(1, 0, 0, 1);
    EXPECT_NE(ma, b.build());
    std::vector<glm::vec2> odd;
    EXPECT_FALSE(parsePoints("1 2 3", odd));
}

TEST(ProceduralMesh, RoundShapesHaveACoarseForm) {
    struct Case {
        MeshShape shape;
        int segments, rings;
        // Whether buildCoarse() must return a mesh; null is expected for the box and quad, and for
        // counts already too low to reduce.
        bool coarse;
    } cases[] = {
        {MeshShape::Sphere, 12, 8, true},     {MeshShape::Torus, 24, 8, true},
        {MeshShape::Cylinder, 16, 8, true},   {MeshShape::RoundedBox, 12, 8, true},
        {MeshShape::Icosphere, 3, 8, true},   {MeshShape::Sphere, 6, 4, false},  // at its fewest
        {MeshShape::Box, 12, 8, false},       {MeshShape::Quad, 12, 8, false},
        {MeshShape::RoundedBox, 2, 8, false}, {MeshShape::Cylinder, 4, 8, false},
        {MeshShape::Icosphere, 0, 8, false},
    };
    for (const Case& c : cases) {
        ProceduralMesh p;
        p.shape = c.shape;
        p.segments = c.segments;
        p.rings = c.rings;
        const auto fine = p.build();
        const auto coarse = p.buildCoarse();
        EXPECT_EQ(coarse != nullptr, c.coarse) << static_cast<int>(c.shape) << " " << c.segments;
        // EXPECT_EQ does not stop the test, so this also keeps a wrongly null result from being
        // dereferenced below.
        if (!coarse) continue;
        EXPECT_LT(coarse->indices.size(), fine->indices.size()) << static_cast<int>(c.shape);
        // The same room: bounds within a tenth of the fine shape's.
        EXPECT_LT(glm::length(coarse->bounds().size() - fine->bounds().size()),
                  0.1f * glm::length(fine->bounds().size()))
            << static_cast<int>(c.shape);
    }
}

TEST(ProceduralMesh, ACoarseFormStandsOnlyForItsOwnMesh) {
    ProceduralMesh p;
    p.shape = MeshShape::Sphere;
    MeshRenderer renderer;
    renderer.mesh = p.build();
    // The coarse form belongs to the mesh the renderer holds, so the mesh is assigned first.
    renderer.setCoarse(p.buildCoarse(), 100);
    ASSERT_NE(renderer.coarseMesh(), nullptr);
    // Handed another mesh, the renderer draws it at every size.
    p.segments = 20;
    renderer.mesh = p.build();
    // Nothing cleared the coarse form by hand; assigning another mesh is enough to retire it.
    EXPECT_EQ(renderer.coarseMesh(), nullptr);
}

}  // namespace
}  // namespace qv
