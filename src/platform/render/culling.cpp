#include "platform/render/culling.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/geometric.hpp>
#include <limits>

namespace qv {

namespace {

void planesOf(const glm::mat4& m, FrustumPlanes& out) {
    // Planes from the rows of the matrix (left, right, bottom, top, near, far).
    glm::vec4 row[4];
    for (int i = 0; i < 4; ++i) row[i] = glm::vec4(m[0][i], m[1][i], m[2][i], m[3][i]);
    const glm::vec4 planes[6] = {row[3] + row[0], row[3] - row[0], row[3] + row[1],
                                 row[3] - row[1], row[3] + row[2], row[3] - row[2]};
    for (int i = 0; i < 6; ++i) {
        const float length = glm::length(glm::vec3(planes[i]));
        out.planes[i] = length > 0 ? planes[i] / length : glm::vec4(0);
    }
}

bool sameBits(const glm::mat4& a, const glm::mat4& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace

bool sphereInPlanes(const FrustumPlanes& f, const BoundingSphere& s) {
    for (const glm::vec4& p : f.planes)
        if (p.x * s.centre.x + p.y * s.centre.y + p.z * s.centre.z + p.w < -s.radius) return false;
    return true;
}

const FrustumPlanes& frustumPlanes(const CameraView& camera) {
    std::optional<FrustumPlanes>& f = camera.frustum;
    // A bitwise look suffices: a matrix that differs only in the sign of a zero
    // merely has its planes made again.
    if (!f || !sameBits(f->view, camera.view) || !sameBits(f->projection, camera.projection)) {
        f.emplace();
        f->view = camera.view;
        f->projection = camera.projection;
        planesOf(camera.projection * camera.view, *f);
    }
    return *f;
}

BoundingSphere worldSphere(const Bounds& bounds, const glm::mat4& model) {
    // The longest axis, with one square root: the root of the largest square
    // is the largest root, to the bit.
    const float scale = std::sqrt(std::max({glm::dot(glm::vec3(model[0]), glm::vec3(model[0])),
                                            glm::dot(glm::vec3(model[1]), glm::vec3(model[1])),
                                            glm::dot(glm::vec3(model[2]), glm::vec3(model[2]))}));
    return {glm::vec3(model * glm::vec4(bounds.center(), 1)),
            glm::length(bounds.size()) * 0.5f * scale};
}

float spherePixelsAcross(const CameraView& camera, const BoundingSphere& s) {
    const float height =
        static_cast<float>(camera.viewport.w > 0 ? camera.viewport.w : camera.targetHeight);
    // projection[1][1] maps a view-space height to clip space (2 across).
    const float perUnit = std::abs(camera.projection[1][1]) * 0.5f * height;
    if (camera.orthographic) return 2 * s.radius * perUnit;
    // Only the view-space depth is needed: the third row of the view matrix.
    const glm::mat4& v = camera.view;
    const float depth =
        -(v[0][2] * s.centre.x + v[1][2] * s.centre.y + v[2][2] * s.centre.z + v[3][2]);
    if (depth <= s.radius) return std::numeric_limits<float>::infinity();
    return 2 * s.radius * perUnit / depth;
}

bool boundsVisible(const CameraView& camera, const Bounds& bounds, const glm::mat4& model) {
    const BoundingSphere s = worldSphere(bounds, model);
    return sphereInPlanes(frustumPlanes(camera), s);
}

float boundsPixelsAcross(const CameraView& camera, const Bounds& bounds, const glm::mat4& model) {
    return spherePixelsAcross(camera, worldSphere(bounds, model));
}

bool sphereWorthDrawing(const CameraView& camera, const BoundingSphere& s) {
    if (camera.targetHeight > 0 && spherePixelsAcross(camera, s) < kSmallestDrawnPixels)
        return false;
    return sphereInPlanes(frustumPlanes(camera), s);
}

bool sphereInView(const CameraView& camera, const BoundingSphere& s) {
    return sphereInPlanes(frustumPlanes(camera), s);
}

bool tooSmallToDraw(const CameraView& camera, float pixelsAcross) {
    return camera.targetHeight > 0 && pixelsAcross < kSmallestDrawnPixels;
}

bool boundsWorthDrawing(const CameraView& camera, const Bounds& bounds, const glm::mat4& model) {
    return sphereWorthDrawing(camera, worldSphere(bounds, model));
}

}  // namespace qv
