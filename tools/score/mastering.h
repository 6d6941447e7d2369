#pragma once
// Brings a rendered song to the catalogue's loudness without clipping: a gain
// to the target loudness and a look-ahead limiter on the true peak.

#include "score/pcm.h"

namespace qv::score {

struct MasterReport {
    double loudness = 0;        // LUFS after mastering
    double truePeakDb = 0;      // dBTP after mastering
    double gainDb = 0;          // gain applied before the limiter
    double maxReductionDb = 0;  // deepest limiter gain reduction
};

// Keeps the true peak at or under `ceiling` (linear): gain reduction reacts
// `lookaheadMs` ahead of a peak and recovers with `releaseMs`. Returns the
// deepest reduction in dB (0 or negative).
double limitTruePeak(StereoPcm& pcm, double ceiling, double lookaheadMs, double releaseMs);

// Gain to `targetLufs`, then the limiter with its ceiling at `ceilingDb` dBTP;
// repeated until the limited result meets the target within 0.05 LU.
MasterReport master(StereoPcm& pcm, double targetLufs, double ceilingDb);

// Takes out what lies below the music: DC offset and sub-sonic rumble that
// some instruments leave, which would waste headroom. Second-order high-pass.
void removeRumble(StereoPcm& pcm, double cutoffHz = 20.0);

// Fades the last `ms` milliseconds out (the tail after the reverb dies down).
void fadeOut(StereoPcm& pcm, double ms);

}  // namespace qv::score
