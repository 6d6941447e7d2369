/*
 * Decodes one audio stream of a file or of bytes in memory through FFmpeg into interleaved floats,
 * mono or stereo. Data is pulled: a read takes frames from a pending buffer and, when that is
 * empty, decodes another block, which feeds packets to the codec, trims the block and converts it
 * into the buffer. Two units run side by side: source samples, counted at the stream's own rate,
 * and output frames, counted at the output rate. A seek moves the container, clears all buffered
 * state and leaves a trim point for the next blocks to honour. Nothing here locks, so a decoder
 * serves one caller at a time.
 */
#include "platform/audio/audio_decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <cstring>
#include <mutex>

#include "platform/base/log.h"

namespace qv {
namespace {

// Counts over all decoders used on a thread, including blocks that trimming later drops.
thread_local std::uint64_t tBlocksDecoded = 0;

constexpr int kIoBufferBytes = 32 * 1024;
// Seeks land this far before the wanted frame and decode up to it, so that
// codecs whose frames depend on earlier ones (MP3's bit reservoir) start clean.
constexpr double kSeekPrerollSeconds = 0.1;

std::string avError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// FFmpeg's own lines go to our log at debug level: a damaged file is reported
// once by us, not line by line by the library.
void routeLibraryLog() {
    // The callback belongs to the whole process, not to one decoder, so it is installed once.
    static std::once_flag once;
    std::call_once(once, [] {
        av_log_set_callback([](void* avcl, int level, const char* fmt, va_list args) {
            // FFmpeg's level numbers grow with verbosity, so this drops everything chattier than a
            // warning. Checking our threshold here also saves formatting lines that would not be
            // shown.
            if (level > AV_LOG_WARNING || log::threshold() > log::Level::Debug) return;
            char line[1024];
            int prefix = 1;
            av_log_format_line2(avcl, level, fmt, args, line, sizeof line, &prefix);
            std::string text(line);
            while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
            if (!text.empty()) log::debug("ffmpeg: {}", text);
        });
    });
}

// Reads from shared bytes in memory for a custom I/O context.
struct MemoryReader {
    // Shared ownership keeps the data alive as long as the decoder, even if the caller lets go of
    // it.
    AudioDecoder::Bytes bytes;
    std::int64_t position = 0;

    static int read(void* opaque, std::uint8_t* buffer, int size) {
        auto* self = static_cast<MemoryReader*>(opaque);
        const auto total = static_cast<std::int64_t>(self->bytes->size());
        const std::int64_t n = std::min<std::int64_t>(size, total - self->position);
        // The end must be reported as AVERROR_EOF; custom read callbacks are not meant to return 0
        // for it.
        if (n <= 0) return AVERROR_EOF;
        std::memcpy(buffer, self->bytes->data() + self->position, static_cast<std::size_t>(n));
        self->position += n;
        return static_cast<int>(n);
    }
    static std::int64_t seek(void* opaque, std::int64_t offset, int whence) {
        auto* self = static_cast<MemoryReader*>(opaque);
        const auto total = static_cast<std::int64_t>(self->bytes->size());
        // AVSEEK_FORCE is a flag that may be mixed into whence, so it is masked off before
        // comparing. AVSEEK_SIZE only asks for the total size and must not move the position.
        switch (whence & ~AVSEEK_FORCE) {
            case AVSEEK_SIZE:
                return total;
            case SEEK_SET:
                break;
            case SEEK_CUR:
                offset += self->position;
                break;
            case SEEK_END:
                offset += total;
                break;
            default:
                return -1;
        }
        // Landing exactly on the end is allowed, and the next read then reports end of file. With
        // 1000 bytes, SEEK_END and -100 give 900, while SEEK_END and 1 is refused.
        if (offset < 0 || offset > total) return -1;
        self->position = offset;
        return offset;
    }
};

}  // namespace

// Holds all FFmpeg state of one decoder. The I/O context keeps a raw pointer to the memory member,
// so an Impl must stay at its address; owning it through a unique_ptr lets the decoder change
// hands without moving it.
struct AudioDecoder::Impl {
    std::string name;
    MemoryReader memory;
    AVFormatContext* format = nullptr;
    AVIOContext* io = nullptr;
    AVCodecContext* codec = nullptr;
    SwrContext* resampler = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    int streamIndex = -1;
    AVRational timeBase{1, 1};
    AudioStreamInfo info;

