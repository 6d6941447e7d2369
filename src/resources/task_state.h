#pragma once
// Counters of the resource kit's queue. They only grow; nothing in the game
// reads them but progress displays.

#include <cstdint>
#include <string>

namespace qv::game::Resvane {

struct TaskState {
    std::int32_t taskcount = 0;      // requests and frame tasks added so far
    std::int32_t downloadcount = 0;  // requests and frame tasks finished so far

    // taskcount = queued + running, downloadcount = running.
    void Clear(std::int32_t queued, std::int32_t running) {
        taskcount = queued + running;
        downloadcount = running;
    }
    std::string ToString() const {
        return std::to_string(downloadcount) + "/" + std::to_string(taskcount);
    }
    float per() const {
        return taskcount == 0 ? 0.0f : static_cast<float>(downloadcount) / taskcount;
    }
};

}  // namespace qv::game::Resvane
