#pragma once
// The talk between a video level and its video page: the script calls the level
// makes, the page messages it answers, the video clock the level follows, and the
// loading view with its 45 s time-out and failure counts. The page and the level
// are reached through `Host`, so this runs the same over the game's own video
// player and in tests.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qv::game {

// The video id of a song link: from three characters after its first "?" up to the
// first "&" or else the first "@". Empty when the result is not a valid id.
std::string videoIdOfLink(std::string_view link);
// The start offset in seconds: the number after the first "@", else 0.
float startTimeOfLink(std::string_view link);
// The player page's quality name for the setting 1..6 ("small" .. "highres").
std::string videoQualityName(int quality);

class VideoLevelPage {
  public:
    struct Host {
        std::function<void(const std::string&)> runScript;
        std::function<void(bool)> showWebView;
        // The loading view: shown (loading or failed) or hidden.
        std::function<void(bool shown, bool failed)> showLoadingView;
        std::function<bool()> levelPlaying;  // a run is in progress
        std::function<bool()> levelStarted;  // the run has begun once
        std::function<bool()> levelEnded;
        std::function<bool()> pauseWindowOpen;
        std::function<bool()> preLevelOpen;
        std::function<void()> pauseLevel;      // the level's pause
        std::function<void()> resumeLevelNow;  // the level's resume without countdown
        std::function<void(float videoFirstTime)>
            startLevel;  // "LevelStart", pre-level window closed
        std::function<void()> showPreLevel;
        std::function<void(const std::string& event, const std::string& sid)> analytics;
    };

    static constexpr float kTimeOut = 45.0f;    // s without "loadOver" until the failure view
    static constexpr float kReadyDelay = 2.0f;  // s from the first "play" to the pre-level window

    VideoLevelPage(Host host, std::string songId, std::string link);

    const std::string& videoId() const { return videoId_; }
    float startTime() const { return startTime_; }
    float myTime() const { return myTime_; }
    bool loadReady() const { return loadReady_; }
    bool isVideoPlay() const { return isVideoPlay_; }
    bool loadingShown() const { return loadingShown_; }
    int badNetTimes() const { return badNetTimes_; }

    // Opening: the loading view with its time-out.
    void open();
    void LoadVideo();
    void OnPageMessageReceived(std::string_view message);
    // Frame step: the time-out, the ready step's wait and the video clock
    // (unscaled seconds).
    void step(float dt);

    void ClickPlayed();  // the pre-level window's Play
    void StartPlay(float t);
    void PauseVideo();
    void Resume();
    void HidePage();
    void ShowWebView();
    void FadeOutV();
    void PlayGame();
    void HideLoading();
    void Retry();
    // Closing: the failures during play, for the analytics.
    void close();

  private:
    void DoGamePlay();
    void showLoading(bool shown);
    void countFailure();
    void webStartPlay(float t);
    void webPausePlay();

    Host host_;
    std::string songId_;
    std::string videoId_;
    float startTime_ = 0;
    float myTime_ = 0;
    bool loadReady_ = false;
    bool ClickPlay_ = false;
    bool isVideoPlay_ = false;
    bool isStart_ = true;
    bool isInRunning_ = false;
    bool isReady_ = false;
    bool readyStepRunning_ = false;
    float readyWait_ = 0;
    std::optional<float> timeOutLeft_;  // s, while the time-out runs
    bool loadingShown_ = false;
    int badNetTimes_ = 0;
    int badNetTimesLevel_ = 0;
    int badNetTimesGameBegin_ = 0;
};

}  // namespace qv::game
