#pragma once
// A second way to find where new sounds begin, independent of the spectral
// one: the signal is split into bands by filters in the time domain, each
// band's energy envelope is followed in short hops, and an onset is where
// the envelopes rise steeply together, with a threshold that follows the
// median of the rises around it.

#include <cstdint>
#include <vector>

namespace qv::score {

struct EnvelopeOnsetSettings {
    int hop = 110;                // samples between envelope points (2.5 ms at 44.1 kHz)
    int windowHops = 3;           // the energy of a point sums this many hops
    int riseHops = 6;             // a rise is measured over this many points...
    int memoryHops = 8;           // ... from the loudest of this many points before
    double compression = 1000.0;  // log(1 + compression * energy)
    double medianWindowMs = 300;  // centred window for the local median of the rises
    double medianScale = 1.2;     // a peak must exceed this times the local median...
    double floorRatio = 1.0;      // ... plus this times the recording's mean rise
    double minIntervalMs = 30;    // onsets closer than this are one
};

// Onset times in seconds of a mono signal.
std::vector<double> detectEnvelopeOnsets(const float* mono, std::int64_t samples, int rate,
                                         const EnvelopeOnsetSettings& settings = {});

}  // namespace qv::score
