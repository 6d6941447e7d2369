/*
 * Turns the video page's text messages into level actions and the level's wishes into script calls
 * for the page, with all outside effects going through Host. A start takes two "play" messages:
 * the first pauses the video and, after the ready wait, opens the pre-level window; once
 * ClickPlayed has run, the next one starts the level. Later "pause" and "play" messages pause and
 * resume that run. The time-out and the ready wait only advance through step, which has to be
 * called every frame.
 */
#include "songimport/video/video_level_page.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <utility>

#include "songimport/video/download_video_class.h"

namespace qv::game {

namespace {

// The whole text has to be a number: "12.5" gives 12.5, while "12.5s" and an empty text give 0.
float parseNumber(std::string_view text) {
    float value = 0;
    const auto* end = text.data() + text.size();
    if (std::from_chars(text.data(), end, value).ptr != end) return 0;
    return value;
}

// A message is "name" or "name?value".
std::pair<std::string_view, std::string_view> splitMessage(std::string_view message) {
    const auto q = message.find('?');
    if (q == std::string_view::npos) return {message, {}};
    // "CurTime?12.5" gives "CurTime" and "12.5". Both are views into the message and live only as
    // long as it does.
    return {message.substr(0, q), message.substr(q + 1)};
}

}  // namespace

std::string videoIdOfLink(std::string_view link) {
    const auto q = link.find('?');
    if (q == std::string_view::npos || q + 3 > link.size()) return {};
    // For "?v=abc&x=1@30" this skips "?v=", and the '&' ends the id, leaving "abc" to be checked;
    // without an '&' the '@' ends it.
    auto rest = link.substr(q + 3);
    auto end = rest.find('&');
    if (end == std::string_view::npos) end = rest.find('@');
    std::string id(rest.substr(0, end));
    return isValidVideoId(id) ? id : std::string();
}

float startTimeOfLink(std::string_view link) {
    const auto at = link.find('@');
    return at == std::string_view::npos ? 0.0f : parseNumber(link.substr(at + 1));
}

std::string videoQualityName(int quality) {
    static constexpr std::array<const char*, 6> kNames = {"small", "medium", "large",
                                                          "hd720", "hd1080", "highres"};
    // The setting counts from 1, so 5 reads index 4, "hd1080"; 0 or 7 falls back to "medium".
    return quality >= 1 && quality <= 6 ? kNames[static_cast<std::size_t>(quality - 1)] : "medium";
}

VideoLevelPage::VideoLevelPage(Host host, std::string songId, std::string link)
    : host_(std::move(host)),
      songId_(std::move(songId)),
      videoId_(videoIdOfLink(link)),
      startTime_(startTimeOfLink(link)) {}

void VideoLevelPage::open() {
    host_.showWebView(false);
    isVideoPlay_ = false;
    ClickPlay_ = false;
    badNetTimes_ = badNetTimesLevel_ = badNetTimesGameBegin_ = 0;
    showLoading(true);
}

void VideoLevelPage::LoadVideo() {
    if (videoId_.empty()) return;  // an unsafe id never reaches the page
    host_.runScript(fmt::format("loadVideo('{}',{},{})", videoId_, startTime_, 5));
}

void VideoLevelPage::webStartPlay(float t) {
    // Cleared first so that a "pause" the page sends while it jumps does not pause the level;
    // DoGamePlay sets it again on the next "play".
    isInRunning_ = false;
    host_.runScript(fmt::format("StartPlayVideo({})", t));
}

void VideoLevelPage::webPausePlay() {
    host_.showWebView(false);
    host_.runScript("PauseVideo()");
}

void VideoLevelPage::OnPageMessageReceived(std::string_view message) {
    const auto [name, value] = splitMessage(message);
    if (name == "loadOver") {
        loadReady_ = true;
        webStartPlay(startTime_);
        myTime_ = 0;
        host_.showWebView(true);
    } else if (name == "play") {
        DoGamePlay();
    } else if (name == "pause") {
        isVideoPlay_ = false;
        if (isInRunning_) {
            host_.pauseLevel();
            isInRunning_ = false;
            // With no pause window open, the loading view and a new time-out cover the stop until
            // a "play" leads to PlayGame.
            if (!host_.pauseWindowOpen()) showLoading(true);
        }
    } else if (name == "CurTime") {
        // The page counts from the beginning of the video: "CurTime?12.5" with a start offset of
        // 10 sets 2.5.
        myTime_ = parseNumber(value) - startTime_;
    } else if (name == "CurState") {
        // A second way into DoGamePlay, for a page that reports state 1 while the level is not
        // playing. The other conditions keep it from starting a run before Play was clicked or
        // after the end.
        if (value == "1" && !host_.levelPlaying() && !host_.levelEnded() && ClickPlay_ &&
            !host_.preLevelOpen()) {
            DoGamePlay();
        }
    }
}

void VideoLevelPage::DoGamePlay() {
    if (!isReady_) {
        if (readyStepRunning_) return;
        // The ready step: the video waits paused behind the pre-level window. It
        // ends the loading time-out, so a healthy level reports no failure.
        readyStepRunning_ = true;
        timeOutLeft_.reset();
        webPausePlay();
        readyWait_ = kReadyDelay;
        return;
    }
    if (!ClickPlay_) return;
    isVideoPlay_ = true;
    // The level is started once per object; each later "play" can only resume it.
    if (isStart_) {
        isStart_ = false;
        host_.startLevel(myTime_);
    } else if (host_.levelStarted()) {
        PlayGame();
    }
    isInRunning_ = true;
}

void VideoLevelPage::step(float dt) {
    if (timeOutLeft_) {
        *timeOutLeft_ -= dt;
        // showLoading(false) also clears the time-out, so one expiry counts as one failure.
        if (*timeOutLeft_ <= 0) showLoading(false);
    }
    if (readyStepRunning_) {
        readyWait_ -= dt;
        if (readyWait_ <= 0) {
            readyStepRunning_ = false;
            HideLoading();
            host_.showPreLevel();
            isReady_ = true;
        }
    }
    // Carries the clock on between "CurTime" messages, each of which overwrites it.
    if (host_.levelPlaying() && isVideoPlay_) myTime_ += dt;
}

void VideoLevelPage::ClickPlayed() {
    ClickPlay_ = true;
    StartPlay(0);
}

void VideoLevelPage::StartPlay(float t) {
    host_.showWebView(true);
    webStartPlay(startTime_ + t);
}

void VideoLevelPage::PauseVideo() {
    webPausePlay();
}

void VideoLevelPage::Resume() {
    host_.showWebView(true);
    host_.runScript("playVideo()");
}

void VideoLevelPage::HidePage() {
    webPausePlay();
    host_.showWebView(false);
}

void VideoLevelPage::ShowWebView() {
    host_.showWebView(true);
}

void VideoLevelPage::FadeOutV() {
    host_.showWebView(false);
    host_.runScript("FadeOutV()");
}

void VideoLevelPage::PlayGame() {
    HideLoading();
    host_.showWebView(true);
    host_.resumeLevelNow();
}

void VideoLevelPage::HideLoading() {
    // A running time-out implies loadingShown_, so returning here leaves no time-out behind.
    if (!loadingShown_) return;
    timeOutLeft_.reset();
    loadingShown_ = false;
    host_.showLoadingView(false, false);
}

void VideoLevelPage::Retry() {
    LoadVideo();
    showLoading(true);
}

void VideoLevelPage::showLoading(bool shown) {
    timeOutLeft_.reset();
    // Set for the failure view too: a false argument asks for that view, not for hiding, and
    // HideLoading must still be able to take it down.
    loadingShown_ = true;
    if (shown) {
        timeOutLeft_ = kTimeOut;
        host_.showLoadingView(true, false);
        return;
    }
    host_.showLoadingView(true, true);
    countFailure();
}

// Reports only when the step rises, which happens at the 1st, 6th and 11th failure since open, as
// "<songId>-1" to "<songId>-3"; failures in between are just counted. Retry does not reset the
// counts.
void VideoLevelPage::countFailure() {
    if (host_.levelPlaying()) ++badNetTimesGameBegin_;
    ++badNetTimes_;
    const int before = badNetTimesLevel_;
    if (badNetTimesLevel_ == 0) {
        badNetTimesLevel_ = 1;
    } else if (badNetTimesLevel_ == 1 && badNetTimes_ > 5) {
        badNetTimesLevel_ = 2;
    } else if (badNetTimesLevel_ == 2 && badNetTimes_ >= 11) {
        badNetTimesLevel_ = 3;
    }
    if (badNetTimesLevel_ != before) {
        host_.analytics("show_Youtbe_neterror", songId_ + "-" + std::to_string(badNetTimesLevel_));
    }
}

void VideoLevelPage::close() {
    timeOutLeft_.reset();
    if (badNetTimesGameBegin_ > 0) {
        host_.analytics("show_youtube_neterror_gamebegin", std::to_string(badNetTimesGameBegin_));
    }
}

}  // namespace qv::game
