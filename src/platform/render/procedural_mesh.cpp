/*
 * Builds meshes from shape fields through MeshBuilder and shares equal ones by a text key of those
 * fields. onCreate gives the built mesh to the MeshRenderer beside it and, for shapes with enough
 * triangles, adds a coarse form. buildCoarse works on a copy with fewer steps and runs it through
 * build, so coarse meshes land in the same cache. A new shape field must go into both cacheKey and
 * copyShapeTo, or different shapes would share a mesh and copies would lose the value.
 */
#include "platform/render/procedural_mesh.h"

#include <fmt/format.h>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>

#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/field_parse.h"
#include "platform/scene/object.h"

namespace qv {
namespace {

std::string cacheKey(const ProceduralMesh& p) {
    // Uses the fields as given, before build clamps them, so spheres with 1 and 3 segments get
    // separate entries although both are built with 3.
    std::string key =
        fmt::format("{}|{},{},{}|{}|{}|{}|{}|{},{},{},{}|{}|{},{},{}|{},{},{}",
                    static_cast<int>(p.shape), p.size.x, p.size.y, p.size.z, p.radius, p.bevel,
                    p.segments, p.rings, p.color.r, p.color.g, p.color.b, p.color.a, p.flat,
                    p.offset.x, p.offset.y, p.offset.z, p.rotation.x, p.rotation.y, p.rotation.z);
    for (const glm::vec2& v : p.profile) key += fmt::format("|{},{}", v.x, v.y);
    return key;
}

// Meshes stay shared for as long as anyone draws them.
std::map<std::string, std::weak_ptr<Mesh>>& cache() {
    // The weak pointers let a mesh die with its last user; its entry stays behind until it is
    // overwritten or swept. There is no lock, so calls to build must not overlap between threads.
    static std::map<std::string, std::weak_ptr<Mesh>> meshes;
    return meshes;
}

}  // namespace

// "1 2; 3,4" gives (1,2) and (3,4), while "1 2 3" fails for its odd count. On failure out keeps
// its old content, and empty text succeeds with no points.
bool parsePoints(std::string_view text, std::vector<glm::vec2>& out) {
    std::vector<float> numbers;
    std::size_t i = 0;
    auto separator = [](char c) {
        return c == ' ' || c == ',' || c == ';' || c == '\t' || c == '\n' || c == '\r';
    };
    while (i < text.size()) {
        while (i < text.size() && separator(text[i])) ++i;
        std::size_t j = i;
        while (j < text.size() && !separator(text[j])) ++j;
        // Trailing separators leave an empty piece here, which is not an error.
        if (j > i) {
            float v = 0;
            if (!parseField(text.substr(i, j - i), v)) return false;
            numbers.push_back(v);
        }
        i = j;
    }
    if (numbers.size() % 2) return false;
    out.clear();
    for (std::size_t k = 0; k < numbers.size(); k += 2) out.push_back({numbers[k], numbers[k + 1]});
    return true;
}

// The result may be in use by other objects, so changing it changes them all.
std::shared_ptr<Mesh> ProceduralMesh::build() const {
    std::string key = cacheKey(*this);
    auto& meshes = cache();
    if (auto it = meshes.find(key); it != meshes.end())
        if (auto mesh = it->second.lock()) return mesh;

    // Read from right to left: the shape turns about z first, then x, then y.
    glm::quat q = glm::quat(glm::radians(glm::vec3(0, rotation.y, 0))) *
                  glm::quat(glm::radians(glm::vec3(rotation.x, 0, 0))) *
                  glm::quat(glm::radians(glm::vec3(0, 0, rotation.z)));
    // The offset is applied after the turn, so rotation doesn't swing it around.
    glm::mat4 place = glm::translate(glm::mat4(1), offset) * glm::mat4_cast(q);
    // For shapes built at unit size: a sphere of radius 0.5 with size (2,1,1) becomes an ellipsoid
    // 2 wide. Shapes with a radius or bevel of their own take size as plain numbers instead, since
    // scaling would stretch their rounding.
    glm::mat4 scaled = glm::scale(place, size);
    MeshBuilder b;
    b.color(color).transform(place);
    int seg = std::max(3, segments);
    switch (shape) {
        case MeshShape::Box:
            b.box(size);
            break;
        case MeshShape::RoundedBox:
            b.roundedBox(size, radius, std::max(1, segments));
            break;
        case MeshShape::Sphere:
            b.transform(scaled).sphere(0.5f, seg, std::max(2, rings));
            break;
        case MeshShape::Icosphere:
            // Each subdivision multiplies the triangles by 4, so the cap of 4 means at most 20 *
            // 256 = 5120.
            b.transform(scaled).icosphere(0.5f, std::clamp(segments, 0, 4));
            break;
        case MeshShape::Cylinder:
            b.transform(scaled).cylinder(0.5f, 1, seg);
            break;
        case MeshShape::Cone:
            b.transform(scaled).cone(0.5f, 1, seg);
            break;
        case MeshShape::Capsule:
            b.capsule(size.x * 0.5f, size.y, seg, std::max(1, rings));
            break;
        case MeshShape::Torus:
            // radius is the tube's, so an outer diameter of 1 with radius 0.1 puts the tube's
            // centre at 0.4 and its outer edge at 0.5.
            b.torus(size.x * 0.5f - radius, radius, seg, std::max(3, rings));
            break;
        case MeshShape::Plane:
            b.plane({size.x, size.z}, std::max(1, segments));
            break;
        case MeshShape::Quad:
            b.quad({size.x, size.y});
            break;
        case MeshShape::Lathe:
            // x scales z as well, which keeps the turned shape round.
            b.transform(glm::scale(place, glm::vec3(size.x, size.y, size.x))).lathe(profile, seg);
            break;
        case MeshShape::Extrude: {
            std::vector<glm::vec2> outline;
            for (const glm::vec2& v : profile) outline.push_back(v * glm::vec2(size));
            b.extrude(outline, size.z, bevel);
            break;
        }
    }
    auto mesh = b.buildShared(flat ? Shading::Flat : Shading::Smooth);
    mesh->name = "procedural";
    // Sweeps dead entries once the map has grown; live ones stay, so 256 is no upper limit.
    if (meshes.size() > 256)
        std::erase_if(meshes, [](const auto& e) { return e.second.expired(); });
    meshes[key] = mesh;
    return mesh;
}

std::shared_ptr<Mesh> ProceduralMesh::buildCoarse() const {
    ProceduralMesh coarse;
    copyShapeTo(coarse);
    // Half the steps around and along, kept to the fewest that still read
    // as the shape: a six-sided column, a ball of six by four.
    const auto half = [](int steps, int fewest) {
        // The outer min keeps a shape from gaining steps: with a fewest of 6, 16 becomes 8, 8
        // becomes 6 and 5 stays 5.
        return std::min(steps, std::max(fewest, steps / 2));
    };
    switch (shape) {
        case MeshShape::Sphere:
            coarse.segments = half(segments, 6);
            coarse.rings = half(rings, 4);
            break;
        case MeshShape::Capsule:
        case MeshShape::Torus:
            coarse.segments = half(segments, 6);
            coarse.rings = half(rings, shape == MeshShape::Torus ? 4 : 2);
            break;
        case MeshShape::Cylinder:
        case MeshShape::Cone:
        case MeshShape::Lathe:
            coarse.segments = half(segments, 6);
            break;
        case MeshShape::RoundedBox:
            // A third of the steps per rounded edge: at a tenth of the screen
            // an edge is a few pixels round.
            coarse.segments = std::min(segments, std::max(2, segments / 3));
            break;
        case MeshShape::Icosphere:
            // Capped at 4 first, as build does: a setting of 9 is drawn as 4, so its coarse form
            // must be 3.
            coarse.segments = std::max(0, std::min(segments, 4) - 1);
            break;
        default:
            return nullptr;  // flat-sided shapes have nothing to spare
    }
    // One reduced count is enough: a sphere of 6 segments and 8 rings still drops to 4 rings.
    if (coarse.segments >= segments && coarse.rings >= rings) return nullptr;  // nothing to spare
    return coarse.build();
}

void ProceduralMesh::onCreate() {
    auto* renderer = object().getComponent<MeshRenderer>();
    if (!renderer) return;
    // Must come before setCoarse, which ties the coarse mesh to the one the renderer holds at that
    // moment.
    renderer->mesh = build();
    if (renderer->mesh->indices.size() / 3 < kCoarseFromTriangles) return;
    if (std::shared_ptr<Mesh> coarse = buildCoarse())
        renderer->setCoarse(std::move(coarse), kCoarseBelowPixels);
}

void ProceduralMesh::copyShapeTo(ProceduralMesh& copy) const {
    copy.shape = shape;
    copy.size = size;
    copy.radius = radius;
    copy.bevel = bevel;
    copy.segments = segments;
    copy.rings = rings;
    copy.color = color;
    copy.profile = profile;
    copy.flat = flat;
    copy.offset = offset;
    copy.rotation = rotation;
}

// Copies the fields without a mesh; the copy's own onCreate fetches it, from the cache while the
// original is still in use.
std::unique_ptr<Component> ProceduralMesh::clone() const {
    auto copy = std::make_unique<ProceduralMesh>();
    copyShapeTo(*copy);
    return copy;
}

}  // namespace qv
