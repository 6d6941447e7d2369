/*
 * Encodes stereo float audio into an Ogg Vorbis or a float WAV file through FFmpeg. Both public
 * writers only choose an encoder and a container; writeEncoded does the work for both. It sets up
 * muxer and encoder, writes the header, feeds the samples block by block while draining finished
 * packets, flushes, and writes the trailer. The data goes to a temporary name that is renamed at
 * the end, so the final path is not touched before the file is complete. Failures leave as
 * ScoreError, and the Encoder object releases the FFmpeg state as the stack unwinds.
 */
#include "score/ogg_writer.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
}

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "score/score.h"

namespace qv::score {
namespace {

std::string avError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// Owns the encoder's and the muxer's state; frees it on every way out.
struct Encoder {
    // These start as null because the destructor may run after any step of the setup, with only
    // some of them made.
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    // Belongs to format and is freed with it, so the destructor leaves it alone.
    AVStream* stream = nullptr;
    std::string path;

    ~Encoder() {
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&codec);
        if (format) {
            // Freeing the format context does not close its file, so that comes first. After a
            // normal finish pb is already null.
            if (format->pb) avio_closep(&format->pb);
            avformat_free_context(format);
        }
    }

    // Names the final path, not the temporary one. The message is built before the throw, while
    // the encoder state still exists.
    [[noreturn]] void fail(const std::string& what, int code) const {
        throw ScoreError(fmt::format("{}: {} ({})", path, what, avError(code)));
    }

