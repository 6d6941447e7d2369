#pragma once
// Small clips made in code for the analysis tests.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace qv::game::testing {

// `seconds` of silence at `rate` with one full-scale sample in every channel
// at sample first + spacing * k.
inline std::vector<float> impulseSamples(int rate, int channels, double seconds, int first,
                                         int spacing) {
    const auto frames = std::int64_t(seconds * rate);
    std::vector<float> out(std::size_t(frames * channels), 0.0f);
    for (std::int64_t s = first; s < frames; s += spacing)
        for (int c = 0; c < channels; ++c) out[std::size_t(s * channels + c)] = 1.0f;
    return out;
}

inline ClipPtr clipOf(std::vector<float> samples, int channels, int rate = 44100,
                      std::string name = "clip") {
    return AudioClip::fromSamples(std::move(name), rate, channels, std::move(samples));
}

// A 16-bit PCM WAV file of interleaved samples in [-1, 1].
inline void writeWav(const std::string& path, const std::vector<float>& samples, int channels,
                     int rate) {
    auto put = [](std::FILE* f, std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) std::fputc(int((v >> (8 * i)) & 0xff), f);
    };
    std::FILE* f = std::fopen(path.c_str(), "wb");
    const std::uint32_t data = std::uint32_t(samples.size() * 2);
    std::fwrite("RIFF", 1, 4, f);
    put(f, 36 + data, 4);
    std::fwrite("WAVEfmt ", 1, 8, f);
    put(f, 16, 4);
    put(f, 1, 2);  // PCM
    put(f, std::uint32_t(channels), 2);
    put(f, std::uint32_t(rate), 4);
    put(f, std::uint32_t(rate * channels * 2), 4);
    put(f, std::uint32_t(channels * 2), 2);
    put(f, 16, 2);
    std::fwrite("data", 1, 4, f);
    put(f, data, 4);
    for (float s : samples) {
        const float c = s > 1.0f ? 1.0f : (s < -1.0f ? -1.0f : s);
        put(f, std::uint32_t(std::int16_t(c * 32767.0f)) & 0xffff, 2);
    }
    std::fclose(f);
}

}  // namespace qv::game::testing
