/*
 * Builds clips from samples, files or bytes and reads ranges of frames back out of them. Loading
 * runs a decoder over the whole input once, and the storage kind decides whether the samples or
 * only the source is kept. Reads from a decoded clip copy out of its samples; reads from a
 * streamed one go through a single decoder, opened on first use and shared by all callers under a
 * mutex. Apart from that decoder, the clip's fields are filled before it is returned and not
 * changed here afterwards.
 */
#include "platform/audio/audio_clip.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "platform/base/log.h"

namespace qv {
namespace {

constexpr std::int64_t kChunkFrames = 16384;

// A decode that ends well short of what the container announced means the
// file was cut off. The margin covers codec padding and bit-rate estimates.
bool endedShort(std::int64_t decoded, std::int64_t announced, int rate) {
    // Forgives the larger of a tenth of a second and 2%. With 441000 frames announced at 44100 Hz
    // the margin is 8820, so 432180 decoded frames pass and 432179 count as cut off. An announced
    // length of 0 is never short.
    const std::int64_t margin = std::max<std::int64_t>(rate / 10, announced / 50);
    return decoded + margin < announced;
}

}  // namespace

AudioClip::AudioClip(Private, std::string name, int rate, int channels)
    : name_(std::move(name)), rate_(rate), channels_(channels) {}

ClipPtr AudioClip::fromSamples(std::string name, int rate, int channels,
                               std::vector<float> interleaved) {
    channels = std::clamp(channels, 1, 2);
    auto clip = std::make_shared<AudioClip>(Private{}, std::move(name), rate, channels);
    // The division drops a trailing partial frame: 5 floats in stereo give 2 frames, and the
    // resize below trims the samples to 4 so that size and frame count agree.
    clip->frames_ = static_cast<std::int64_t>(interleaved.size()) / channels;
    interleaved.resize(static_cast<std::size_t>(clip->frames_) * channels);
    clip->samples_ = std::move(interleaved);
    return clip;
}

AudioResult<ClipPtr> AudioClip::loadFile(const std::string& path, std::string name,
                                         ClipStorage storage, const std::atomic<bool>* cancel) {
    if (name.empty()) name = std::filesystem::path(path).stem().string();
    return load(path, nullptr, std::move(name), storage, cancel);
}

AudioResult<ClipPtr> AudioClip::loadBytes(Bytes bytes, std::string name, ClipStorage storage,
                                          const std::atomic<bool>* cancel) {
    return load({}, std::move(bytes), std::move(name), storage, cancel);
}

AudioResult<ClipPtr> AudioClip::load(const std::string& path, Bytes bytes, std::string name,
                                     ClipStorage storage, const std::atomic<bool>* cancel) {
    auto opened = bytes ? AudioDecoder::openMemory(bytes, name) : AudioDecoder::openFile(path);
    if (!opened) return AudioResult<ClipPtr>::failure(opened.error());
    AudioDecoder& decoder = **opened;
    const AudioStreamInfo& info = decoder.info();
    auto clip = std::make_shared<AudioClip>(Private{}, std::move(name), info.rate,
                                            decoder.outputChannels());
    const int channels = clip->channels_;

    // Both kinds decode the whole file once: a decoded clip keeps the samples,
    // a streamed one only learns its exact length.
    std::vector<float> chunk(static_cast<std::size_t>(kChunkFrames) * channels);
    // The announced length can be a little low, so 2% of slack spares a reallocation.
    if (storage == ClipStorage::Decoded)
        clip->samples_.reserve(static_cast<std::size_t>(info.frames + info.frames / 50) * channels);
    std::int64_t frames = 0;
    for (;;) {
        // Tested once per chunk, so a cancel waits for at most one chunk to be decoded.
        if (cancel && cancel->load(std::memory_order_relaxed))
            return AudioResult<ClipPtr>::failure("audio '" + decoder.name() + "': load cancelled");
        const std::int64_t n = decoder.read(chunk.data(), kChunkFrames);
        if (n == 0) break;
        frames += n;
        if (storage == ClipStorage::Decoded)
            clip->samples_.insert(clip->samples_.end(), chunk.begin(),
                                  chunk.begin() + static_cast<std::ptrdiff_t>(n) * channels);
    }
    // No frames is a failure only if decoding also went wrong; otherwise the clip simply has zero
    // frames.
    if (frames == 0 && decoder.damaged())
        return AudioResult<ClipPtr>::failure("audio '" + decoder.name() +
                                             "': no decodable samples");
    clip->frames_ = frames;
    clip->damaged_ = decoder.damaged() || endedShort(frames, info.frames, info.rate);
    if (clip->damaged_)
        log::warn("audio '{}' is damaged or cut off: {:.3f} s of {:.3f} s decoded", decoder.name(),
                  clip->lengthSeconds(), info.rate > 0 ? double(info.frames) / info.rate : 0.0);
    // streamed() goes by these two fields alone, so a decoded clip must leave both unset.
    if (storage == ClipStorage::Streamed) {
        clip->source_ = path;
        clip->bytes_ = std::move(bytes);
    } else {
        clip->samples_.shrink_to_fit();
    }
    return ClipPtr(std::move(clip));
}

AudioResult<std::unique_ptr<AudioDecoder>> AudioClip::openDecoder() const {
    if (!streamed())
        return AudioResult<std::unique_ptr<AudioDecoder>>::failure("audio '" + name_ +
                                                                   "': not a streamed clip");
    auto opened =
        bytes_ ? AudioDecoder::openMemory(bytes_, name_) : AudioDecoder::openFile(source_);
    // Readers size their buffers by channels_, so a decoder with another count is switched before
    // its first read.
    if (opened && (*opened)->outputChannels() != channels_)
        (*opened)->setOutputFormat(rate_, channels_);
    return opened;
}

std::vector<float> AudioClip::decodeAll() const {
    if (!streamed()) return samples_;
    std::vector<float> all(static_cast<std::size_t>(frames_) * channels_);
    readFrames(0, frames_, all.data());
    return all;
}

std::int64_t AudioClip::readFrames(std::int64_t offset, std::int64_t count, float* out) const {
    if (count <= 0) return 0;
    const std::size_t floats = static_cast<std::size_t>(count) * channels_;
    std::fill(out, out + floats, 0.0f);
    // Frames before the start or past the end stay silent.
    std::int64_t skip = 0;
    if (offset < 0) {
        skip = std::min(-offset, count);
        offset = 0;
    }
    // With 5 frames in the clip, offset -3 and count 10 give skip 3 and wanted 5: three silent
    // frames, the whole clip, then two silent frames, and 5 is returned.
    const std::int64_t wanted = std::clamp<std::int64_t>(frames_ - offset, 0, count - skip);
    if (wanted == 0) return 0;
    float* dst = out + skip * channels_;
    if (!streamed()) {
        std::memcpy(dst, samples_.data() + offset * channels_,
                    static_cast<std::size_t>(wanted) * channels_ * sizeof(float));
        return wanted;
    }
    // Held through opening, seeking and reading, because the decoder has one position that another
    // caller's seek would move.
    std::lock_guard lock(readerMutex_);
    if (!reader_) {
        auto opened = openDecoder();
        if (!opened) {
            log::warn("{}", opened.error());
            return 0;
        }
        reader_ = std::move(*opened);
    }
    // A read that continues where the last one stopped skips the seek and its preroll.
    if (reader_->position() != offset && !reader_->seek(offset)) return 0;
    return reader_->read(dst, wanted);
}

}  // namespace qv
