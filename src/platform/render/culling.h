#pragma once
// View frustum tests for renderables that cull themselves.

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/render/draw_command.h"
#include "platform/render/mesh.h"

namespace qv {

// The camera's frustum planes, made on first use and again whenever its view
// or projection changed since.
const FrustumPlanes& frustumPlanes(const CameraView& camera);

// A sphere (world units) against the frustum of projection * view.
bool sphereInFrustum(const glm::mat4& viewProjection, const glm::vec3& centre, float radius);

// The mesh bounds placed by model, as a bounding sphere, against the camera.
bool boundsVisible(const CameraView& camera, const Bounds& bounds, const glm::mat4& model);

}  // namespace qv
