#pragma once
// The music clock: which mixer frame the listener hears now. The device asks
// for a block every few milliseconds, late or early by as much again; this
// clock follows those requests, smooths them into one steady line that runs
// at the output rate, and reads that line between requests, so the time is
// smooth, never runs ahead of what was handed to the device, and never goes
// backwards.
//
// Units: frames of output (per channel) and seconds of a monotonic clock.

#include <atomic>
#include <cstdint>

#include "platform/audio/seq_lock.h"

namespace qv {

class AudioClock {
  public:
    // latencyFrames: how long after a block starts being mixed its first
    // frame is heard (the device's queue).
    explicit AudioClock(int rate = 48000, int latencyFrames = 0);

    // Audio thread: the block of `frames` frames that begins at mixer frame
    // `startFrame` is being mixed at time `now`.
    void blockStarted(std::int64_t startFrame, int frames, double now);
    // Any thread: the mixer frame heard at time `now` (0 before the first block).
    double heardFrame(double now) const;
    double heardSeconds(double now) const { return heardFrame(now) / rate_; }
    int rate() const { return rate_; }

    // Seconds of the steady clock that blockStarted and heardFrame expect.
    static double now();

  private:
    struct Line {
        bool valid = false;
        double frame = 0;  // the line passes through this frame ...
        double time = 0;   // ... at this time
        double limit = 0;  // and never reads past this frame
    };

    const int rate_;
    const int latency_;
    Line line_;  // audio thread's copy
    SeqLock<Line> published_;
    mutable std::atomic<double> lastAnswer_{0.0};
};

}  // namespace qv
