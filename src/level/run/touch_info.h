#pragma once
// The touch state of one screen half: the finger that last pressed or
// released there and its phase. A stored phase stays until the next press or
// release on that half, so a stored Began means the half is held.

#include "platform/scene/touch_input.h"

namespace qv::game {

struct TouchInfo {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Canceled;

    TouchInfo() = default;
    explicit TouchInfo(int finger) : fingerId(finger) {}
    bool IsDown() const { return phase == TouchPhase::Began; }
    bool IsUp() const { return phase == TouchPhase::Ended; }
};

}  // namespace qv::game
