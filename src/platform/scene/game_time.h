#pragma once
// The clocks every callback reads. One scaled, clamped delta serves fixed steps,
// frame steps, routines and late steps alike; unscaled and wall time stand beside it.

#include <cstdint>

namespace qv {

struct GameTime {
    float deltaTime = 0;                   // scaled and clamped frame time, seconds
    float unscaledDeltaTime = 0;           // clamped frame time before scaling, seconds
    double time = 0;                       // sum of deltaTime since the world started, seconds
    double unscaledTime = 0;               // sum of unscaledDeltaTime, seconds
    double wallTime = 0;                   // unclamped host clock, seconds
    float timeScale = 1;                   // 0 freezes game time
    float fixedDeltaTime = 0.02f;          // fixed-step length, seconds
    float maximumDeltaTime = 1.0f / 3.0f;  // longest frame a step may see, seconds
    float fixedTime = 0;                   // game time of the last fixed step, seconds (relative)
    std::uint64_t frameCount = 0;
};

}  // namespace qv
