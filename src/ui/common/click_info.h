#pragma once
// The press state of one screen half.

namespace qv::game {

struct ClickInfo {
    bool isLongPress = false;
    bool isDown = false;
    float downTime = 0;  // seconds of the level clock
};

}  // namespace qv::game