    int outRate = 0;
    int outChannels = 0;
    // Input format the resampler was set up for; a stream may change it midway.
    int swrInRate = 0;
    int swrInFormat = -1;
    AVChannelLayout swrInLayout{};

    std::vector<float> pending;     // converted frames not yet handed out
    std::size_t pendingOffset = 0;  // floats of `pending` already handed out
    std::vector<float> convertBuffer;
    std::vector<const std::uint8_t*> planes;
    std::int64_t position = 0;  // output frames handed out
    bool demuxEnded = false;
    bool ended = false;
    bool damaged = false;

    // Source sample 0 is the first decoded sample of the stream; its
    // timestamp is learned from the first decoded block.
    bool originKnown = false;
    // Cleared when the first block has no timestamp. Block starts are then counted from the
    // previous block, nothing is cut at endPts, and seeking decodes from the beginning.
    bool timestampsUsable = true;
    std::int64_t originPts = 0;
    std::int64_t nextSourceSample = 0;  // expected start of the next block
    // Where the container says the stream ends, on the stream's clock: some
    // codecs decode padding past it, which is cut off. None when unknown.
    std::int64_t endPts = AV_NOPTS_VALUE;
    std::int64_t trimBefore = -1;  // after a seek: drop source samples before this

    // Also runs after an open that failed halfway, which works because the FFmpeg free functions
    // used here accept null pointers. The format context reads through io, so it is closed first.
    ~Impl() {
        av_channel_layout_uninit(&swrInLayout);
        swr_free(&resampler);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
        if (io) {
            // FFmpeg may have replaced the buffer passed at creation, so the current one is freed
            // through the context; avio_context_free does not free it.
            av_freep(&io->buffer);
            avio_context_free(&io);
        }
    }

    std::string fail(const std::string& what) const { return "audio '" + name + "': " + what; }

    // Picks the audio stream, opens its codec and sets the default output format. Returns an empty
    // string on success and the error text otherwise, as setupResampler does; whatever was
    // allocated before a failure is left to the destructor.
    std::string openStream() {
        if (int r = avformat_find_stream_info(format, nullptr); r < 0)
            return fail("cannot read stream info (" + avError(r) + ")");
        const AVCodec* decoder = nullptr;
        streamIndex = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
        if (streamIndex < 0 || !decoder) return fail("no decodable audio stream");
        // Lets the demuxer skip packets of the other streams, such as cover art or video.
        for (unsigned i = 0; i < format->nb_streams; ++i)
            if (static_cast<int>(i) != streamIndex) format->streams[i]->discard = AVDISCARD_ALL;
        AVStream* stream = format->streams[streamIndex];
        timeBase = stream->time_base;

        codec = avcodec_alloc_context3(decoder);
        if (!codec) return fail("out of memory");
        if (int r = avcodec_parameters_to_context(codec, stream->codecpar); r < 0)
            return fail("bad codec parameters (" + avError(r) + ")");
        codec->pkt_timebase = stream->time_base;
        codec->thread_count = 1;
        if (int r = avcodec_open2(codec, decoder, nullptr); r < 0)
            return fail("cannot open decoder " + std::string(decoder->name) + " (" + avError(r) +
                        ")");
        if (codec->sample_rate <= 0 || codec->ch_layout.nb_channels <= 0)
            return fail("stream has no sample rate or channels");

        info.rate = codec->sample_rate;
        info.channels = codec->ch_layout.nb_channels;
        info.codec = decoder->name;
        const AVRational perSample{1, info.rate};
        if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0) {
            // With a time base of 1/44100, a duration of 442368 and a start time of 1105, the
            // length becomes 441263 frames.
            info.frames = av_rescale_q(stream->duration, timeBase, perSample);
            // Some containers count the codec's priming samples, which
            // decoding skips, into the duration and start the stream after them.
            if (stream->start_time != AV_NOPTS_VALUE && stream->start_time > 0)
                info.frames -= av_rescale_q(stream->start_time, timeBase, perSample);
            // A duration guessed from the bit rate is too rough to cut samples by, so endPts then
            // stays unset.
            if (format->duration_estimation_method != AVFMT_DURATION_FROM_BITRATE)
                endPts = stream->start_time != AV_NOPTS_VALUE
                             ? stream->start_time + stream->duration
                             : stream->duration;
        } else if (format->duration != AV_NOPTS_VALUE && format->duration > 0) {
            // The container's duration is in microseconds: 2500000 at 48000 Hz gives 120000
            // frames.
            info.frames = av_rescale(format->duration, info.rate, AV_TIME_BASE);
        }
        info.frames = std::max<std::int64_t>(0, info.frames);

