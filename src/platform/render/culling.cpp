#include "platform/render/culling.h"

#include <algorithm>
#include <cstring>
#include <glm/geometric.hpp>

namespace qv {

namespace {

void planesOf(const glm::mat4& m, FrustumPlanes& out) {
    // Planes from the rows of the matrix (left, right, bottom, top, near, far).
    glm::vec4 row[4];
    for (int i = 0; i < 4; ++i) row[i] = glm::vec4(m[0][i], m[1][i], m[2][i], m[3][i]);
    const glm::vec4 planes[6] = {row[3] + row[0], row[3] - row[0], row[3] + row[1],
                                 row[3] - row[1], row[3] + row[2], row[3] - row[2]};
    for (int i = 0; i < 6; ++i) {
        out.planes[i] = planes[i];
        out.lengths[i] = glm::length(glm::vec3(planes[i]));
    }
}

bool sphereInPlanes(const FrustumPlanes& f, const glm::vec3& centre, float radius) {
    for (int i = 0; i < 6; ++i) {
        const glm::vec4& p = f.planes[i];
        const float len = f.lengths[i];
        if (len <= 0) continue;
        if ((glm::dot(glm::vec3(p), centre) + p.w) / len < -radius) return false;
    }
    return true;
}

bool sameBits(const glm::mat4& a, const glm::mat4& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace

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

bool sphereInFrustum(const glm::mat4& m, const glm::vec3& centre, float radius) {
    FrustumPlanes f;
    planesOf(m, f);
    return sphereInPlanes(f, centre, radius);
}

bool boundsVisible(const CameraView& camera, const Bounds& bounds, const glm::mat4& model) {
    glm::vec3 centre = glm::vec3(model * glm::vec4(bounds.center(), 1));
    float scale = std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                            glm::length(glm::vec3(model[2]))});
    float radius = glm::length(bounds.size()) * 0.5f * scale;
    return sphereInPlanes(frustumPlanes(camera), centre, radius);
}

}  // namespace qv
