#include "platform/audio/audio_clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace qv {
namespace {

// Each request pulls the line this far towards where the request says it
// should be: small enough to average out jitter, large enough to follow a
// device whose crystal runs a little fast or slow.
constexpr double kPull = 0.05;
// Further off than this (a stall, a device restart) the line jumps instead.
constexpr double kJumpSeconds = 0.1;

}  // namespace

AudioClock::AudioClock(int rate, int latencyFrames)
    : rate_(rate > 0 ? rate : 48000), latency_(std::max(0, latencyFrames)) {}

double AudioClock::now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void AudioClock::blockStarted(std::int64_t startFrame, int frames, double now) {
    const double heard = double(startFrame - latency_);
    if (!line_.valid) {
        line_ = Line{true, heard, now, 0};
    } else {
        const double predicted = line_.frame + (now - line_.time) * rate_;
        const double error = heard - predicted;
        line_.frame = std::abs(error) > kJumpSeconds * rate_ ? heard : predicted + error * kPull;
        line_.time = now;
    }
    line_.limit = double(startFrame + frames - latency_);
    published_.store(line_);
}

double AudioClock::heardFrame(double now) const {
    const Line line = published_.load();
    double frame = 0;
    if (line.valid)
        frame = std::clamp(line.frame + (now - line.time) * rate_, 0.0, std::max(0.0, line.limit));
    // Never answer less than before, whoever asked.
    double last = lastAnswer_.load(std::memory_order_relaxed);
    while (frame > last &&
           !lastAnswer_.compare_exchange_weak(last, frame, std::memory_order_relaxed)) {
    }
    return std::max(frame, last);
}

}  // namespace qv