        packet = av_packet_alloc();
        frame = av_frame_alloc();
        if (!packet || !frame) return fail("out of memory");
        outRate = info.rate;
        // Mono stays mono, and a 5.1 stream with 6 channels is mixed down to 2.
        outChannels = std::min(info.channels, 2);
        return setupResampler(codec->sample_rate, codec->sample_fmt, codec->ch_layout);
    }

    // Rebuilds the converter for the given input and the current outRate and outChannels, so those
    // two must be set first.
    std::string setupResampler(int inRate, int inFormat, const AVChannelLayout& layout) {
        swr_free(&resampler);
        AVChannelLayout inLayout{};
        // Some streams give only a channel count or an invalid layout. The default layout for that
        // count stands in, since mixing needs to know which channel is which.
        if (layout.order == AV_CHANNEL_ORDER_UNSPEC || av_channel_layout_check(&layout) == 0)
            av_channel_layout_default(&inLayout, layout.nb_channels);
        else
            av_channel_layout_copy(&inLayout, &layout);
        AVChannelLayout outLayout{};
        av_channel_layout_default(&outLayout, outChannels);
        int r = swr_alloc_set_opts2(&resampler, &outLayout, AV_SAMPLE_FMT_FLT, outRate, &inLayout,
                                    static_cast<AVSampleFormat>(inFormat), inRate, 0, nullptr);
        if (r >= 0) r = swr_init(resampler);
        av_channel_layout_uninit(&outLayout);
        av_channel_layout_uninit(&swrInLayout);
        swrInLayout = inLayout;  // takes ownership
        // Recorded even when setup failed, so takeFrame does not retry on each block of the same
        // format; the null resampler makes appendConverted drop those blocks instead.
        swrInRate = inRate;
        swrInFormat = inFormat;
        if (r < 0) {
            swr_free(&resampler);
            return fail("cannot convert samples (" + avError(r) + ")");
        }
        return {};
    }

    // Forgets everything decoded: after a seek or a format change.
    void resetDecoding() {
        // Flushing also takes the codec out of its drained state, so it accepts packets again
        // after the end was reached. The trim point, the expected source sample and the output
        // position are left alone; seek and rewind set them afterwards.
        avcodec_flush_buffers(codec);
        if (resampler) {
            // Closing and initialising again throws away samples held back inside the resampler
            // but keeps its configuration.
            swr_close(resampler);
            swr_init(resampler);
        }
        pending.clear();
        pendingOffset = 0;
        demuxEnded = false;
        ended = false;
    }

    std::size_t pendingFrames() const {
        return (pending.size() - pendingOffset) / static_cast<std::size_t>(outChannels);
    }

    // Converts a block and appends it to the pending floats. Null input with 0 samples drains what
    // the resampler still holds.
    void appendConverted(const std::uint8_t** input, int inputSamples) {
        if (!resampler) return;
        // The library's figure is an upper bound that includes samples buffered from earlier
        // calls, so output can exceed what this block alone would give.
        const int capacity = swr_get_out_samples(resampler, inputSamples) + 16;
        convertBuffer.resize(static_cast<std::size_t>(capacity) * outChannels);
        auto* out = reinterpret_cast<std::uint8_t*>(convertBuffer.data());
        const int produced = swr_convert(resampler, &out, capacity, input, inputSamples);
        if (produced <= 0) return;
        // The buffer restarts once all of it has been handed out, which keeps it from growing over
        // a long stream.
        if (pendingOffset > 0 && pendingOffset == pending.size()) {
            pending.clear();
            pendingOffset = 0;
        }
        pending.insert(pending.end(), convertBuffer.begin(),
                       convertBuffer.begin() + static_cast<std::ptrdiff_t>(produced) * outChannels);
    }

