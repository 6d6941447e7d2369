#pragma once
// Shared helpers of the audio tests: fixture paths, small clips made in
// code, and a tone meter.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_decoder.h"

namespace qv::test {

inline std::string fixture(const std::string& name) {
    return std::string(QV_AUDIO_FIXTURES) + "/" + name;
}

inline bool haveFixture(const std::string& name) {
    return std::filesystem::exists(fixture(name));
}

// Every frame of a decoder, interleaved.
inline std::vector<float> decodeRest(AudioDecoder& decoder) {
    std::vector<float> all;
    std::vector<float> chunk(4096 * decoder.outputChannels());
    while (std::int64_t n = decoder.read(chunk.data(), 4096))
        all.insert(all.end(), chunk.begin(), chunk.begin() + n * decoder.outputChannels());
    return all;
}

// Amplitude of a sine of `hz` in one channel of interleaved samples
// (Hann-windowed single-bin transform over `count` frames from `first`).
inline double toneAmplitude(const std::vector<float>& samples, int channels, int channel, int rate,
                            double hz, std::size_t first = 0, std::size_t count = 8192) {
    double re = 0, im = 0, windowSum = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = (first + i) * channels + channel;
        if (at >= samples.size()) break;
        const double w = 0.5 - 0.5 * std::cos(2 * M_PI * double(i) / double(count - 1));
        const double phase = 2 * M_PI * hz * double(i) / rate;
        re += samples[at] * w * std::cos(phase);
        im -= samples[at] * w * std::sin(phase);
        windowSum += w;
    }
    return 2.0 * std::hypot(re, im) / windowSum;
}

// A clip whose every sample is `value`.
inline ClipPtr constantClip(float value, std::int64_t frames, int rate = 48000, int channels = 1) {
    return AudioClip::fromSamples(
        "constant", rate, channels,
        std::vector<float>(static_cast<std::size_t>(frames * channels), value));
}

// What a ramp clip holds at frame i: every frame tells where it came from,
// and stays below the master limiter's knee for clips up to 50000 frames.
inline double rampValue(double frame) {
    return (frame + 1) / 65536.0;
}

inline ClipPtr rampClip(std::int64_t frames, int rate = 48000) {
    std::vector<float> s(static_cast<std::size_t>(frames));
    for (std::int64_t i = 0; i < frames; ++i) s[i] = float(rampValue(double(i)));
    return AudioClip::fromSamples("ramp", rate, 1, std::move(s));
}

}  // namespace qv::test
