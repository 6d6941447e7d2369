#pragma once
// The newest output of one voice, kept for spectrum queries: the audio thread
// writes every block into a ring, the frame thread copies the latest frames
// out. The samples are atomics (plain stores on common hardware), so a copy
// that races the writer may mix two blocks but never reads torn data.

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>

namespace qv {

class RecentOutput {
  public:
    static constexpr int kFrames = 32768;  // twice the longest spectrum window
    static constexpr int kChannels = 2;

    RecentOutput() : samples_(new std::atomic<float>[kFrames * kChannels]) {
        for (int i = 0; i < kFrames * kChannels; ++i)
            samples_[i].store(0.0f, std::memory_order_relaxed);
    }

    // Audio thread: appends `frames` interleaved stereo frames.
    void write(const float* stereo, int frames) {
        std::int64_t w = written_.load(std::memory_order_relaxed);
        for (int i = 0; i < frames; ++i, ++w) {
            const auto slot = static_cast<std::size_t>(w & (kFrames - 1)) * kChannels;
            samples_[slot].store(stereo[2 * i], std::memory_order_relaxed);
            samples_[slot + 1].store(stereo[2 * i + 1], std::memory_order_relaxed);
        }
        written_.store(w, std::memory_order_release);
    }

    // Frame thread: the newest `frames` frames (at most kFrames / 2) of one
    // channel (0 left, 1 right, anything else both averaged), oldest first;
    // silence before the first write.
    void read(float* out, int frames, int channel) const {
        frames = std::clamp(frames, 0, kFrames / 2);
        const std::int64_t end = written_.load(std::memory_order_acquire);
        for (int i = 0; i < frames; ++i) {
            const std::int64_t f = end - frames + i;
            if (f < 0) {
                out[i] = 0.0f;
                continue;
            }
            const auto slot = static_cast<std::size_t>(f & (kFrames - 1)) * kChannels;
            const float l = samples_[slot].load(std::memory_order_relaxed);
            const float r = samples_[slot + 1].load(std::memory_order_relaxed);
            out[i] = channel == 0 ? l : channel == 1 ? r : 0.5f * (l + r);
        }
    }

  private:
    std::unique_ptr<std::atomic<float>[]> samples_;
    std::atomic<std::int64_t> written_{0};
};

}  // namespace qv
