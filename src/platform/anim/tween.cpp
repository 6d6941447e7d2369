/*
 * Maps a position in time to a loop and an eased value, and fires callbacks as positions are
 * passed. Callbacks may kill the tween, so killed_ is checked again after they run.
 */
#include "platform/anim/tween.h"

#include <algorithm>
#include <cmath>

namespace qv {

// Delay 1, duration 2 and 3 loops give 7; zero loops count as one.
double Tween::fullDuration() const {
    if (duration <= 0) return delay;  // every loop is instant
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return delay + static_cast<double>(duration) * std::max(loops, 1);
}

void Tween::fire(TweenCallback& callback) {
    if (!callback.fn || !ownerAlive(callback.owner, *world_)) return;
    // A copy: the callback may replace itself.
    auto fn = callback.fn;
    fn();
}

void Tween::seek(double position) {
    if (killed_) return;
    const double full = fullDuration();
    position = std::clamp(position, 0.0, full);
    // Must be read before elapsed_ is overwritten.
    const bool forward = position >= elapsed_;
    elapsed_ = position;
    if (!started_) {
        if (position < delay) return;
        started_ = true;
        begin();
        fire(onStart);
        if (killed_) return;
    }

    const int loopCount = loops < 0 ? -1 : std::max(loops, 1);
    int loop = 0;
    float t = 1;
    int finished = 0;  // loops completed at this position
    if (duration <= 0) {
        loop = loopCount < 0 ? 0 : loopCount - 1;
        finished = loopCount < 0 ? 1 : loopCount;
    } else {
        const double local = std::max(0.0, position - delay);
        const double n = local / duration;
        const double whole = std::floor(n);
        // At the exact end t stays 1 on the last loop, rather than 0 on one that doesn't exist.
        if (loopCount >= 0 && whole >= loopCount) {
            loop = loopCount - 1;
            finished = loopCount;
        } else {
            loop = static_cast<int>(std::min(whole, static_cast<double>(1 << 30)));
            finished = loop;
            t = static_cast<float>(n - whole);
        }
    }
    if (loopType == LoopType::Yoyo && loop % 2 == 1) t = 1 - t;
    apply(ease(easing, t, shape), loop);
    fire(onUpdate);
    if (killed_) return;

    // A jump over several loops fires onLoop for each. Going back only lowers the count, so
    // replayed loops fire again.
    const int passed = forward ? finished - completedLoops_ : 0;
    completedLoops_ = finished;
    for (int i = 0; i < passed && !killed_; ++i) fire(onLoop);
    if (killed_) return;

    if (position < full) {
        // Leaving the end arms onComplete again.
        completed_ = false;
    } else if (forward && !completed_) {
        completed_ = true;
        fire(onComplete);
    }
}

void Tween::kill(bool complete) {
    if (killed_) return;
    if (complete && !completed_) {
        if (loops < 0 && duration > 0) {
            // Endless: show the end of the loop under way and report completion.
            if (!started_) {
                started_ = true;
                begin();
                fire(onStart);
            }
            const double local = std::max(0.0, elapsed_ - delay);
            const double loop = std::floor(local / duration);
            // seek() can't serve here because the full duration is infinite. With delay 0 and
            // duration 2, elapsed 5 is in loop 2 and moves to 6; a yoyo's odd loop finishes at t =
            // 0.
            elapsed_ = delay + (loop + 1) * duration;
            const int k = static_cast<int>(std::min(loop, static_cast<double>(1 << 30)));
            const float t = loopType == LoopType::Yoyo && k % 2 == 1 ? 0.0f : 1.0f;
            if (!killed_) apply(ease(easing, t, shape), k);
            if (!killed_) fire(onUpdate);
            if (!killed_) fire(onLoop);
            completed_ = true;
            if (!killed_) fire(onComplete);
        } else {
            seek(fullDuration());
        }
    }
    if (killed_) return;
    // Set before onKill fires, so a kill() from inside it returns at once.
    killed_ = true;
    fire(onKill);
    died();
}

}  // namespace qv