    // Hands every packet the encoder has ready to the muxer.
    void drain() {
        for (;;) {
            const int r = avcodec_receive_packet(codec, packet);
            // EAGAIN means the encoder wants more input, EOF that it has been flushed and is
            // empty; both simply end this round.
            if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return;
            if (r < 0) fail("encoding failed", r);
            // Encoder times count samples, while the muxer may have picked another unit for the
            // stream when the header was written.
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            // The muxer takes over the packet's data and leaves the packet blank, so it can be
            // used again without an unref.
            if (const int w = av_interleaved_write_frame(format, packet); w < 0)
                fail("cannot write", w);
        }
    }
};

// Encodes with `codec` into a `container` file; quality < 0 leaves the
// codec's own setting.
void writeEncoded(const StereoPcm& pcm, const std::string& path, const char* container,
                  const AVCodec* codec, bool experimental, double quality) {
    const std::string temp = path + ".part";
    Encoder enc;
    enc.path = path;
    // The container is named explicitly because the ".part" ending tells FFmpeg nothing about the
    // format.
    if (int r = avformat_alloc_output_context2(&enc.format, nullptr, container, temp.c_str());
        r < 0)
        enc.fail("cannot make the file", r);
    // No library versions in the file: the same song builds to the same bytes.
    enc.format->flags |= AVFMT_FLAG_BITEXACT;
    enc.stream = avformat_new_stream(enc.format, nullptr);
    enc.codec = avcodec_alloc_context3(codec);
    if (!enc.stream || !enc.codec) throw ScoreError(path + ": out of memory");
    enc.codec->sample_rate = pcm.rate;
    av_channel_layout_default(&enc.codec->ch_layout, 2);
    // Takes the encoder's first listed format; the check further down turns away what the copy
    // loop cannot fill.
    enc.codec->sample_fmt = codec->sample_fmts ? codec->sample_fmts[0] : AV_SAMPLE_FMT_FLTP;
    enc.codec->time_base = AVRational{1, pcm.rate};
    enc.codec->flags |= AV_CODEC_FLAG_BITEXACT;
    if (quality >= 0) {
        enc.codec->flags |= AV_CODEC_FLAG_QSCALE;
        // FFmpeg expects the quality in lambda units, 118 to a step: 5.0 becomes 590.
        enc.codec->global_quality = static_cast<int>(quality * FF_QP2LAMBDA);
    }
    if (experimental) enc.codec->strict_std_compliance = FF_COMPLIANCE_EXPERIMENTAL;
    // Some containers keep the codec's setup data in their own header. The encoder has to know
    // this before it is opened.
    if (enc.format->oformat->flags & AVFMT_GLOBALHEADER)
        enc.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (enc.codec->sample_fmt != AV_SAMPLE_FMT_FLTP && enc.codec->sample_fmt != AV_SAMPLE_FMT_FLT)
        throw ScoreError(path + ": the encoder wants a sample format we do not make");
    if (int r = avcodec_open2(enc.codec, codec, nullptr); r < 0)
        enc.fail("cannot open the encoder", r);
    // Only after opening are the setup data and the frame size known, so the stream's parameters
    // are copied here and not earlier.
    if (int r = avcodec_parameters_from_context(enc.stream->codecpar, enc.codec); r < 0)
        enc.fail("bad encoder parameters", r);
    // Just a wish: avformat_write_header may replace it, which is why drain rescales.
    enc.stream->time_base = enc.codec->time_base;
    if (int r = avio_open(&enc.format->pb, temp.c_str(), AVIO_FLAG_WRITE); r < 0)
        enc.fail("cannot create", r);
    if (int r = avformat_write_header(enc.format, nullptr); r < 0)
        enc.fail("cannot write the header", r);

    const bool variable = (codec->capabilities & AV_CODEC_CAP_VARIABLE_FRAME_SIZE) != 0;
    // An encoder with a fixed frame size must get exactly that many samples in each frame but the
    // last. Those without one, such as PCM, get blocks of 1024.
    const int block = enc.codec->frame_size > 0 && !variable ? enc.codec->frame_size : 1024;
    enc.frame = av_frame_alloc();
    enc.packet = av_packet_alloc();
    if (!enc.frame || !enc.packet) throw ScoreError(path + ": out of memory");
    enc.frame->format = enc.codec->sample_fmt;
    enc.frame->sample_rate = pcm.rate;
    // The buffer allocated below is sized from this, so it has to be the full block, not a shorter
    // one.
    enc.frame->nb_samples = block;
    av_channel_layout_copy(&enc.frame->ch_layout, &enc.codec->ch_layout);
    if (int r = av_frame_get_buffer(enc.frame, 0); r < 0) enc.fail("out of memory", r);

    const bool planar = enc.codec->sample_fmt == AV_SAMPLE_FMT_FLTP;
    for (std::int64_t at = 0; at < pcm.frames(); at += block) {
        // 2500 frames in blocks of 1024 go out as 1024, 1024 and 452.
        const int n = static_cast<int>(std::min<std::int64_t>(block, pcm.frames() - at));
        // The encoder may still hold the buffer of the previous frame; this then switches to a
        // fresh one. The data pointers can change, so they are read again in each round.
        if (int r = av_frame_make_writable(enc.frame); r < 0) enc.fail("out of memory", r);
        enc.frame->nb_samples = n;
        const float* in = pcm.samples.data() + 2 * at;
        if (planar) {
            auto* l = reinterpret_cast<float*>(enc.frame->data[0]);
            auto* r = reinterpret_cast<float*>(enc.frame->data[1]);
            for (int i = 0; i < n; ++i) {
                l[i] = in[2 * i];
                r[i] = in[2 * i + 1];
            }
        } else {
            std::copy(in, in + 2 * n, reinterpret_cast<float*>(enc.frame->data[0]));
        }
        // The time base is one sample, so the position in frames is the timestamp.
        enc.frame->pts = at;
        if (int r = avcodec_send_frame(enc.codec, enc.frame); r < 0) enc.fail("encoding failed", r);
        enc.drain();
    }
    // A null frame tells the encoder that the input is over. It then gives up the packets it held
    // back, and they must reach the muxer before the trailer.
    if (int r = avcodec_send_frame(enc.codec, nullptr); r < 0) enc.fail("encoding failed", r);
    enc.drain();
    if (int r = av_write_trailer(enc.format); r < 0) enc.fail("cannot finish", r);
    // Closing writes out what is still buffered, so it comes before the rename. It also nulls pb,
    // which keeps the destructor from closing it twice.
    avio_closep(&enc.format->pb);

    std::error_code error;
    std::filesystem::rename(temp, path, error);
    if (error)
        throw ScoreError(fmt::format("{}: cannot rename into place: {}", path, error.message()));
}

}  // namespace

void writeOggVorbis(const StereoPcm& pcm, const std::string& path, double quality) {
    const AVCodec* codec = avcodec_find_encoder_by_name("libvorbis");
    // FFmpeg's own Vorbis encoder is marked experimental and refuses to open unless that is
    // allowed, so this flag is passed on.
    const bool native = codec == nullptr;
    if (native) codec = avcodec_find_encoder(AV_CODEC_ID_VORBIS);
    if (!codec) throw ScoreError(path + ": no Vorbis encoder in this FFmpeg");
    writeEncoded(pcm, path, "ogg", codec, native, quality);
}

void writeWave(const StereoPcm& pcm, const std::string& path) {
    // Samples stay 32-bit floats, so values beyond 1.0 are kept and not clipped.
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_PCM_F32LE);
    if (!codec) throw ScoreError(path + ": no PCM encoder in this FFmpeg");
    writeEncoded(pcm, path, "wav", codec, false, -1.0);
}

}  // namespace qv::score