    // Turns the decoded block into pending output: it adapts the resampler to a changed format,
    // places the block on the source timeline, then cuts off what lies past the stream's end or
    // before the seek target.
    void takeFrame() {
        ++tBlocksDecoded;
        if (frame->sample_rate != swrInRate || frame->format != swrInFormat ||
            frame->ch_layout.nb_channels != swrInLayout.nb_channels) {
            if (!setupResampler(frame->sample_rate, frame->format, frame->ch_layout).empty()) {
                damaged = true;
                return;
            }
        }
        const std::int64_t pts = frame->best_effort_timestamp;
        if (!originKnown) {
            originKnown = true;
            timestampsUsable = pts != AV_NOPTS_VALUE;
            originPts = timestampsUsable ? pts : 0;
        }
        // A timestamp overrides the running count, so gaps and seeks are followed. With a 1/44100
        // time base and origin 1105, a timestamp of 2257 puts the block at sample 1152.
        std::int64_t start = nextSourceSample;
        if (timestampsUsable && pts != AV_NOPTS_VALUE)
            start = av_rescale_q(pts - originPts, timeBase, AVRational{1, frame->sample_rate});
        const int samples = frame->nb_samples;
        nextSourceSample = start + samples;
        int count = samples;
        if (timestampsUsable && endPts != AV_NOPTS_VALUE) {
            const std::int64_t end =
                av_rescale_q(endPts - originPts, timeBase, AVRational{1, frame->sample_rate});
            // A block of 1152 samples at 440000 with the end at 441000 keeps 1000; one wholly past
            // the end keeps none.
            count = static_cast<int>(std::clamp<std::int64_t>(end - start, 0, samples));
        }
        int skip = 0;
        // After a seek to sample 10000, a block covering 9216 to 10368 skips 784 samples and keeps
        // 368, while blocks ending at or before 10000 are dropped whole. The first block reaching
        // beyond the target clears the trim point, so later ones pass untouched.
        if (trimBefore >= 0) {
            if (start + samples <= trimBefore) return;
            skip = static_cast<int>(std::clamp<std::int64_t>(trimBefore - start, 0, count));
            trimBefore = -1;
        }
        if (count - skip <= 0) return;
        const auto format = static_cast<AVSampleFormat>(frame->format);
        const int bytesPerSample = av_get_bytes_per_sample(format);
        const int channels = frame->ch_layout.nb_channels;
        planes.assign(static_cast<std::size_t>(std::max(channels, 1)), nullptr);
        // Planar formats have one pointer per channel, interleaved ones a single pointer, so the
        // skip differs: 10 samples of 16-bit stereo are 20 bytes in each plane, or 40 bytes
        // interleaved.
        if (av_sample_fmt_is_planar(format)) {
            for (int c = 0; c < channels; ++c)
                planes[c] =
                    frame->extended_data[c] + static_cast<std::ptrdiff_t>(skip) * bytesPerSample;
        } else {
            planes[0] = frame->extended_data[0] +
                        static_cast<std::ptrdiff_t>(skip) * bytesPerSample * channels;
        }
        appendConverted(planes.data(), count - skip);
    }

    // Decodes one more block into `pending`. False once the stream is over.
    bool decodeMore() {
        // Asks the codec for a block first and feeds a packet only when it wants more input, since
        // one packet may yield several blocks or none. True can still leave nothing pending if
        // trimming dropped the block, so callers loop.
        while (!ended) {
            const int r = avcodec_receive_frame(codec, frame);
            if (r == 0) {
                takeFrame();
                av_frame_unref(frame);
                return true;
            }
            if (r == AVERROR(EAGAIN)) {
                feedPacket();
                continue;
            }
            // An error from the codec ends the stream here like a normal end, but marks it
            // damaged.
            if (r != AVERROR_EOF) damaged = true;
            // Decoder drained: let the resampler hand out what it holds back.
            appendConverted(nullptr, 0);
            ended = true;
            return pendingFrames() > 0;
        }
        return false;
    }

