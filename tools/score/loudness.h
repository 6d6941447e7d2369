#pragma once
// Loudness as listeners hear it: K-weighted, gated integrated loudness in
// LUFS (the broadcast measure), and the true peak between samples.

#include <cstdint>

#include "score/pcm.h"

namespace qv::score {

// Integrated loudness of interleaved stereo, LUFS: 400 ms blocks every
// 100 ms, an absolute gate at -70 LUFS and a relative gate 10 LU below the
// mean of the blocks that pass it. Silence gives -inf.
double integratedLoudness(const float* stereo, std::int64_t frames, int rate);
inline double integratedLoudness(const StereoPcm& pcm) {
    return integratedLoudness(pcm.samples.data(), pcm.frames(), pcm.rate);
}

// Highest absolute value of the signal when it is reconstructed at four
// times the rate: catches the overs a sample peak misses. Linear, 1 = 0 dBFS.
double truePeak(const float* stereo, std::int64_t frames);
inline double truePeak(const StereoPcm& pcm) {
    return truePeak(pcm.samples.data(), pcm.frames());
}

// The same four-times reconstruction, sample by sample: out[i] is the
// highest absolute value of either channel from frame i to just before i + 1.
void truePeakEnvelope(const float* stereo, std::int64_t frames, float* out);

double samplePeak(const float* stereo, std::int64_t frames);

double toDecibels(double linear);

}  // namespace qv::score
