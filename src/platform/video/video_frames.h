#pragma once
// The pictures of a video file, decoded on a worker thread a few frames ahead and
// shown into a texture by the frame thread as the video clock passes them.

#include <memory>
#include <string>

#include "platform/audio/audio_result.h"

namespace qv {

class Texture;

class VideoFrames {
  public:
    // Opens the first video stream of `path`; pictures are scaled to at most
    // `maxWidth` pixels wide, keeping their aspect.
    static AudioResult<std::unique_ptr<VideoFrames>> open(const std::string& path,
                                                          int maxWidth = 640);
    ~VideoFrames();  // stops and joins the worker
    VideoFrames(const VideoFrames&) = delete;
    VideoFrames& operator=(const VideoFrames&) = delete;

    int width() const;
    int height() const;
    double duration() const;  // s, as the container tells it

    // Starts decoding again from `seconds`.
    void seek(double seconds);
    // Puts the latest picture due at `clock` (s) into `texture` (resized to fit)
    // and returns its time, or a negative number when no new picture was due.
    double show(double clock, Texture& texture);
    // The worker has decoded the last picture and every picture has been shown.
    bool ended() const;

  private:
    struct Impl;
    explicit VideoFrames(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace qv
