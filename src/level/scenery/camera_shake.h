#pragma once
// A short sinusoidal bump of the camera (and the level's note root with it)
// on every judged touch. The level driver enables it and calls Shake().

#include <glm/vec3.hpp>
#include <memory>

#include "platform/base/random.h"
#include "platform/scene/component.h"
#include "platform/scene/object_id.h"

namespace qv::game {

class CameraShake : public Component {
  public:
    // The tuning's shake type: the caller's vector, as set.
    static constexpr int kTuningShakeType = 4;

    ObjectId camTransform{};      // none: this object
    ObjectId followTransform{};   // shaken with the camera: the level's "RootNode"
    float shake = 0;              // seconds of shake left
    float shakeTimeValue = 0.1f;  // seconds
    float shakeAmount = 0.3f;
    float decreaseFactor = 15;               // radians per second of remaining time
    int ShakeType = 1;                       // 0 random, 1 up, 2 left, 3 forward, else shakeVector3
    glm::vec3 shakeVector3{0, 0.25f, 0.1f};  // world units at full strength
    glm::vec3 originalPos{0};
    glm::vec3 originalFollowPos{0};

    void SetFollowTransform(Object& tf);
    void Shake();

    void onCreate() override;
    void onEnable() override;
    void onLateStep() override;
    std::unique_ptr<Component> clone() const override;

  private:
    Object& camera() const;

    Random random_{15};  // its own stream, so that a run repeats exactly
};

}  // namespace qv::game
