/*
 * Callers only append to a queue; nextFrame() alone changes the touch list, replaying the queue in
 * order. A touch goes from Began through Moved or Stationary to Ended or Canceled, stays listed
 * for one frame in that last phase and is then erased. A down and up from one poll thus give Began
 * in the first frame, Ended in the second and no touch in the third.
 */
#include "platform/host/touch_tracker.h"

#include <algorithm>

namespace qv {

// On a 1080 x 1920 reference picture the left lane is at (270, 960) and the right one at (810,
// 960).
glm::vec2 TouchTracker::lanePosition(Lane lane) {
    float x = lane == Lane::Left ? 0.25f : 0.75f;
    return {TouchInput::kReferenceWidth * x, TouchInput::kReferenceHeight * 0.5f};
}

void TouchTracker::down(int id, glm::vec2 position, bool laneOnly) {
    queue_.push_back({Action::Down, id, position, laneOnly, true});
}
void TouchTracker::move(int id, glm::vec2 position) {
    queue_.push_back({Action::Move, id, position, false, true});
}
void TouchTracker::up(int id, glm::vec2 position) {
    queue_.push_back({Action::Up, id, position, false, true});
}
void TouchTracker::up(int id) {
    queue_.push_back({Action::Up, id, {}, false, false});
}

void TouchTracker::cancelAll() {
    // Fingers still waiting to begin are cancelled once they have.
    std::vector<int> ids;
    for (const Touch& t : touches_) ids.push_back(t.id);
    for (const Event& e : queue_)
        if (e.action == Action::Down) ids.push_back(e.id);
    // A finger can be in the list and also have a new Down queued; one Cancel is enough for it.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    for (int id : ids) queue_.push_back({Action::Cancel, id, {}, false, false});
}

Touch* TouchTracker::find(int id) {
    for (Touch& t : touches_)
        if (t.id == id) return &t;
    return nullptr;
}
const Touch* TouchTracker::find(int id) const {
    for (const Touch& t : touches_)
        if (t.id == id) return &t;
    return nullptr;
}

bool TouchTracker::held(int id) const {
    const Touch* t = find(id);
    return t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled;
}

const std::vector<Touch>& TouchTracker::nextFrame() {
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.delta = glm::vec2(0);
    }
    // A finger whose event must wait keeps all its later events waiting too,
    // in order; other fingers go on.
    std::vector<int> waiting;
    std::vector<Event> later;
    for (const Event& e : queue_) {
        auto wait = [&] {
            if (std::find(waiting.begin(), waiting.end(), e.id) == waiting.end())
                waiting.push_back(e.id);
            later.push_back(e);
        };
        if (std::find(waiting.begin(), waiting.end(), e.id) != waiting.end()) {
            later.push_back(e);
            continue;
        }
        // Looked up afresh for each event, since adding a touch below can move the others in
        // memory.
        Touch* t = find(e.id);
        bool finished = t && (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled);
        switch (e.action) {
            case Action::Down:
                if (finished) {
                    // Reusing the entry now would hide the end of the earlier touch. A Down for a
                    // finger still held is ignored.
                    wait();  // the same finger again: next frame
                } else if (!t) {
                    Touch fresh;
                    fresh.id = e.id;
                    fresh.position = e.position;
                    fresh.phase = TouchPhase::Began;
                    fresh.laneOnly = e.laneOnly;
                    touches_.push_back(fresh);
                }
                break;
            case Action::Move:
                if (!t || finished) break;
                // The Began frame keeps the position where the finger landed.
                if (t->phase == TouchPhase::Began) {
                    wait();
                    break;
                }
                // Moves in one frame add up: x going 100, 110, 130 gives a delta of 30.
                t->delta += e.position - t->position;
                t->position = e.position;
                t->phase = TouchPhase::Moved;
                break;
            case Action::Up:
            case Action::Cancel:
                // An end for an unknown or finished finger is dropped, so cancelAll() may name one
                // that has ended meanwhile.
                if (!t || finished) break;
                if (t->phase == TouchPhase::Began) {
                    wait();
                    break;
                }
                if (e.hasPosition) {
                    t->delta += e.position - t->position;
                    t->position = e.position;
                }
                t->phase = e.action == Action::Up ? TouchPhase::Ended : TouchPhase::Canceled;
                break;
        }
    }
    queue_ = std::move(later);
    return touches_;
}

}  // namespace qv
