#pragma once
// Writes 16-bit PCM WAV files for test fixtures. More than two channels use
// the extensible header with the usual speaker order (front left, front
// right, centre, low frequency, back left, back right, ...).

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace qv::test {

inline std::vector<std::uint8_t> wavBytes(int rate, int channels,
                                          const std::vector<float>& interleaved,
                                          std::int64_t claimedFrames = -1) {
    const auto frames = static_cast<std::uint32_t>(interleaved.size() / channels);
    // A header may claim more data than follows: a cut-off file.
    const auto claimed = claimedFrames >= 0 ? static_cast<std::uint32_t>(claimedFrames) : frames;
    const std::uint32_t dataBytes = claimed * channels * 2;
    const bool extensible = channels > 2;
    const std::uint32_t fmtBytes = extensible ? 40 : 16;
    // Sized up front and written through a cursor (GCC 12 misreads growing byte vectors).
    std::vector<std::uint8_t> out(12 + 8 + fmtBytes + 8 + interleaved.size() * 2);
    std::size_t at = 0;
    auto u16 = [&](unsigned v) {
        out[at++] = std::uint8_t(v & 0xff);
        out[at++] = std::uint8_t((v >> 8) & 0xff);
    };
    auto u32 = [&](std::uint32_t v) {
        u16(v & 0xffff);
        u16(v >> 16);
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) out[at++] = std::uint8_t(t[i]);
    };
    tag("RIFF");
    u32(4 + 8 + fmtBytes + 8 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    u32(fmtBytes);
    u16(extensible ? 0xFFFE : 1);
    u16(static_cast<unsigned>(channels));
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate * channels * 2));
    u16(static_cast<unsigned>(channels * 2));
    u16(16);
    if (extensible) {
        u16(22);
        u16(16);
        u32((1u << channels) - 1);  // the first `channels` speakers
        // PCM sub-format GUID.
        const std::uint8_t guid[16] = {1,    0, 0, 0,    0, 0,    0x10, 0,
                                       0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71};
        for (std::uint8_t b : guid) out[at++] = b;
    }
    tag("data");
    u32(dataBytes);
    for (float s : interleaved) {
        const auto v =
            static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        u16(static_cast<std::uint16_t>(v));
    }
    return out;
}

inline bool writeWav(const std::string& path, int rate, int channels,
                     const std::vector<float>& interleaved, std::int64_t claimedFrames = -1) {
    const std::vector<std::uint8_t> bytes = wavBytes(rate, channels, interleaved, claimedFrames);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

// Channel c holds a sine of toneHz(c) at amplitude 0.4.
inline double toneHz(int channel) {
    return 440.0 * (channel + 2) / 2.0;
}  // 440, 660, 880, ...

inline std::vector<float> tones(int rate, int channels, double seconds) {
    const auto frames = static_cast<std::size_t>(std::llround(seconds * rate));
    std::vector<float> out(frames * channels);
    for (std::size_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            out[i * channels + c] =
                0.4f * static_cast<float>(std::sin(2.0 * M_PI * toneHz(c) * double(i) / rate));
    return out;
}

}  // namespace qv::test
