#pragma once
// Eases the chase camera's offsets toward preset vectors and back: the
// camera leans to the lane of a long press, dips on a double tap and bumps on
// hits in fever. currentCameraOffset and shakeOffset move independently.

#include <glm/vec3.hpp>

#include "core/mono_singleton.h"
#include "platform/scene/component_ref.h"
#include "platform/scene/routine.h"

namespace qv {
class Camera;
}

namespace qv::game {

class ChaseCamera;

class CameraMotionManager : public MonoSingleton<CameraMotionManager> {
  public:
    Ref<Camera> mCamera;
    Ref<ChaseCamera> chaseCam;
    RoutineHandle currentCoroutine;  // on currentCameraOffset
    RoutineHandle shakeCoroutine;    // on shakeOffset

    // Presets: vectors in world units, times in seconds.
    glm::vec3 twoSidesVector{0, -1, 0};
    float twoSidesTime = 0.5f;
    glm::vec3 leftSideVector{-1, -1, 0};
    float leftSideTime = 0.5f;
    glm::vec3 rightSideVector{1, -1, 0};
    float rightSideTime = 0.5f;
    float sideBackTime = 0.2f;
    glm::vec3 doubleClickVector = glm::vec3(0, 0.5f, -1) * 1.5f;
    float doubleClickTime = 0.1f;
    float doubleClickBackTime = 0.05f;
    glm::vec3 perfectClickVector = glm::vec3(0, 0.5f, -1) * 1.5f;
    float perfectClickTime = 0.1f;
    float perfectClickBackTime = 0.05f;

    // Takes the main camera and its chase camera.
    void Init();
    void SetCamera(Camera& cam);
    void MoveCamera(glm::vec3 targetVector, float time, bool needBack, float backTime);
    void MoveCamera2(glm::vec3 targetVector, float time, bool needBack, float backTime);
    void ResetCameraOffset(float time);
};

}  // namespace qv::game
