#pragma once
// This frame's touches, in reference pixels (1080 x 1920, origin bottom left).
// The host (or the scripted driver) fills it before the frame; UI and game read
// it. A touch's begin and end always arrive in different frames.

#include <glm/vec2.hpp>
#include <vector>

#include "platform/scene/world_service.h"

namespace qv {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int id = 0;
    glm::vec2 position{0};  // reference pixels
    glm::vec2 delta{0};     // since last frame, reference pixels
    TouchPhase phase = TouchPhase::Began;
    // A lane finger (keyboard) acts on its screen half and never hits UI.
    bool laneOnly = false;
};

class TouchInput : public WorldService {
  public:
    explicit TouchInput(World&) {}

    static constexpr float kReferenceWidth = 1080;
    static constexpr float kReferenceHeight = 1920;

    const std::vector<Touch>& touches() const { return touches_; }
    // Wheel scroll this frame, in reference pixels (positive: content moves up).
    glm::vec2 scroll() const { return scroll_; }
    glm::vec2 scrollPosition() const { return scrollAt_; }

    // Filled by the host before World::step.
    void setFrame(std::vector<Touch> touches, glm::vec2 scroll = {}, glm::vec2 scrollAt = {}) {
        touches_ = std::move(touches);
        scroll_ = scroll;
        scrollAt_ = scrollAt;
    }

  private:
    std::vector<Touch> touches_;
    glm::vec2 scroll_{0};
    glm::vec2 scrollAt_{0};
};

}  // namespace qv