    void feedPacket() {
        if (demuxEnded) {
            // A null packet tells the codec to hand out the blocks it still holds and then report
            // the end.
            avcodec_send_packet(codec, nullptr);
            return;
        }
        const int r = av_read_frame(format, packet);
        if (r < 0) {
            // A read error counts as the end of input, so blocks already inside the codec are
            // still delivered.
            if (r != AVERROR_EOF) damaged = true;
            demuxEnded = true;
            avcodec_send_packet(codec, nullptr);
            return;
        }
        if (packet->stream_index == streamIndex) {
            const int s = avcodec_send_packet(codec, packet);
            // A rejected packet marks the stream damaged, but decoding goes on with the next one.
            if (s < 0 && s != AVERROR(EAGAIN)) damaged = true;
        }
        av_packet_unref(packet);
    }

    // Returns fewer frames than asked only when the stream is over. A null out discards the frames
    // but still advances the position, which seek relies on.
    std::int64_t read(float* out, std::int64_t frames) {
        std::int64_t written = 0;
        while (written < frames) {
            if (pendingFrames() == 0 && !decodeMore()) break;
            const auto n = std::min<std::int64_t>(frames - written,
                                                  static_cast<std::int64_t>(pendingFrames()));
            const auto floats = static_cast<std::size_t>(n) * outChannels;
            if (out)
                std::memcpy(out + written * outChannels, pending.data() + pendingOffset,
                            floats * sizeof(float));
            pendingOffset += floats;
            written += n;
        }
        position += written;
        return written;
    }

    bool seekContainer(std::int64_t sourceSample) {
        // With a time base of 1/1000, origin 25 and 44100 Hz, sample 88200 becomes timestamp 2025.
        // The backward flag lands at or before it, so the wanted sample is not jumped over.
        const std::int64_t ts =
            originPts + av_rescale_q(sourceSample, AVRational{1, info.rate}, timeBase);
        return av_seek_frame(format, streamIndex, ts, AVSEEK_FLAG_BACKWARD) >= 0;
    }

    bool rewind() {
        // Aim before the start so that codec priming packets are decoded again.
        if (!seekContainer(-static_cast<std::int64_t>(kSeekPrerollSeconds * info.rate))) {
            // Containers that cannot seek by time may still go back to their first byte.
            if (av_seek_frame(format, -1, 0, AVSEEK_FLAG_BYTE) < 0) return false;
        }
        resetDecoding();
        // Priming samples decoded again lie before sample 0 and are trimmed: a block of 1152
        // starting at -1105 loses its first 1105.
        trimBefore = 0;
        nextSourceSample = 0;
        position = 0;
        return true;
    }

    // The target is in output frames. The timestamp path only positions the stream, and the
    // decoding up to the target happens in the next read, so a target past the end also succeeds
    // and the read then returns 0.
    bool seek(std::int64_t target) {
        target = std::max<std::int64_t>(0, target);
        if (!originKnown) {
            // The first block tells where sample 0 lies on the stream's clock.
            decodeMore();
        }
        if (timestampsUsable) {
            // The preroll may reach before the first sample: then the seek lands
            // on the codec's priming packets, which warm the decoder up too.
            const std::int64_t sourceTarget = av_rescale(target, info.rate, outRate);
            // With output at 48000 Hz and a 44100 Hz source, target 48000 is source sample 44100,
            // and the container is asked for 39690.
            const std::int64_t preroll =
                sourceTarget - static_cast<std::int64_t>(kSeekPrerollSeconds * info.rate);
            if (seekContainer(preroll)) {
                resetDecoding();
                trimBefore = sourceTarget;
                nextSourceSample = std::max<std::int64_t>(0, preroll);
                position = target;
                return true;
            }
        }
        // No usable timestamps: decode from the start up to the target.
        if (!rewind()) return false;
        // Discards in pieces of up to 65536 frames. If the stream ends first, the position stays
        // at its end and the seek still succeeds.
        std::int64_t left = target;
        while (left > 0) {
            const std::int64_t n = read(nullptr, std::min<std::int64_t>(left, 65536));
            if (n == 0) break;
            left -= n;
        }
        return true;
    }
};

