#pragma once
// Finds where new sounds begin in a recording: spectral flux (the rise of
// log-magnitude spectra from one frame to a slightly earlier one, summed
// over bins) and adaptive peak picking.

#include <cstdint>
#include <vector>

namespace qv::score {

struct OnsetSettings {
    int frameSize = 1024;        // samples, a power of two
    int hop = 128;               // samples between frames
    int lagFrames = 8;           // compare with the loudest of this many frames before
    double compression = 100.0;  // log(1 + compression * magnitude)
    // A peak counts when it exceeds meanScale times the mean flux from
    // windowBeforeMs before it to windowAfterMs after it, plus floorRatio
    // times the mean flux of the whole recording.
    double windowBeforeMs = 100;
    double windowAfterMs = 50;
    double meanScale = 1.3;
    double floorRatio = 1.0;
    double minIntervalMs = 25;  // onsets closer than this are one
};

// Onset times in seconds of a mono signal.
std::vector<double> detectOnsets(const float* mono, std::int64_t samples, int rate,
                                 const OnsetSettings& settings = {});

// How many of `times` (seconds) lie within `toleranceMs` of an onset, and
// their mean signed distance (onset minus time) in ms.
struct OnsetMatch {
    int matched = 0;
    int total = 0;
    double meanOffsetMs = 0;
    double share() const { return total > 0 ? double(matched) / total : 1.0; }
};
OnsetMatch matchOnsets(const std::vector<double>& times, const std::vector<double>& onsets,
                       double toleranceMs);

}  // namespace qv::score
