#pragma once
// The samples of one streamed voice between the decoding worker, which fills
// them ahead of time, and the mixer, which reads them in the audio callback.
// Neither side ever waits for the other.
//
// Frames are numbered along the play path: a looping stream counts on past
// the clip's end (path frame clipFrames + k is clip frame k again), so the
// worker decodes across the loop point before the mixer gets there. The mixer
// publishes the oldest frame it still needs; the worker fills at most one
// capacity ahead of it. A seek starts a new request: the worker drops what it
// had and decodes from the new frame, and the mixer ignores the window until
// it belongs to that request.

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/seq_lock.h"

namespace qv {

class StreamBuffer {
  public:
    // capacityFrames is rounded up to a power of two.
    StreamBuffer(ClipPtr clip, bool loop, std::int64_t startFrame,
                 std::int64_t capacityFrames = 65536);
    StreamBuffer(const StreamBuffer&) = delete;
    StreamBuffer& operator=(const StreamBuffer&) = delete;

    const AudioClip& clip() const { return *clip_; }
    int channels() const { return channels_; }
    std::int64_t capacity() const { return mask_ + 1; }

    // What the worker has decoded: path frames [begin, end) of request `request`.
    struct Window {
        std::uint32_t request = 0;
        std::int64_t begin = 0;
        std::int64_t end = 0;
    };

    // --- The reading side (one thread: the mixer) ---
    // Drops everything and asks for path frames from `pathFrame` on.
    void restart(std::int64_t pathFrame);
    // Frames before `pathFrame` are no longer needed.
    void release(std::int64_t pathFrame) { need_.store(pathFrame, std::memory_order_release); }
    std::uint32_t request() const { return readerRequest_; }
    // The window of the current request; empty while the worker catches up.
    Window window() const;
    // Interleaved frame of a path frame inside the window.
    const float* frame(std::int64_t pathFrame) const {
        return slots_.data() + static_cast<std::size_t>(pathFrame & mask_) * channels_;
    }
    const float* slots() const { return slots_.data(); }
    std::int64_t mask() const { return mask_; }
    void setLoop(bool loop) { loop_.store(loop, std::memory_order_relaxed); }
    // Opening or decoding failed: no frames will come.
    bool failed() const { return failed_.load(std::memory_order_acquire); }
    // Frames the worker has ready ahead of the reader.
    std::int64_t buffered() const;

    // --- The decoding side (one thread: the worker) ---
    // Decodes up to maxFrames more. True when it made progress.
    bool fill(std::int64_t maxFrames);

  private:
    void startRequest(std::uint32_t request, std::int64_t pathFrame);
    void publish(std::int64_t begin, std::int64_t end) {
        window_.store(Window{producerRequest_, begin, end});
    }

    ClipPtr clip_;
    int channels_;
    std::int64_t mask_;
    std::vector<float> slots_;
    std::atomic<bool> loop_;
    std::atomic<bool> failed_{false};

    // Reader to worker: the request (number and first frame) and the oldest frame needed.
    std::atomic<std::uint64_t> requested_;  // request number << 44 | path frame
    std::atomic<std::int64_t> need_;
    std::uint32_t readerRequest_ = 1;

    // Worker to reader.
    SeqLock<Window> window_;

    // Worker only.
    std::unique_ptr<AudioDecoder> decoder_;
    std::uint32_t producerRequest_ = 0;
    std::int64_t begin_ = 0;
    std::int64_t next_ = 0;  // next path frame to decode
    std::vector<float> scratch_;
};

}  // namespace qv
