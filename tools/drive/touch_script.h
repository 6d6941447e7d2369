#pragma once
// Touches the driver will feed the game, frame by frame. A tap is a Began
// frame, then an Ended frame; a drag moves in even steps; lane fingers stay
// down (Stationary) until released.

#include <deque>
#include <glm/vec2.hpp>
#include <optional>
#include <vector>

#include "platform/scene/touch_input.h"

namespace qv::drive {

enum class LaneSide { Left, Right };

class TouchScript {
  public:
    void tap(glm::vec2 at);
    void drag(glm::vec2 from, glm::vec2 to, int moveFrames);
    void press(LaneSide side);
    void release(LaneSide side);
    bool idle() const { return queue_.empty(); }

    // The touches of the next frame.
    std::vector<Touch> nextFrame();

  private:
    std::deque<std::vector<Touch>> queue_;  // finger frames still to play
    std::optional<Touch> lanes_[2];
    bool laneReleased_[2] = {false, false};
    int nextId_ = 1;
};

}  // namespace qv::drive
