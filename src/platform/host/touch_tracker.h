#pragma once
// Turns pointer events (mouse, fingers, lane keys) into the per-frame touch
// list. Events queue up as they arrive; each frame takes what fits into it, so
// a finger's begin and end always land in different frames even when both
// came in one poll. Positions are reference pixels (origin bottom-left).

#include <cstddef>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/scene/touch_input.h"

namespace qv {

enum class Lane { Left, Right };

class TouchTracker {
  public:
    static constexpr int kMouseId = 0;
    static constexpr int kLeftLaneId = 1;
    static constexpr int kRightLaneId = 2;
    static constexpr int kFirstFingerId = 10;

    static int laneId(Lane lane) { return lane == Lane::Left ? kLeftLaneId : kRightLaneId; }
    // Where a lane finger touches: the middle of its screen half.
    static glm::vec2 lanePosition(Lane lane);

    void down(int id, glm::vec2 position, bool laneOnly = false);
    void move(int id, glm::vec2 position);
    void up(int id, glm::vec2 position);
    void up(int id);  // where it last was
    void laneDown(Lane lane) { down(laneId(lane), lanePosition(lane), true); }
    void laneUp(Lane lane) { up(laneId(lane), lanePosition(lane)); }
    // Every held finger ends as Canceled (focus lost).
    void cancelAll();

    // The touches of the next frame; call once per frame.
    const std::vector<Touch>& nextFrame();
    bool held(int id) const;
    std::size_t queued() const { return queue_.size(); }

  private:
    enum class Action { Down, Move, Up, Cancel };
    struct Event {
        Action action;
        int id;
        glm::vec2 position;
        bool laneOnly;
        bool hasPosition;
    };
    Touch* find(int id);
    const Touch* find(int id) const;

    std::vector<Event> queue_;
    std::vector<Touch> touches_;
};

}  // namespace qv
