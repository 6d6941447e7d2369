#pragma once
// What moves the runner and the ground along the run path: the platform's
// follower, with the run speed as `RunSpeed` (world units per second, set when
// the run starts and ramped at each star). It moves its object from the path
// position it is placed at once played.
//
// Passing a control point of the path in its frame step raises
// OnControlPointReached; passing the last one, in the direction of travel,
// also raises OnControlPointEndReached. Both only write a debug line. Placing
// the follower (setDistance) raises nothing.

#include <cmath>
#include <memory>

#include "core/game_log.h"
#include "platform/anim/spline_follower.h"
#include "platform/scene/object.h"

namespace qv::game {

class RunnerController : public SplineFollower {
  public:
    float RunSpeed() const { return speed; }
    void SetRunSpeed(float value) { speed = value; }

    void OnControlPointReached(int index) {
        (void)index;
        GameLog::Debug("on cp reached ");
    }
    void OnControlPointEndReached(int index) {
        (void)index;
        GameLog::Debug("on cp end reached ");
    }

    void onStep() override {
        const float before = distance;
        SplineFollower::onStep();
        raiseControlPoints(before, distance);
    }

    std::unique_ptr<Component> clone() const override {
        auto copy = std::make_unique<RunnerController>();
        copySettingsTo(*copy);
        return copy;
    }

  private:
    const Spline* pathSpline() const {
        if (const SplinePath* p = path.get()) return &p->spline;
        if (const SplinePath* p = object().getComponent<SplinePath>()) return &p->spline;
        return nullptr;
    }

    // Control point k sits at spline parameter k (anchors, for Bezier paths),
    // so the points passed between two distances are the whole parameters
    // between them. A move against the speed (a looping path wrapping round,
    // a ping-pong path on its way back) passes nothing.
    void raiseControlPoints(float from, float to) {
        const Spline* spline = pathSpline();
        if (!spline || (to - from) * speed <= 0 || spline->pointCount() < 2) return;
        const int last = static_cast<int>(spline->segmentCount());
        const float a = spline->parameterAt(from), b = spline->parameterAt(to);
        if (to > from) {
            for (int k = static_cast<int>(std::floor(a)) + 1; k <= b && k <= last; ++k) {
                OnControlPointReached(k);
                if (k == last) OnControlPointEndReached(k);
            }
        } else {
            for (int k = static_cast<int>(std::ceil(a)) - 1; k >= b && k >= 0; --k) {
                OnControlPointReached(k);
                if (k == 0) OnControlPointEndReached(k);
            }
        }
    }
};

}  // namespace qv::game
