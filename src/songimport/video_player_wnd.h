#pragma once
// The window of a video level. It plays the song's video in "rect" over the
// upper part of the road, with the video's sound through the mixer, and keeps
// the video clock (`myTime`) that the level follows as its song clock. The
// talk with the video page and the loading view with its time-out are
// VideoLevelPage's; this window wires them to the player, the level and its
// windows, and steps them every frame (unscaled time).
//
// The video is the copy the import kept in the data folder (one the downloader
// program fetched; fetched again by it when gone) or else comes from the
// `video_media_url` template; its sound
// is the track the import decoded into the data folder, played in step with the
// picture: while the sound plays, the video clock is the sound's clock.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/clip_load.h"
#include "platform/scene/component_ref.h"
#include "platform/scene/object_id.h"
#include "platform/scene/timers.h"
#include "ui/level_video.h"
#include "ui/window.h"

namespace qv {
class AudioSource;
class Texture;
class VideoPage;
}  // namespace qv

namespace qv::game {

class VideoLevelPage;

class VideoPlayerWnd : public Window<VideoPlayerWnd>, public LevelVideoWindow {
  public:
    // Largest gap between the game clock and the video's seen in this level,
    // counted once the level has run a second past each start or resume.
    struct ClockDrift {
        double worst = 0;  // s
        int frames = 0;    // frames measured
    };

    ~VideoPlayerWnd() override;

    // The pre-level window's Play: the video starts again from its start.
    void ClickPlayed();
    // Shows the window and the video, and plays it from `t` s after its start.
    void StartPlay(float t) override;
    void PauseVideo();
    void Resume() override;
    // Hides and pauses the video, so no video covers a dialog.
    void HidePage() override;
    void ShowWebView() override;
    void FadeOutV() override;
    void PlayGame();
    // The local y of the bottom edge of "rect" (canvas units).
    float GetVideoBotHeight() const override;
    Object* VideoObject() const override { return WndObject(); }
    // The debug readouts: the level's passed time against the video clock.
    void ViewTime(float passedTime) override;

    // The video clock of the level in s: the video's time minus its start offset.
    float myTime() const override;
    bool isVideoPlay() const;
    bool pageShown() const { return pageShown_; }
    const ClockDrift& clockDrift() const { return drift_; }
    // The page's time in s of video (tests and the driver).
    double videoTime() const;

  protected:
    bool OnOpen() override;
    bool OnClose() override;
    bool OnHide() override;

  private:
    friend class Window<VideoPlayerWnd>;
    VideoPlayerWnd();

    void bindChildren();
    // Starts fetching a video that is neither kept nor served; false when the
    // video is at hand or cannot be fetched.
    bool fetchMissingVideo();
    void showLoadingView(bool shown, bool failed);
    void setShown(ObjectId id, bool on) const;
    void step();
    void deliverMessages();
    void syncSound();
    void showPicture();
    void measureDrift();
    void Cancel();

    std::unique_ptr<VideoPage> page_;
    std::unique_ptr<VideoLevelPage> level_;
    std::vector<std::string> pending_;  // page messages not yet delivered
    ObjectId rect_, picture_, loadingMask_, bg_, loading_, loadingFailed_, text_, btnCancel_,
        btnRetry_, timeText_, myTimeText_;
    Ref<AudioSource> sound_;
    ClipLoad soundLoad_;
    std::shared_ptr<Texture> shownTexture_;
    int shownWidth_ = 0, shownHeight_ = 0;
    TimerHandle stepping_;
    bool pageShown_ = false;
    bool closed_ = false;
    double settledFrom_ = -1;  // game s from which the clocks are compared; negative: not running
    ClockDrift drift_;
};

}  // namespace qv::game
