#pragma once
// Moves its object along a SplinePath: at a speed while playing, or to a
// distance and then stops. It faces along the path unless told not to, and
// keeps an offset in the path's own frame (x to the right, y up, z forward).
// It moves in its frame step, with the game's scaled time unless unscaled.

#include <functional>
#include <optional>

#include <glm/vec3.hpp>

#include "platform/anim/spline_path.h"
#include "platform/scene/component.h"
#include "platform/scene/component_ref.h"
#include "platform/scene/lifetime.h"

namespace qv {

enum class SplineWrap {
    Clamp,     // stops at either end
    Loop,      // jumps back to the other end and goes on
    PingPong,  // turns round at the ends
};

class SplineFollower : public Component {
  public:
    Ref<SplinePath> path;  // none: a SplinePath on this object
    float speed = 0;       // units per second; negative runs backwards
    float distance = 0;    // where along the path it is
    bool playOnStart = false;
    SplineWrap wrap = SplineWrap::Clamp;
    bool followRotation = true;
    glm::vec3 up{0, 1, 0};        // world up the facing leans to
    glm::vec3 offset{0};          // in the path frame
    glm::vec3 rotationOffset{0};  // Euler degrees, after facing along the path
    bool unscaledTime = false;

    void play() { playing_ = true; }
    void stop() {
        playing_ = false;
        target_.reset();
    }
    bool isPlaying() const { return playing_; }
    // Moves there at once.
    void setDistance(float d);
    // Travels at |speed| to `d`, then stops and calls onArrive.
    void moveTo(float d);
    // Places the object at `distance` now.
    void place();

    // Reached the end of a clamped path (either end, in the direction of travel).
    void onEnd(CallbackOwner owner, std::function<void()> fn);
    void onArrive(CallbackOwner owner, std::function<void()> fn);

    void onStart() override;
    void onStep() override;
    std::unique_ptr<Component> clone() const override;

    // Moves on by `seconds` of travel (the frame step calls this).
    void advance(float seconds);

  protected:
    // The settings a clone carries (not the run state: playing, target, callbacks).
    void copySettingsTo(SplineFollower& to) const;

  private:
    struct Callback {
        std::optional<CallbackOwner> owner;
        std::function<void()> fn;
    };
    const SplinePath* resolvePath() const;
    void fire(Callback& callback);

    bool playing_ = false;
    float direction_ = 1;  // ping-pong: -1 on the way back
    std::optional<float> target_;
    Callback end_, arrive_;
};

}  // namespace qv
