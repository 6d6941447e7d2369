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

// The mesh bounds placed by model, as a bounding sphere, against the camera.
bool boundsVisible(const CameraView& camera, const Bounds& bounds, const glm::mat4& model);

BoundingSphere worldSphere(const Bounds& bounds, const glm::mat4& model);

// Whether any of the sphere lies inside all six planes.
bool sphereInPlanes(const FrustumPlanes& planes, const BoundingSphere& sphere);

// The same tests for a sphere placed already (a renderer keeps it while its
// transform stays put).
float spherePixelsAcross(const CameraView& camera, const BoundingSphere& sphere);
bool sphereWorthDrawing(const CameraView& camera, const BoundingSphere& sphere);
// Its two halves, for a caller that tests the frustum first (most scenery is
// outside it) and measures only what is inside (`pixelsAcross` from
// spherePixelsAcross).
bool sphereInView(const CameraView& camera, const BoundingSphere& sphere);
bool tooSmallToDraw(const CameraView& camera, float pixelsAcross);

// The bounding sphere of the bounds placed by model, across on screen in
// pixels of the camera's viewport height; infinite for a camera inside it.
float boundsPixelsAcross(const CameraView& camera, const Bounds& bounds, const glm::mat4& model);

// Bounding spheres narrower on screen than this are not drawn: at the
// reference size such a speck covers at most a pixel or two (pixels across).
inline constexpr float kSmallestDrawnPixels = 1.5f;

// boundsVisible, and at least kSmallestDrawnPixels across in the camera's
// part of the target: what is worth a draw command.
bool boundsWorthDrawing(const CameraView& camera, const Bounds& bounds, const glm::mat4& model);

}  // namespace qv
