/*
 * Plays scripted gestures as one list of touches per frame. Taps and drags are queued as
 * ready-made frames and run one after another, while the two lane fingers are kept as state and
 * added to each frame, so they can overlap a queued gesture.
 */
#include "touch_script.h"

namespace qv::drive {
namespace {

// Fixed ids let a lane finger keep the same identity from Began to Ended.
constexpr int kLaneIds[2] = {1001, 1002};

glm::vec2 laneCentre(LaneSide side) {
    float x = side == LaneSide::Left ? TouchInput::kReferenceWidth * 0.25f
                                     : TouchInput::kReferenceWidth * 0.75f;
    return {x, TouchInput::kReferenceHeight * 0.3f};
}

}  // namespace

void TouchScript::tap(glm::vec2 at) {
    int id = nextId_++;
    queue_.push_back({Touch{id, at, {0, 0}, TouchPhase::Began, false}});
    queue_.push_back({Touch{id, at, {0, 0}, TouchPhase::Ended, false}});
}

void TouchScript::drag(glm::vec2 from, glm::vec2 to, int moveFrames) {
    int id = nextId_++;
    queue_.push_back({Touch{id, from, {0, 0}, TouchPhase::Began, false}});
    glm::vec2 last = from;
    for (int i = 1; i <= moveFrames; ++i) {
        // Each point is computed from the start, so rounding does not build up: from 0 to 100 in 4
        // moves gives 25, 50, 75, 100.
        glm::vec2 p = from + (to - from) * (static_cast<float>(i) / static_cast<float>(moveFrames));
        queue_.push_back({Touch{id, p, p - last, TouchPhase::Moved, false}});
        last = p;
    }
    queue_.push_back({Touch{id, to, {0, 0}, TouchPhase::Ended, false}});
}

void TouchScript::press(LaneSide side) {
    int i = static_cast<int>(side);
    // Pressing a lane that is still held does nothing.
    if (lanes_[i]) return;
    lanes_[i] = Touch{kLaneIds[i], laneCentre(side), {0, 0}, TouchPhase::Began, true};
    laneReleased_[i] = false;
}

void TouchScript::release(LaneSide side) {
    int i = static_cast<int>(side);
    // Only marks the lane; nextFrame sends the Ended touch and frees it.
    if (lanes_[i]) laneReleased_[i] = true;
}

std::vector<Touch> TouchScript::nextFrame() {
    std::vector<Touch> frame;
    if (!queue_.empty()) {
        frame = std::move(queue_.front());
        queue_.pop_front();
    }
    for (int i = 0; i < 2; ++i) {
        if (!lanes_[i]) continue;
        Touch& lane = *lanes_[i];
        if (lane.phase != TouchPhase::Began && laneReleased_[i]) {
            // Ends in a later frame than it began, like every touch.
            lane.phase = TouchPhase::Ended;
            frame.push_back(lane);
            lanes_[i].reset();
            continue;
        }
        frame.push_back(lane);
        // Changed after the copy is pushed, so the game sees Began exactly once.
        lane.phase = TouchPhase::Stationary;
    }
    return frame;
}

}  // namespace qv::drive
