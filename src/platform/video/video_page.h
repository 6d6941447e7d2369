#pragma once
// A native video page: it plays a video file into a texture and speaks in script
// calls and page messages, the way a web player page would. Script calls:
//   loadVideo('ID',START,N)  open the video of ID (through the resolver) at START s
//   StartPlayVideo(T)        play from T s          PauseVideo()  pause
//   playVideo()              go on playing          FadeOutV()    fade out and stop
//   GetVideoTime()           report the time        CloseCyc()    stop reporting
// Messages: "loadOver" once the video opened, "play" and "pause" as playing
// starts and stops (also while pictures lag behind: buffering), "CurTime?T"
// every quarter second and on each change, "CurState?1" while playing.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/render/texture.h"
#include "platform/video/video_frames.h"

namespace qv {

class VideoPage {
  public:
    using Resolver = std::function<std::string(const std::string& id)>;  // id -> file, "" if none
    using MessageFn = std::function<void(const std::string&)>;
    // The time in s of the sound that plays with the video, or nothing while it
    // is silent: the clock follows it, so picture and sound stay together.
    using ClockFn = std::function<std::optional<double>()>;

    VideoPage(Resolver resolver, MessageFn onMessage);

    // Runs one script call; false when it is not one of the calls above.
    bool run(std::string_view script);
    // Advances the clock by `dt` s and shows the picture due.
    void step(double dt);

    void setClock(ClockFn clock) { soundClock_ = std::move(clock); }

    double time() const { return clock_; }
    bool playing() const { return playing_; }
    // The clock runs: playing, not waiting for pictures.
    bool advancing() const { return frames_ && playing_ && !buffering_; }
    float opacity() const { return opacity_; }
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    const std::string& error() const { return error_; }

  private:
    void load(const std::string& id, double start);
    void setPlaying(bool playing);
    void report();

    Resolver resolver_;
    MessageFn onMessage_;
    ClockFn soundClock_;
    std::unique_ptr<VideoFrames> frames_;
    std::shared_ptr<Texture> texture_ = std::make_shared<Texture>(1, 1);
    double clock_ = 0;        // s of video
    double lastPicture_ = 0;  // s, time of the picture on show
    double sinceReport_ = 0;  // s
    bool playing_ = false;
    bool buffering_ = false;
    bool reporting_ = true;
    bool fading_ = false;
    float opacity_ = 1;
    std::string error_;
};

}  // namespace qv
