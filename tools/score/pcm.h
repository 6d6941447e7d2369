#pragma once
// Interleaved stereo float samples at one rate: what the renderer makes and
// the mastering steps change in place.

#include <cstdint>
#include <vector>

namespace qv::score {

constexpr int kSongRate = 44100;  // Hz

struct StereoPcm {
    int rate = kSongRate;
    std::vector<float> samples;  // L R L R ...

    std::int64_t frames() const { return static_cast<std::int64_t>(samples.size() / 2); }
    double seconds() const { return double(frames()) / rate; }
};

}  // namespace qv::score
