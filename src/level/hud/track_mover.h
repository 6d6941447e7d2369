#pragma once
// The homing flyer of the run's rewards: a particle object with a trail that
// starts at a point of the 3D scene, turns toward an element of the UI,
// speeds up and shrinks as it closes in, and runs its arrival action when it
// gets there. Perfects fly to the fever gauge, stars to their mark on the
// progress bar, gems and coins to the currency bar.
//
// A flight always ends in an arrival: a missing target or camera arrives at
// once, a flight that has not closed in after kMaxFlightSeconds (a turn too
// slow for its speed circles the target) lands there, and a flyer destroyed
// on the way (the level going away) still runs its action, once.

#include <functional>
#include <memory>

#include <glm/vec3.hpp>

#include "platform/anim/particle_system.h"
#include "platform/render/camera.h"
#include "platform/scene/component.h"
#include "platform/scene/component_ref.h"
#include "platform/scene/object_id.h"
#include "platform/scene/routine.h"

namespace qv {
class Template;
}

namespace qv::game {

enum class EndType { UI_TF = 0, Scene_TF = 1 };

class TrackMover : public Component {
  public:
    static constexpr float kMaxFlightSeconds = 3;  // game time
    static constexpr int kHiddenLayer = 10;        // the trail waits there, undrawn
    static constexpr int kShownLayer = 0;
    static constexpr float kTrailReturnSeconds = 0.05f;

    // Set in the flyer's template (world units, seconds, degrees).
    ObjectId startTransform;  // the placement that moves; none: the flyer itself
    float moveVelocity = 20;  // start speed, units per second
    float maxVelocity = 60;
    float minVelocity = 10;
    float acceleration = 80;     // speed change per second
    float rotateVelocity = 540;  // turn rate, degrees per second
    glm::vec3 screenDelta{0, 0, 10};
    float maxSize = 0.2f;  // full particle size

    // Set by the caller before StartMove.
    Ref<Camera> mCamera;                 // the camera of the flyer's world
    std::function<void()> destroyEvent;  // the arrival action, optional

    // Flies toward the UI element tf (none: arrives at once).
    void StartMove(ObjectId tf, EndType eType);
    bool flying() const { return isStart; }
    glm::vec3 endPoint() const { return endPos; }
    float speed() const { return currentVelocity; }
    // Gives a flight already under way its own turn rate (degrees a second)
    // and speed (units a second) in place of the template's: a caller that
    // wants a wider arc without a longer flight raises both together.
    void SetCourse(float turnRate, float velocity) {
        rotateVelocity = turnRate;
        currentVelocity = velocity;
    }
    // The particles' size, maxSize at most.
    float pointSize() const { return pointSize_; }

    void onStart() override;
    void onStep() override;
    void onDestroy() override;
    std::unique_ptr<Component> clone() const override;

    // Places a flyer made from `prefab` (pooled) at the screen point of
    // `worldPoint` seen by `fromCamera`, at depth 10 of `flyerCamera`, turned
    // to (startAngle, 90, 0), and starts it toward `target`; `arrive` runs
    // once it lands. Without a template the action runs at once. Gives the
    // flyer in flight, or none when it arrived at once.
    static Object* Fly(const std::shared_ptr<const Template>& prefab, Object* parent,
                       Camera* fromCamera, Camera* flyerCamera, glm::vec3 worldPoint,
                       float startAngle, ObjectId target, std::function<void()> arrive);

  private:
    Object& mover() const;
    void Finish();
    void setPointSize(float size);
    Routine trailRoutine();
    bool resolveEnd();

    ObjectId endTF;
    EndType endType = EndType::UI_TF;
    glm::vec3 endPos{0};
    bool isStart = false;
    float currentVelocity = 0;
    glm::vec3 direction{0, 0, 1};
    float rotateTime = 0;
    float currentDistance = 0;
    float lastDistance = 0;
    float changePointSizeDis = 0;
    float startAngle = 0;  // degrees
    float flightTime_ = 0;
    float pointSize_ = 0.2f;
    Ref<ParticleSystem> renderer;
    Ref<ParticleSystem> trail;
    bool trailWasOn_ = true;
};

}  // namespace qv::game
