#pragma once
// A named, immutable sound: its rate, channels and length, and either all of
// its samples decoded in memory (short effects) or the file or compressed
// bytes it is decoded from while it plays (songs). Clips are shared between
// players and threads through shared_ptr<const AudioClip>.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/audio_decoder.h"
#include "platform/audio/audio_result.h"

namespace qv {

enum class ClipStorage {
    Decoded,   // decoded in full when loaded
    Streamed,  // kept as its file or bytes and decoded while it plays
};

class AudioClip;
using ClipPtr = std::shared_ptr<const AudioClip>;

class AudioClip {
    struct Private {};

  public:
    using Bytes = AudioDecoder::Bytes;

    // A decoded clip from samples made in code. channels is 1 or 2;
    // `interleaved` holds frames * channels floats.
    static ClipPtr fromSamples(std::string name, int rate, int channels,
                               std::vector<float> interleaved);

    // Loads on the calling thread and blocks: a decoded clip is decoded in
    // full, a streamed one is decoded once without keeping samples, to learn
    // its exact length. Keep both off the frame thread (see loadClipAsync).
    // An empty name becomes the file name without folder and extension. A
    // clip keeps the file's rate; more than two channels become stereo.
    // Setting *cancel stops a load early; it then fails.
    static AudioResult<ClipPtr> loadFile(const std::string& path, std::string name = {},
                                         ClipStorage storage = ClipStorage::Decoded,
                                         const std::atomic<bool>* cancel = nullptr);
    static AudioResult<ClipPtr> loadBytes(Bytes bytes, std::string name,
                                          ClipStorage storage = ClipStorage::Decoded,
                                          const std::atomic<bool>* cancel = nullptr);

    const std::string& name() const { return name_; }
    int rate() const { return rate_; }          // Hz
    int channels() const { return channels_; }  // 1 or 2
    std::int64_t frames() const { return frames_; }
    double lengthSeconds() const { return rate_ > 0 ? double(frames_) / rate_ : 0.0; }
    bool streamed() const { return !source_.empty() || bytes_ != nullptr; }
    // The file was cut off or partly undecodable; the clip holds what could be decoded.
    bool damaged() const { return damaged_; }

    // A decoded clip's samples, interleaved; empty for a streamed clip.
    std::span<const float> samples() const { return samples_; }

    // Every sample, interleaved. A streamed clip is decoded from its file:
    // that blocks for a while, so call it from a worker thread (the beat
    // analysis does), never from the frame thread.
    std::vector<float> decodeAll() const;
    // Writes `count` frames from frame `offset` into out (count * channels()
    // floats); frames past the end are silence. Returns the frames that came
    // from the clip. Thread-safe; on a streamed clip it decodes and blocks,
    // so call it from a worker thread, reading forward for speed.
    std::int64_t readFrames(std::int64_t offset, std::int64_t count, float* out) const;

    // A new decoder over a streamed clip's file or bytes, giving the clip's
    // rate and channels from frame 0. Fails for decoded clips.
    AudioResult<std::unique_ptr<AudioDecoder>> openDecoder() const;

    AudioClip(Private, std::string name, int rate, int channels);

  private:
    static AudioResult<ClipPtr> load(const std::string& path, Bytes bytes, std::string name,
                                     ClipStorage storage, const std::atomic<bool>* cancel);

    std::string name_;
    int rate_ = 0;
    int channels_ = 0;
    std::int64_t frames_ = 0;
    bool damaged_ = false;
    std::vector<float> samples_;  // decoded clips
    std::string source_;          // streamed from a file
    Bytes bytes_;                 // streamed from bytes in memory

    // readFrames on a streamed clip keeps one decoder open between calls.
    mutable std::mutex readerMutex_;
    mutable std::unique_ptr<AudioDecoder> reader_;
};

}  // namespace qv
