/*
 * Plays a video under the control of script calls given as text, and answers with text messages
 * such as "loadOver", "play" and "CurTime?12.500". run() picks the call apart and changes the
 * state; step() must then be called each frame to move the clock, show the picture due and detect
 * a decoder that lags. The clock follows the frame time, corrected by the sound when the two are
 * close. Without an open video step() does nothing.
 */
#include "platform/video/video_page.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <utility>

namespace qv {

namespace {

constexpr double kReportEvery = 0.25;  // s between "CurTime" messages
// Pictures this far behind the clock mean the decoder cannot keep up: buffering.
constexpr double kLagLimit = 0.5;  // s
constexpr float kFadeSeconds = 0.4f;
// A sound clock further than this from the frame clock is taken for a sound that
// has not started yet (or was just moved), not for the time.
constexpr double kSoundTrust = 0.25;  // s

// Reading stops at the first character that is not part of the number, so "30,1" gives 30. Text
// that does not start with a number gives 0.
double number(std::string_view text) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// The text between "name(" and the closing ")", or nothing for another call.
std::optional<std::string_view> argumentsOf(std::string_view script, std::string_view name) {
    // The two extra characters are the brackets, which makes front() and back() below valid.
    // "PauseVideo()" gives an empty text, which still counts as a match.
    if (script.size() < name.size() + 2 || script.substr(0, name.size()) != name)
        return std::nullopt;
    auto rest = script.substr(name.size());
    if (rest.front() != '(' || rest.back() != ')') return std::nullopt;
    return rest.substr(1, rest.size() - 2);
}

}  // namespace

VideoPage::VideoPage(Resolver resolver, MessageFn onMessage)
    : resolver_(std::move(resolver)), onMessage_(std::move(onMessage)) {}

bool VideoPage::run(std::string_view script) {
    if (auto args = argumentsOf(script, "loadVideo")) {
        // 'ID',START,N: the id stands between the quotes.
        const auto open = args->find('\'');
        // With no quote at all, open + 1 wraps round to 0 and this search finds nothing either.
        const auto close = args->find('\'', open + 1);
        if (open == std::string_view::npos || close == std::string_view::npos) return false;
        const auto afterId = args->substr(close + 1);
        const auto comma = afterId.find(',');
        // For 'ab',30,1 the text after the id is ",30,1", so the start is 30; N is not used.
        const double start =
            comma == std::string_view::npos ? 0 : number(afterId.substr(comma + 1));
        load(std::string(args->substr(open + 1, close - open - 1)), start);
    } else if (auto t = argumentsOf(script, "StartPlayVideo")) {
        // The call is known, so it counts as handled even with no video open.
        if (!frames_) return true;
        clock_ = number(*t);
        // Lag is measured from here; keeping the old picture time would make a jump from 10 s to
        // 60 s look like 50 s of lag.
        lastPicture_ = clock_;
        frames_->seek(clock_);
        fading_ = false;
        opacity_ = 1;
        setPlaying(true);
        report();
    } else if (argumentsOf(script, "PauseVideo")) {
        setPlaying(false);
    } else if (argumentsOf(script, "playVideo")) {
        if (frames_) setPlaying(true);
    } else if (argumentsOf(script, "FadeOutV")) {
        fading_ = true;
    } else if (argumentsOf(script, "GetVideoTime")) {
        report();
    } else if (argumentsOf(script, "CloseCyc")) {
        reporting_ = false;
    } else {
        return false;
    }
    return true;
}

void VideoPage::load(const std::string& id, double start) {
    setPlaying(false);
    // Joins the old worker before another file is opened, and leaves no video behind if the load
    // fails.
    frames_.reset();
    const auto file = resolver_ ? resolver_(id) : std::string();
    if (file.empty()) {
        error_ = "no video file for " + id;
        return;  // no "loadOver": the level's time-out shows its failure view
    }
    auto opened = VideoFrames::open(file);
    if (!opened) {
        error_ = opened.error();
        return;
    }
    error_.clear();
    frames_ = std::move(*opened);
    clock_ = lastPicture_ = start;
    frames_->seek(start);
    // Sent last, when the video is open and its clock is set. The clock stands still until a play
    // call.
    onMessage_("loadOver");
}

void VideoPage::setPlaying(bool playing) {
    buffering_ = false;
    // A message goes out only on a change, so a second PauseVideo in a row is silent.
    if (playing_ == playing) return;
    playing_ = playing;
    onMessage_(playing ? "play" : "pause");
}

void VideoPage::report() {
    if (reporting_) onMessage_(fmt::format("CurTime?{:.3f}", clock_));
}

void VideoPage::step(double dt) {
    if (!frames_) return;
    if (fading_) {
        // Steps of 0.1 s take off a quarter each. The clamp to exactly 0 makes the comparison
        // below reliable.
        opacity_ = std::max(0.0f, opacity_ - static_cast<float>(dt) / kFadeSeconds);
        if (opacity_ == 0) setPlaying(false);
    }
    // While buffering, the clock stands still so that the decoder can catch up; playing_ stays
    // true.
    if (playing_ && !buffering_) {
        clock_ += dt;
        const auto heard = soundClock_ ? soundClock_() : std::nullopt;
        // At clock 10.00 a sound at 10.05 sets the clock to 10.05; a sound still at 0 is ignored.
        if (heard && std::abs(*heard - clock_) < kSoundTrust) clock_ = *heard;
    }
    // Also called while paused, so a seek shows its picture without playing.
    const double shown = frames_->show(clock_, *texture_);
    if (shown >= 0) lastPicture_ = shown;
    if (playing_ || buffering_) {
        // With the clock at 10.6 and the last picture at 10.0 this lags; a picture at 10.2 ends
        // it. A finished video is left out, as no newer picture will come.
        const bool lagging = !frames_->ended() && clock_ - lastPicture_ > kLagLimit;
        if (lagging && !buffering_) {
            buffering_ = true;
            onMessage_("pause");
        } else if (!lagging && buffering_) {
            buffering_ = false;
            onMessage_("play");
        }
        if (playing_ && frames_->ended()) setPlaying(false);
    }
    // The timer runs on while paused, but a tick that falls then sends nothing.
    sinceReport_ += dt;
    if (sinceReport_ >= kReportEvery) {
        sinceReport_ = 0;
        if (playing_ && !buffering_) {
            report();
            if (reporting_) onMessage_("CurState?1");
        }
    }
}

}  // namespace qv
