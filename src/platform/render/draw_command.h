#pragma once
// One draw of a mesh range with a material, as renderables hand it over. The
// renderer sorts, batches and submits them per camera.

#include <cstdint>
#include <glm/ext/vector_int4.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <vector>

namespace qv {

class Mesh;
class Material;

struct DrawCommand {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    glm::mat4 model{1};
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;  // 0: the whole mesh
    // UI and other ordered content: drawn in (sortingLayer, sortingOrder, sequence)
    // order after the scene's opaque pass; 3D content leaves overlay false.
    bool overlay = false;
    int sortingLayer = 0;
    int sortingOrder = 0;
    std::uint32_t sequence = 0;
    // Scissor in target pixels (x, y, width, height), origin bottom-left.
    std::optional<glm::vec4> clip;
    // Additional alpha-mask clip: a softness-free rectangle in the same space
    // is enough for the game; keep clip above.
};

// Bounds placed in the world as a sphere (world units).
struct BoundingSphere {
    glm::vec3 centre{0};
    float radius = 0;
};

// The side planes of projection * view (left, right, bottom, top, near, far),
// each scaled to a unit normal so that a plane's value at a point is its
// distance in world units (a degenerate plane is all zeros and rejects
// nothing), kept with the matrices they came from: every culled renderable of
// a camera pass tests against the same ones.
struct FrustumPlanes {
    glm::mat4 view{0};
    glm::mat4 projection{0};
    glm::vec4 planes[6];
};

// What a renderable sees of the camera it is drawn for.
struct CameraView {
    glm::mat4 view{1};
    glm::mat4 projection{1};
    glm::vec3 position{0};
    std::uint32_t cullingMask = 0xffffffffu;
    int targetWidth = 0;   // pixels
    int targetHeight = 0;  // pixels
    // The camera's part of the target: x, y, width, height in pixels, origin bottom-left.
    glm::ivec4 viewport{0};
    bool orthographic = false;
    // Filled by culling on first use, and again whenever view or projection changed.
    mutable std::optional<FrustumPlanes> frustum;
};

struct DrawContext {
    const CameraView& camera;
    std::vector<DrawCommand>& out;
    // Set by a renderable that culls itself by one sphere: the sphere it
    // tested, which the frame's other cameras may then test for it.
    std::optional<BoundingSphere> culledBy;
};

}  // namespace qv
