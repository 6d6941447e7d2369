/*
 * Decodes a video on a worker thread and hands finished RGBA pictures to the frame thread through
 * a short queue. open() prepares the demuxer, decoder and scaler before it starts the worker,
 * which then loops in run(), decodeOne() and push(). The frame thread takes pictures out with
 * show() and redirects the worker with seek(). Both sides meet only at the queue and a few flags
 * under one mutex, and a condition variable wakes the worker when it has room, a seek or a stop to
 * act on.
 */
#include "platform/video/video_frames.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/render/texture.h"

namespace qv {

namespace {

// Pictures decoded ahead of the clock: enough to ride out a slow frame.
constexpr std::size_t kQueueDepth = 6;

struct Picture {
    double time = 0;  // s from the start of the video
    std::vector<std::uint8_t> rgba;
};

// These deleters let unique_ptr own FFmpeg objects. Most of the free functions take the address of
// a pointer and null it, so they get the address of the deleter's own parameter.
struct FormatCloser {
    void operator()(AVFormatContext* f) const { avformat_close_input(&f); }
};
struct CodecCloser {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct ScaleCloser {
    void operator()(SwsContext* s) const { sws_freeContext(s); }
};
struct FrameCloser {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketCloser {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};

}  // namespace

struct VideoFrames::Impl {
    std::unique_ptr<AVFormatContext, FormatCloser> format;
    std::unique_ptr<AVCodecContext, CodecCloser> codec;
    std::unique_ptr<SwsContext, ScaleCloser> scale;
    int stream = -1;
    double timeBase = 0;  // s per pts step
    int width = 0, height = 0;

    // Guards queue, stop, decodedAll and seekTo. The worker alone waits on `changed`; the frame
    // thread notifies it after a stop, a seek or a freed queue slot.
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Picture> queue;
    bool stop = false;
    bool decodedAll = false;
    double seekTo = -1;  // s; negative: none asked
    std::thread worker;

