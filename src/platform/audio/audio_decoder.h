#pragma once
// Decodes the sound of one media file (MP3, Ogg Vorbis, FLAC, WAV, M4A/AAC, or
// the sound track of a video) into interleaved 32-bit float frames at a chosen
// rate and channel count. Opening reads headers only; samples are decoded as
// they are read. A decoder is not thread-safe: it belongs to one thread at a
// time.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_result.h"

namespace qv {

struct AudioStreamInfo {
    int rate = 0;      // source sample rate, Hz
    int channels = 0;  // source channel count
    // Length in source frames (samples per channel) as the container tells
    // it: off by the codec's padding (a few milliseconds), or estimated from
    // the bit rate, or wrong for a damaged file. Decode to know it exactly.
    std::int64_t frames = 0;
    std::string codec;  // decoder name, for messages
};

class AudioDecoder {
  public:
    using Bytes = std::shared_ptr<const std::vector<std::uint8_t>>;

    // The message of a failure names the file (or the given name) and the reason.
    static AudioResult<std::unique_ptr<AudioDecoder>> openFile(const std::string& path);
    // Decodes from bytes in memory; the decoder keeps them alive.
    static AudioResult<std::unique_ptr<AudioDecoder>> openMemory(Bytes bytes, std::string name);
    ~AudioDecoder();
    AudioDecoder(const AudioDecoder&) = delete;
    AudioDecoder& operator=(const AudioDecoder&) = delete;

    const std::string& name() const;
    const AudioStreamInfo& info() const;

    // Output format: rate in Hz, 1 or 2 channels (more are clamped to two).
    // Default: the source rate and channels, more than two mixed down to
    // stereo. Rewinds to the start.
    void setOutputFormat(int rate, int channels);
    int outputRate() const;
    int outputChannels() const;
    // info().frames in output frames: an estimate.
    std::int64_t outputFrames() const;

    // Decodes up to `frames` frames into `out` (frames * outputChannels()
    // floats). Returns the number written: fewer only at the end of the stream.
    std::int64_t read(float* out, std::int64_t frames);
    // Moves to an output frame; the next read starts there. False when the
    // stream cannot seek at all.
    bool seek(std::int64_t frame);
    // Output frames from the start to the next one read.
    std::int64_t position() const;
    bool atEnd() const;
    // Undecodable data was met (a damaged or cut-off file): reads skip it and
    // return what could be decoded.
    bool damaged() const;

    // How many blocks of samples decoders have decoded on the calling thread
    // since it started. Lets tests prove where decoding happens.
    static std::uint64_t blocksDecodedOnThisThread();

  private:
    struct Impl;
    explicit AudioDecoder(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace qv