AudioDecoder::AudioDecoder(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here, where Impl is complete, as the unique_ptr needs to delete it.
AudioDecoder::~AudioDecoder() = default;

AudioResult<std::unique_ptr<AudioDecoder>> AudioDecoder::openFile(const std::string& path) {
    routeLibraryLog();
    auto impl = std::make_unique<Impl>();
    impl->name = path;
    if (int r = avformat_open_input(&impl->format, path.c_str(), nullptr, nullptr); r < 0)
        return AudioResult<std::unique_ptr<AudioDecoder>>::failure(
            impl->fail("cannot open (" + avError(r) + ")"));
    if (std::string error = impl->openStream(); !error.empty())
        return AudioResult<std::unique_ptr<AudioDecoder>>::failure(error);
    return std::unique_ptr<AudioDecoder>(new AudioDecoder(std::move(impl)));
}

AudioResult<std::unique_ptr<AudioDecoder>> AudioDecoder::openMemory(Bytes bytes, std::string name) {
    routeLibraryLog();
    auto impl = std::make_unique<Impl>();
    impl->name = std::move(name);
    if (!bytes || bytes->empty())
        return AudioResult<std::unique_ptr<AudioDecoder>>::failure(impl->fail("no data"));
    impl->memory.bytes = std::move(bytes);
    auto* buffer = static_cast<std::uint8_t*>(av_malloc(kIoBufferBytes));
    impl->io = avio_alloc_context(buffer, kIoBufferBytes, 0, &impl->memory, &MemoryReader::read,
                                  nullptr, &MemoryReader::seek);
    impl->format = avformat_alloc_context();
    if (!impl->io || !impl->format) {
        // Without an I/O context nothing owns the buffer yet; once there is one, the destructor
        // frees the buffer through it.
        if (!impl->io) av_free(buffer);
        return AudioResult<std::unique_ptr<AudioDecoder>>::failure(impl->fail("out of memory"));
    }
    impl->format->pb = impl->io;
    impl->format->flags |= AVFMT_FLAG_CUSTOM_IO;
    // On failure avformat_open_input frees the context (but not our I/O).
    if (int r = avformat_open_input(&impl->format, nullptr, nullptr, nullptr); r < 0)
        return AudioResult<std::unique_ptr<AudioDecoder>>::failure(
            impl->fail("cannot open (" + avError(r) + ")"));
    if (std::string error = impl->openStream(); !error.empty())
        return AudioResult<std::unique_ptr<AudioDecoder>>::failure(error);
    return std::unique_ptr<AudioDecoder>(new AudioDecoder(std::move(impl)));
}

const std::string& AudioDecoder::name() const {
    return impl_->name;
}
const AudioStreamInfo& AudioDecoder::info() const {
    return impl_->info;
}
int AudioDecoder::outputRate() const {
    return impl_->outRate;
}
int AudioDecoder::outputChannels() const {
    return impl_->outChannels;
}
std::int64_t AudioDecoder::position() const {
    return impl_->position;
}
bool AudioDecoder::atEnd() const {
    // Both parts are needed: the stream may have ended with frames still pending. After a read
    // that takes exactly the last frame this can stay false until another read finds nothing.
    return impl_->ended && impl_->pendingFrames() == 0;
}
bool AudioDecoder::damaged() const {
    // Covers only what has been decoded so far, and stays set across seeks.
    return impl_->damaged;
}

std::int64_t AudioDecoder::outputFrames() const {
    if (impl_->outRate == impl_->info.rate) return impl_->info.frames;
    // 441000 source frames at 44100 Hz become 480000 at 48000 Hz. It scales the announced length,
    // so the frames actually read may differ.
    return av_rescale_rnd(impl_->info.frames, impl_->outRate, impl_->info.rate, AV_ROUND_NEAR_INF);
}

void AudioDecoder::setOutputFormat(int rate, int channels) {
    Impl& d = *impl_;
    d.outRate = rate > 0 ? rate : d.info.rate;
    d.outChannels = std::clamp(channels, 1, 2);
    if (std::string error =
            d.setupResampler(d.codec->sample_rate, d.codec->sample_fmt, d.codec->ch_layout);
        !error.empty()) {
        log::warn("{}", error);
        d.damaged = true;
    }
    // Pending samples and the position still belong to the old format, so reading starts over at
    // frame 0.
    d.rewind();
}

std::int64_t AudioDecoder::read(float* out, std::int64_t frames) {
    if (frames <= 0) return 0;
    return impl_->read(out, frames);
}

bool AudioDecoder::seek(std::int64_t frame) {
    return impl_->seek(frame);
}

std::uint64_t AudioDecoder::blocksDecodedOnThisThread() {
    return tBlocksDecoded;
}

}  // namespace qv
