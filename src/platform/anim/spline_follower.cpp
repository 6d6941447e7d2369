/*
 * Turns elapsed time into a distance along a SplinePath and places the object there. The frame
 * step calls advance(), which either heads for a moveTo() target or runs on at the set speed under
 * the wrap mode, and then calls place(). State is settled before callbacks fire, so they may start
 * a new movement.
 */
#include "platform/anim/spline_follower.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace qv {

const SplinePath* SplineFollower::resolvePath() const {
    if (const SplinePath* p = path.get()) return p;
    return object().getComponent<SplinePath>();
}

// Drops a pending moveTo() without firing onArrive, but leaves the playing state as it was.
void SplineFollower::setDistance(float d) {
    distance = d;
    target_.reset();
    place();
}

void SplineFollower::moveTo(float d) {
    target_ = d;
    playing_ = true;
}

void SplineFollower::place() {
    const SplinePath* p = resolvePath();
    // Without a path or points the object stays where it is.
    if (!p || p->spline.pointCount() == 0) return;
    const SplineSample s = p->worldSample(distance);
    const glm::quat facing = lookRotation(s.tangent, up);
    transform().setPosition(s.position + facing * offset);
    if (followRotation) {
        const glm::quat turn = rotationOffset == glm::vec3(0)
                                   ? glm::quat(1, 0, 0, 0)
                                   : glm::quat(glm::radians(rotationOffset));
        // Multiplying on the right applies the extra turn in the frame that already faces along
        // the path.
        transform().setRotation(glm::normalize(facing * turn));
    }
}

void SplineFollower::fire(Callback& callback) {
    if (!callback.fn || (callback.owner && !callback.owner->alive(world()))) return;
    // Runs a copy, because a callback that registers a new one would otherwise replace the
    // function while it is running.
    auto fn = callback.fn;
    fn();
}

void SplineFollower::onEnd(CallbackOwner owner, std::function<void()> fn) {
    end_ = {std::move(owner), std::move(fn)};
}

void SplineFollower::onArrive(CallbackOwner owner, std::function<void()> fn) {
    arrive_ = {std::move(owner), std::move(fn)};
}

void SplineFollower::onStart() {
    if (playOnStart) playing_ = true;
    place();
}

void SplineFollower::onStep() {
    if (!playing_) return;
    advance(unscaledTime ? time().unscaledDeltaTime : time().deltaTime);
}

void SplineFollower::advance(float seconds) {
    const SplinePath* p = resolvePath();
    if (!p || seconds <= 0) return;
    const float length = p->length();
    // A target ignores the wrap mode and the sign of the speed. At speed 4 for 0.5 s the step is
    // 2, so a gap of 1.5 lands exactly on the target instead of overshooting.
    if (target_) {
        const float step = std::abs(speed) * seconds;
        const float gap = *target_ - distance;
        if (std::abs(gap) <= step) {
            distance = *target_;
            // Cleared before the callback, so that a moveTo() made inside it isn't undone.
            target_.reset();
            playing_ = false;
            place();
            fire(arrive_);
            return;
        }
        distance += gap > 0 ? step : -step;
        place();
        return;
    }
    distance += speed * direction_ * seconds;
    bool ended = false;
    if (length > 0) {
        switch (wrap) {
            case SplineWrap::Clamp:
                if (distance >= length || distance <= 0) {
                    // Only travel out through an end counts, so setting off from 0 at a positive
                    // speed doesn't end the run.
                    ended = (distance >= length && speed > 0) || (distance <= 0 && speed < 0);
                    distance = std::clamp(distance, 0.0f, length);
                }
                break;
            case SplineWrap::Loop:
                distance = std::fmod(distance, length);
                // fmod keeps the sign: on a length of 10, -1 becomes 9.
                if (distance < 0) distance += length;
                break;
            case SplineWrap::PingPong:
                // Reflect off the ends as often as the step needs.
                for (int i = 0; i < 8 && (distance > length || distance < 0); ++i) {
                    // On a length of 10, 12 reflects to 8 and turns the direction round; 25 goes
                    // to -5 and then 5, and the two flips cancel out.
                    distance = distance > length ? 2 * length - distance : -distance;
                    direction_ = -direction_;
                }
                break;
        }
    }
    place();
    if (ended) {
        playing_ = false;
        fire(end_);
    }
}

void SplineFollower::copySettingsTo(SplineFollower& to) const {
    to.path = path;
    to.speed = speed;
    to.distance = distance;
    to.playOnStart = playOnStart;
    to.wrap = wrap;
    to.followRotation = followRotation;
    to.up = up;
    to.offset = offset;
    to.rotationOffset = rotationOffset;
    to.unscaledTime = unscaledTime;
}

std::unique_ptr<Component> SplineFollower::clone() const {
    auto copy = std::make_unique<SplineFollower>();
    copySettingsTo(*copy);
    return copy;
}

}  // namespace qv
