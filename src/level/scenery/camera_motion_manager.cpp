/*
 * Moves the chase camera's two offsets over time with one routine for each. SetCamera must find a
 * ChaseCamera first, otherwise the move calls do nothing; ChaseCamera then adds both offsets to
 * its follow point.
 */
#include "level/scenery/camera_motion_manager.h"

#include "level/scenery/chase_camera.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"

namespace qv::game {
namespace {

enum class Offset { Current, Shake };

glm::vec3* offsetOf(const Ref<ChaseCamera>& chase, Offset which) {
    ChaseCamera* c = chase.get();
    if (!c) return nullptr;
    return which == Offset::Current ? &c->currentCameraOffset : &c->shakeOffset;
}

// Linear to the target in `time`, exactly on it at the end; then, when asked,
// each frame a share dt/time of what is left for backTime, and a jump to zero.
Routine moveOffset(CameraMotionManager& host, Offset which, glm::vec3 target, float time,
                   bool needBack, float backTime) {
    glm::vec3* offset = offsetOf(host.chaseCam, which);
    if (!offset) co_return;
    // Fixed at the start, so the path is straight and an interrupted move continues from where the
    // offset stands.
    const glm::vec3 correction = target - *offset;
    float elapsed = 0;
    while (elapsed <= time) {
        const float dt = host.time().deltaTime;
        elapsed += dt;
        // Looked up again after each wait, since the chase camera may be destroyed between frames.
        if (!(offset = offsetOf(host.chaseCam, which))) co_return;
        *offset += correction * dt / time;
        co_await nextFrame();
    }
    // The loop can step past the target: with time 0.5 and frames of 0.125 it runs five times and
    // adds 1.25 of the correction. This assignment lands it exactly.
    if (!(offset = offsetOf(host.chaseCam, which))) co_return;
    *offset = target;
    if (!needBack) co_return;
    elapsed = 0;
    while (elapsed <= backTime) {
        if (!(offset = offsetOf(host.chaseCam, which))) co_return;
        const glm::vec3 back = -*offset;
        const float dt = host.time().deltaTime;
        elapsed += dt;
        *offset += back * dt / time;
        co_await nextFrame();
    }
    if ((offset = offsetOf(host.chaseCam, which))) *offset = glm::vec3(0);
}

}  // namespace

void CameraMotionManager::Init() {
    if (Camera* main = world().service<Renderer>().mainCamera()) SetCamera(*main);
}

// The ChaseCamera is looked up here once; one added to the camera later is not seen until this
// runs again.
void CameraMotionManager::SetCamera(Camera& cam) {
    mCamera = &cam;
    chaseCam = cam.object().getComponent<ChaseCamera>();
}

void CameraMotionManager::MoveCamera(glm::vec3 targetVector, float time, bool needBack,
                                     float backTime) {
    if (!chaseCam) return;
    // The old routine is stopped first, as two would add to the same offset. Its return leg is
    // dropped with it, so the new call decides where the offset ends.
    currentCoroutine.stop();
    currentCoroutine = startRoutine(
        *this, moveOffset(*this, Offset::Current, targetVector, time, needBack, backTime));
}

void CameraMotionManager::MoveCamera2(glm::vec3 targetVector, float time, bool needBack,
                                      float backTime) {
    if (!chaseCam) return;
    shakeCoroutine.stop();
    shakeCoroutine = startRoutine(
        *this, moveOffset(*this, Offset::Shake, targetVector, time, needBack, backTime));
}

void CameraMotionManager::ResetCameraOffset(float time) {
    if (!chaseCam) return;
    MoveCamera(glm::vec3(0), time, false, 0.2f);
}

}  // namespace qv::game