    void run();
    bool decodeOne(AVPacket* packet, AVFrame* frame);
    void push(const AVFrame* frame);
};

void VideoFrames::Impl::push(const AVFrame* frame) {
    Picture picture;
    // A picture without a timestamp gets time 0, so it is due at once.
    const auto pts =
        frame->best_effort_timestamp != AV_NOPTS_VALUE ? frame->best_effort_timestamp : 0;
    picture.time = static_cast<double>(pts) * timeBase;
    picture.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    std::uint8_t* planes[1] = {picture.rgba.data()};
    const int strides[1] = {width * 4};
    sws_scale(scale.get(), frame->data, frame->linesize, 0, frame->height, planes, strides);
    // Scaling is done before the lock is taken, so show() never waits for it.
    std::unique_lock lock(mutex);
    // A full queue holds the worker here until show() takes a picture. Stop and seek must also end
    // the wait, or the destructor's join and a seek on a full queue would hang.
    changed.wait(lock, [&] { return stop || seekTo >= 0 || queue.size() < kQueueDepth; });
    // A picture decoded before a pending seek belongs to the old position and is dropped.
    if (stop || seekTo >= 0) return;
    queue.push_back(std::move(picture));
}

// Reads packets until one picture comes out (true) or the file ends (false).
bool VideoFrames::Impl::decodeOne(AVPacket* packet, AVFrame* frame) {
    while (true) {
        // Asked before reading on, because one packet can leave several pictures in the decoder.
        // This also empties it, call by call, after the end of the file.
        if (avcodec_receive_frame(codec.get(), frame) == 0) {
            push(frame);
            av_frame_unref(frame);
            return true;
        }
        const int r = av_read_frame(format.get(), packet);
        if (r < 0) {
            // Decoders hold pictures back for reordering; the null packet makes them give up the
            // rest. False is returned only when none is left.
            avcodec_send_packet(codec.get(), nullptr);  // drain
            if (avcodec_receive_frame(codec.get(), frame) == 0) {
                push(frame);
                av_frame_unref(frame);
                return true;
            }
            return false;
        }
        // Packets of other streams, such as sound, are read and thrown away.
        if (packet->stream_index == stream) avcodec_send_packet(codec.get(), packet);
        av_packet_unref(packet);
    }
}

void VideoFrames::Impl::run() {
    std::unique_ptr<AVPacket, PacketCloser> packet(av_packet_alloc());
    std::unique_ptr<AVFrame, FrameCloser> frame(av_frame_alloc());
    while (true) {
        {
            std::unique_lock lock(mutex);
            // After the last picture the worker sleeps here rather than ending, so a later seek
            // can start it again.
            changed.wait(lock, [&] { return stop || seekTo >= 0 || !decodedAll; });
            if (stop) return;
            if (seekTo >= 0) {
                // The seek wants stream units: with a time base of 0.001 s, 2.5 s becomes 2500.
                // Seeking backward lands on a key frame at or before the target, so earlier
                // pictures may come out first; show() skips past those already overtaken.
                const auto target = static_cast<std::int64_t>(seekTo / timeBase);
                av_seek_frame(format.get(), stream, target, AVSEEK_FLAG_BACKWARD);
                // Without the flush the decoder would go on from reference pictures of the old
                // position.
                avcodec_flush_buffers(codec.get());
                queue.clear();
                // Cleared under the same lock as the seek itself, so a request made meanwhile
                // waits and is not overwritten.
                seekTo = -1;
                decodedAll = false;
            }
        }
        if (!decodeOne(packet.get(), frame.get())) {
            std::lock_guard lock(mutex);
            decodedAll = true;
        }
    }
}

AudioResult<std::unique_ptr<VideoFrames>> VideoFrames::open(const std::string& path, int maxWidth) {
    using Result = AudioResult<std::unique_ptr<VideoFrames>>;
    auto impl = std::make_unique<Impl>();
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, path.c_str(), nullptr, nullptr) < 0) {
        return Result::failure(path + ": not a video file");
    }
    // Owned from here on, so each failure return below closes the file.
    impl->format.reset(format);
    if (avformat_find_stream_info(format, nullptr) < 0)
        return Result::failure(path + ": unreadable");
    const AVCodec* decoder = nullptr;
    impl->stream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (impl->stream < 0 || decoder == nullptr) return Result::failure(path + ": has no picture");
    AVStream* stream = format->streams[impl->stream];
    impl->timeBase = av_q2d(stream->time_base);
    impl->codec.reset(avcodec_alloc_context3(decoder));
    if (!impl->codec || avcodec_parameters_to_context(impl->codec.get(), stream->codecpar) < 0 ||
        avcodec_open2(impl->codec.get(), decoder, nullptr) < 0) {
        return Result::failure(path + ": the picture cannot be decoded");
    }
    const int sourceW = impl->codec->width, sourceH = impl->codec->height;
    if (sourceW <= 0 || sourceH <= 0) return Result::failure(path + ": has no picture size");
    // Only ever scaled down: 1920x1080 with a maxWidth of 640 becomes 640x360, while a source 320
    // wide stays at 320. The height is kept at 1 or more for very flat pictures.
    impl->width = std::min(sourceW, maxWidth);
    impl->height = std::max(1, sourceH * impl->width / sourceW);
    impl->scale.reset(sws_getContext(sourceW, sourceH, impl->codec->pix_fmt, impl->width,
                                     impl->height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr,
                                     nullptr));
    if (!impl->scale) return Result::failure(path + ": the picture cannot be scaled");
    // The Impl stays at the same heap address when its unique_ptr moves into VideoFrames, so the
    // worker's pointer remains valid.
    auto* raw = impl.get();
    impl->worker = std::thread([raw] { raw->run(); });
    return Result(std::unique_ptr<VideoFrames>(new VideoFrames(std::move(impl))));
}

VideoFrames::VideoFrames(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// The worker must be joined before impl_ is freed, since it uses the Impl until run() returns.
VideoFrames::~VideoFrames() {
    {
        std::lock_guard lock(impl_->mutex);
        impl_->stop = true;
    }
    impl_->changed.notify_all();
    impl_->worker.join();
}

int VideoFrames::width() const {
    return impl_->width;
}
int VideoFrames::height() const {
    return impl_->height;
}

double VideoFrames::duration() const {
    const auto d = impl_->format->duration;
    // FFmpeg counts this in millionths of a second: 12500000 is 12.5 s. An unknown duration is
    // negative and gives 0.
    return d > 0 ? static_cast<double>(d) / AV_TIME_BASE : 0.0;
}

void VideoFrames::seek(double seconds) {
    {
        std::lock_guard lock(impl_->mutex);
        // Clamped because a negative seekTo means that no seek is pending.
        impl_->seekTo = std::max(0.0, seconds);
        impl_->queue.clear();
    }
    impl_->changed.notify_all();
}

double VideoFrames::show(double clock, Texture& texture) {
    Picture due;
    bool found = false;
    {
        std::lock_guard lock(impl_->mutex);
        // Takes out every picture already due and keeps the last: at clock 1.0, with 0.92, 0.96,
        // 1.0 and 1.04 queued, 1.0 is shown and 1.04 stays.
        while (!impl_->queue.empty() && impl_->queue.front().time <= clock) {
            due = std::move(impl_->queue.front());
            impl_->queue.pop_front();
            found = true;
        }
    }
    if (!found) return -1;
    impl_->changed.notify_all();
    // The texture must have the decoded size before a buffer of that size is moved in.
    if (texture.width() != impl_->width || texture.height() != impl_->height) {
        texture.resize(impl_->width, impl_->height);
    }
    texture.pixels() = std::move(due.rgba);
    texture.touch();
    return due.time;
}

bool VideoFrames::ended() const {
    std::lock_guard lock(impl_->mutex);
    // Right after a seek from the end, decodedAll is still set and the queue is empty; the pending
    // seekTo keeps this from reporting an end.
    return impl_->decodedAll && impl_->queue.empty() && impl_->seekTo < 0;
}

}  // namespace qv
