#pragma once
// Keeps the game clock on the music clock: the time scale that closes an
// error between them. err = game clock - music clock - start delay, seconds;
// negative when the game is behind the music.

#include <cmath>

namespace qv::game::MusicSync {

// Errors up to this size leave the game at normal speed, s.
inline constexpr float kTolerance = 0.05f;

// The time scale for `err`, given the current one; `keepFastForward` leaves a
// game that runs ahead alone (the fast-forward debug switch).
inline float TimeScaleFor(float err, float current, bool keepFastForward) {
    if (std::abs(err) <= kTolerance) return 1;
    if (err > kTolerance) return keepFastForward ? current : 0.9f;
    if (err > -0.2f) return 1.1f;
    if (err >= -0.5f) return 1.2f;
    return 1.3f;
}

}  // namespace qv::game::MusicSync
