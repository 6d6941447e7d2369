/*
 * Decodes a clip into a ring of interleaved frames, with one reader thread and one worker thread.
 * The reader posts a request number with a start frame and moves need_ forward; fill() opens the
 * decoder when first called, takes up a new request, then decodes in chunks. Samples go into the
 * ring before the window that covers them is published, so the reader must check window() before
 * reading frames.
 */
#include "platform/audio/stream_buffer.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/base/log.h"

namespace qv {
namespace {

// The request number takes the upper 20 bits and the path frame the lower 44, so one atomic load
// gives a matching pair.
constexpr int kFrameBits = 44;
constexpr std::uint64_t kFrameMask = (std::uint64_t{1} << kFrameBits) - 1;
constexpr std::uint32_t kRequestMask = (1u << (64 - kFrameBits)) - 1;
constexpr std::int64_t kChunkFrames = 4096;

std::uint64_t packRequest(std::uint32_t request, std::int64_t pathFrame) {
    return (std::uint64_t{request} << kFrameBits) |
           (static_cast<std::uint64_t>(std::max<std::int64_t>(0, pathFrame)) & kFrameMask);
}

}  // namespace

// The power-of-two size lets pathFrame & mask_ find a slot: a capacity of 5000 becomes 8192.
// Requests start at 1 and producerRequest_ at 0, so the first fill() sees a new request.
StreamBuffer::StreamBuffer(ClipPtr clip, bool loop, std::int64_t startFrame,
                           std::int64_t capacityFrames)
    : clip_(std::move(clip)),
      channels_(clip_->channels()),
      mask_(static_cast<std::int64_t>(std::bit_ceil(
                static_cast<std::uint64_t>(std::max<std::int64_t>(capacityFrames, 1024)))) -
            1),
      slots_(static_cast<std::size_t>(mask_ + 1) * channels_, 0.0f),
      loop_(loop),
      requested_(packRequest(1, startFrame)),
      need_(startFrame) {}

void StreamBuffer::restart(std::int64_t pathFrame) {
    // The number wraps within its 20 bits and skips 0, which marks a window not yet published.
    readerRequest_ = (readerRequest_ + 1) & kRequestMask;
    if (readerRequest_ == 0) readerRequest_ = 1;
    // Stored before the release below, so a worker that sees the new request also sees its need_.
    need_.store(pathFrame, std::memory_order_relaxed);
    requested_.store(packRequest(readerRequest_, pathFrame), std::memory_order_release);
}

StreamBuffer::Window StreamBuffer::window() const {
    Window w = window_.load();
    if (w.request != readerRequest_) return Window{readerRequest_, 0, 0};
    return w;
}

// Frames already released do not count: window 0 to 8000 with need_ at 3000 gives 5000.
std::int64_t StreamBuffer::buffered() const {
    const Window w = window();
    return std::max<std::int64_t>(0,
                                  w.end - std::max(w.begin, need_.load(std::memory_order_relaxed)));
}

void StreamBuffer::startRequest(std::uint32_t request, std::int64_t pathFrame) {
    producerRequest_ = request;
    begin_ = next_ = pathFrame;
    const std::int64_t frames = clip_->frames();
    if (decoder_ && frames > 0) {
        if (!decoder_->seek(pathFrame % frames)) {
            log::warn("audio '{}': cannot seek while streaming", clip_->name());
            failed_.store(true, std::memory_order_release);
        }
    }
    publish(begin_, next_);
}

bool StreamBuffer::fill(std::int64_t maxFrames) {
    // Failure is final: failed_ is never cleared, and a restart does not bring the stream back.
    if (failed()) return false;
    const std::int64_t frames = clip_->frames();
    if (!decoder_) {
        auto opened = clip_->openDecoder();
        if (!opened || frames <= 0) {
            log::warn("{}",
                      opened ? "audio '" + clip_->name() + "': empty stream" : opened.error());
            failed_.store(true, std::memory_order_release);
            return false;
        }
        decoder_ = std::move(*opened);
        scratch_.resize(static_cast<std::size_t>(kChunkFrames) * channels_);
    }
    const std::uint64_t requested = requested_.load(std::memory_order_acquire);
    const auto request = static_cast<std::uint32_t>(requested >> kFrameBits);
    if (request != producerRequest_) {
        startRequest(request, static_cast<std::int64_t>(requested & kFrameMask));
        if (failed()) return false;
    }
    const std::int64_t capacity = mask_ + 1;
    std::int64_t need = need_.load(std::memory_order_acquire);
    // The reader ran past us (it plays silence when starved): skip ahead to it.
    if (need > next_ + capacity / 4) {
        // A smaller lag is decoded through without a seek; with 65536 frames the limit is 16384.
        // The window published here is empty.
        begin_ = next_ = need;
        if (!decoder_->seek(need % frames)) failed_.store(true, std::memory_order_release);
        publish(begin_, next_);
    }

    std::int64_t produced = 0;
    // Staying within one capacity of need keeps unread frames from being overwritten.
    while (produced < maxFrames && next_ < need + capacity) {
        // In a clip of 1000 frames, path frame 1000 maps to 0 and ends a stream that does not
        // loop; path frame 0 passes because next_ is below 1000.
        const std::int64_t clipFrame = next_ % frames;
        if (clipFrame == 0 && next_ >= frames && !loop_.load(std::memory_order_relaxed))
            break;  // the end of a stream that does not loop (or no longer does)
        // Stops at the clip's end, so no read crosses the loop point: at frame 8192 of 10000, n is
        // at most 1808.
        const std::int64_t n = std::min(
            {frames - clipFrame, need + capacity - next_, maxFrames - produced, kChunkFrames});
        if (decoder_->position() != clipFrame && !decoder_->seek(clipFrame)) {
            failed_.store(true, std::memory_order_release);
            break;
        }
        const std::int64_t got = decoder_->read(scratch_.data(), n);
        // A stream shorter than counted ends in silence rather than a gap.
        std::fill(scratch_.begin() + got * channels_, scratch_.begin() + n * channels_, 0.0f);
        // The ring may wrap inside the chunk: copy in at most two pieces.
        const std::int64_t first = std::min(n, capacity - (next_ & mask_));
        std::memcpy(slots_.data() + static_cast<std::size_t>(next_ & mask_) * channels_,
                    scratch_.data(), sizeof(float) * static_cast<std::size_t>(first * channels_));
        if (first < n)
            std::memcpy(slots_.data(), scratch_.data() + first * channels_,
                        sizeof(float) * static_cast<std::size_t>((n - first) * channels_));
        next_ += n;
        produced += n;
        begin_ = std::max(begin_, next_ - capacity);
        publish(begin_, next_);
        need = need_.load(std::memory_order_acquire);
        if (static_cast<std::uint32_t>(requested_.load(std::memory_order_acquire) >> kFrameBits) !=
            producerRequest_)
            break;  // a seek came in: serve it on the next call
    }
    // False when the ring is full or the stream has ended; the worker sleeps once no buffer makes
    // progress.
    return produced > 0;
}

}  // namespace qv
