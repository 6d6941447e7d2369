/*
 * Runs the window of a video level, joining the video page, the VideoLevelPage that decides what
 * happens, and an audio source for the sound. Messages from the page wait in pending_ until the
 * next step hands them to level_, which answers through the Host callbacks set up in OnOpen:
 * scripts for the page, visibility, the loading view and calls on the game scene. Each step also
 * aligns the sound with the picture, shows the current frame and measures how far the game clock
 * and the video part. After OnClose page_ is gone while level_ remains, so code that can run later
 * has to check for that.
 */
#include "songimport/video_player_wnd.h"

#include <fmt/format.h>

#include <cmath>
#include <filesystem>

#include "core/game_context.h"
#include "core/game_log.h"
#include "core/messages.h"
#include "core/provided.h"
#include "data/data_manager.h"
#include "data/song_data.h"
#include "data/ui_localization.h"
#include "level/hud/pause_wnd.h"
#include "level/run/game_scene.h"
#include "platform/audio/audio_source.h"
#include "platform/base/settings.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/sprite.h"
#include "platform/canvas/text.h"
#include "platform/render/texture.h"
#include "platform/scene/world.h"
#include "platform/video/video_page.h"
#include "services/analytic_helper.h"
#include "songimport/music_scan.h"
#include "songimport/pre_level_window.h"
#include "songimport/video/download_install.h"
#include "songimport/video/download_loader.h"
#include "songimport/video/download_video_class.h"
#include "songimport/video/video_level_page.h"
#include "ui/dialogs/dialog_support.h"
#include "ui/open_window.h"
#include "ui/sound_manager.h"

namespace qv::game {

namespace {

// The sound is moved to the picture when they part by more than this.
constexpr double kSoundSlack = 0.06;  // s
// After each start or resume the level's clock settles (the time scale pulls it
// in) before the gap between the clocks counts.
constexpr double kSettle = 1.0;  // s of game time

// Children are remembered by id and looked up again through objectOf at each use, so no pointer to
// an object is held between frames.
ObjectId idOf(Object* o) {
    return o ? o->id() : ObjectId{};
}

// Gives null for an empty id or without a GameContext; callers test the result before using it.
Object* objectOf(ObjectId id) {
    return id && GameContext::exists() ? GameContext::current().world().get(id) : nullptr;
}

// Asked anew at each use instead of being stored, and null has to be expected.
GameScene* level() {
    return GameScene::Instance();
}

PreLevelWindow* preLevel() {
    return provided<PreLevelWindow>("VideoPlayerWnd");
}

std::string songLink() {
    const auto song = DataManager::PlaySong();
    // Without a song the link is empty, so the video id is empty too and LoadVideo sends nothing
    // to the page.
    return song ? song->Link : std::string();
}

std::string songIdText() {
    const auto song = DataManager::PlaySong();
    return song ? std::to_string(song->SongId) : std::string();
}

// The copy of the video of `id` kept in the data folder, or empty.
std::string keptVideo(const std::string& id) {
    const VideoClass video("", "", id, "");
    const auto kept = video.GetVideoFile(GameContext::current().dataDir());
    std::error_code ec;
    // The error_code form reports a path that cannot be read as false instead of throwing, so such
    // a copy counts as not kept. A folder of that name does not count either.
    return video.hasValidId() && std::filesystem::is_regular_file(kept, ec) ? kept.string()
                                                                            : std::string();
}

// The address of the video of `id` from the `video_media_url` template, or empty.
std::string servedVideo(const std::string& id) {
    const std::string pattern = GameContext::current().settings().getString("video_media_url");
    return videoMediaAddress(pattern, id).value_or(std::string());
}

// The video of `id`: the copy the import kept, else the served one; empty, with
// a warning, when there is neither.
std::string videoAddress(const std::string& id) {
    // Needed first, because keptVideo and servedVideo both use the current context without asking
    // whether there is one.
    if (!GameContext::exists()) return {};
    if (auto kept = keptVideo(id); !kept.empty()) return kept;
    if (auto served = servedVideo(id); !served.empty()) return served;
    GameLog::Warn(
        "video level: no video for '{}': none kept in the data folder and "
        "video_media_url is empty",
        id);
    return {};
}

}  // namespace

VideoPlayerWnd::VideoPlayerWnd() = default;
VideoPlayerWnd::~VideoPlayerWnd() = default;

// The order matters: the children are bound before level_->open(), which already hides the rect
// and shows the loading view through their ids, and page_ exists before LoadVideo runs a script on
// it.
bool VideoPlayerWnd::OnOpen() {
    closed_ = false;
    bindChildren();
    // Page messages reach the level in the next frame step, as a web page's
    // would: never from inside the call that caused them.
    page_ = std::make_unique<VideoPage>(
        videoAddress, [this](const std::string& message) { pending_.push_back(message); });
    // Lends the page the sound's time as its clock. There is no value while the source is missing
    // or not playing, so a paused sound does not serve as a clock.
    page_->setClock([this]() -> std::optional<double> {
        AudioSource* sound = sound_.get();
        if (!sound || !sound->isPlaying()) return std::nullopt;
        return sound->time();
    });

    VideoLevelPage::Host host;
    // Once OnClose has reset page_, a script from the remaining level_ is dropped without a
    // warning.
    host.runScript = [this](const std::string& script) {
        if (page_ && !page_->run(script)) GameLog::Warn("video page: unknown call {}", script);
    };
    host.showWebView = [this](bool shown) {
        // Kept beside the object's active state because syncSound lets the sound run only while
        // the page is meant to be seen.
        pageShown_ = shown;
        setShown(rect_, shown);
    };
    host.showLoadingView = [this](bool shown, bool failed) { showLoadingView(shown, failed); };
    // Without a scene these three answers are false, so the page logic then sees a level that is
    // neither running, begun nor over.
    host.levelPlaying = [] { return level() && level()->State().IsPlaying; };
    host.levelStarted = [] { return level() && level()->State().bGameStart; };
    host.levelEnded = [] { return level() && level()->State().isEnd; };
    host.pauseWindowOpen = [] { return PauseWnd::Exist(); };
    host.preLevelOpen = [] {
        const PreLevelWindow* window = preLevel();
        return window && window->Shown();
    };
    host.pauseLevel = [] {
        // Only the log line depends on the pause window; the scene is asked to pause either way.
        if (!PauseWnd::Exist())
            GameLog::Info("video level: the video waits for data, the run pauses");
        if (level()) level()->PauseGame();
    };
    host.resumeLevelNow = [] {
        GameLog::Info("video level: the video plays, the run goes on");
        if (level()) level()->ResumeRightNow();
    };
    // The time passed in is measured from the song's start offset: with an offset of 10 and the
    // video at 10.2 it is 0.2. The scene gets it before LevelStart goes out, so that receivers of
    // the message find it already handed over.
    host.startLevel = [this](float videoFirstTime) {
        if (GameScene* scene = level()) scene->StartVideoAt(videoFirstTime);
        GlobalFunc::SendMessage(this, kFilterLevel, EMessageType::LevelStart);
        if (PreLevelWindow* window = preLevel()) window->Close();
    };
    host.showPreLevel = [] {
        if (PreLevelWindow* window = preLevel()) window->Show();
    };
    host.analytics = [](const std::string& event, const std::string& sid) {
        AnalyticHelper::FireEvent(event, {{"sid", sid}});
    };
    level_ = std::make_unique<VideoLevelPage>(std::move(host), songIdText(), songLink());

    // The sound the import decoded from this video's track.
    const VideoClass video("", "", level_->videoId(), "");
    const auto soundFile = video.GetAudioFilePath(GameContext::current().dataDir());
    // A missing sound file does not stop the level: syncSound returns while the source has no clip
    // and the video runs without sound. A load that starts here is picked up in step.
    if (!level_->videoId().empty() && std::filesystem::exists(soundFile))
        soundLoad_ = loadClipAsync(soundFile.string(), "video sound", ClipStorage::Decoded);
    else
        GameLog::Warn("video level: no sound file for video {}", level_->videoId());

    // Before any load, since it resets the failure counts and starts the time-out that also covers
    // a video still being fetched.
    level_->open();
    // When a fetch is under way its callback calls LoadVideo; otherwise the page is told to load
    // at once.
    if (!fetchMissingVideo()) level_->LoadVideo();
    // Unscaled, so that the time-out and the ready wait keep running while the game's time scale
    // is changed.
    stepping_ = GameContext::current().world().service<Timers>().every(
        lifetime(), 0.0f, [this] { step(); }, -1, {.unscaled = true, .firstDelay = 0});
    return WindowBase::OnOpen();
}

// Returns false when there is nothing to fetch: the id is empty, or a kept or served video exists.
// With an empty id LoadVideo then does nothing and the loading view ends in its time-out.
bool VideoPlayerWnd::fetchMissingVideo() {
    const std::string id = level_->videoId();
    if (id.empty() || !keptVideo(id).empty() || !servedVideo(id).empty()) return false;
    // Behind the loading view: the page opens the video once it has arrived, or
    // finds none and the time-out offers Retry.
    GameLog::Info("video level: fetching the video of '{}' again", id);
    return FetchLevelVideo(id, lifetime(), [this, id](bool ok) {
        if (!ok) GameLog::Warn("video level: the video of '{}' could not be fetched", id);
        // Also runs after a failed fetch. The closed_ test is needed because level_ outlives
        // OnClose.
        if (level_ && !closed_) level_->LoadVideo();
    });
}

// A control that is missing leaves an empty id, and setShown then does nothing for it.
void VideoPlayerWnd::bindChildren() {
    rect_ = idOf(Control("rect"));
    picture_ = idOf(Control("Picture"));
    loadingMask_ = idOf(Control("loadingMask"));
    bg_ = idOf(Control("Bg"));
    loading_ = idOf(Control("loading"));
    loadingFailed_ = idOf(Control("loadingFailed"));
    text_ = idOf(Control("Text"));
    btnCancel_ = idOf(Control("BtnCancel"));
    btnRetry_ = idOf(Control("BtnRetry"));
    timeText_ = idOf(Control("timeText"));
    myTimeText_ = idOf(Control("myTime"));
    dialog::onClick(objectOf(btnCancel_), [this](Object*) { Cancel(); });
    dialog::onClick(Control("Return"), [this](Object*) { Cancel(); });
    dialog::onClick(objectOf(btnRetry_), [this](Object*) {
        if (level_) level_->Retry();
    });
    if (Object* window = WndObject()) {
        // An audio source already on the window is used again, so opening the window a second time
        // does not add another.
        AudioSource* sound = window->getComponent<AudioSource>();
        if (!sound) sound = &window->addComponent<AudioSource>();
        sound->setLoop(false);
        sound_ = Ref<AudioSource>(sound);
    }
    pageShown_ = false;
    setShown(rect_, false);
}

// closed_ is set first, so that waiting messages and a late fetch no longer reach level_. The step
// timer is cancelled before page_ is reset, because each step works on the page.
bool VideoPlayerWnd::OnClose() {
    closed_ = true;
    GameContext::current().world().service<Timers>().cancel(stepping_);
    if (AudioSource* sound = sound_.get()) sound->stop();
    if (level_) level_->close();
    if (drift_.frames > 0)
        GameLog::Info("video clock: worst gap {:.1f} ms over {} frames", drift_.worst * 1000,
                      drift_.frames);
    GlobalFunc::CallOnResume();
    page_.reset();
    return WindowBase::OnClose();
}

// Hiding pauses the video as well; StartPlay brings the window back. After a close there is
// nothing left to pause.
bool VideoPlayerWnd::OnHide() {
    if (level_ && !closed_) {
        level_->PauseVideo();
        pageShown_ = false;
        setShown(rect_, false);
    }
    return WindowBase::OnHide();
}

void VideoPlayerWnd::setShown(ObjectId id, bool on) const {
    if (Object* o = objectOf(id)) o->setActive(on);
}

// Has three outcomes: hidden, loading, or failed. Only the failed one offers the Cancel and Retry
// buttons, and of the two images at most the matching one is switched on.
void VideoPlayerWnd::showLoadingView(bool shown, bool failed) {
    if (!shown) {
        // The images, text and buttons keep their state here, as the next showing sets them again.
        setShown(bg_, false);
        setShown(loadingMask_, false);
        return;
    }
    setShown(bg_, true);
    // The failure view needs both images: without them the window is going away.
    if (failed && (!objectOf(loading_) || !objectOf(loadingFailed_))) return;
    setShown(loading_, !failed);
    setShown(loadingFailed_, failed);
    dialog::setText(objectOf(text_) ? objectOf(text_)->getComponent<Text>() : nullptr,
                    UILocalization::Name(failed ? "mv_loading_fail" : "mv_loading"));
    setShown(btnCancel_, failed);
    setShown(btnRetry_, failed);
}

// Closes this window before the pre-level window, if there is one, is told to go back.
void VideoPlayerWnd::Cancel() {
    Close();
    if (PreLevelWindow* window = preLevel()) window->Back();
}

void VideoPlayerWnd::step() {
    if (!page_ || !level_) return;
    const float dt = GameContext::current().world().time().unscaledDeltaTime;
    // Runs once per load, since the handle is emptied afterwards; the error text has to be read
    // before that. A failed load leaves the source without a clip.
    if (soundLoad_.valid() && soundLoad_.ready()) {
        if (AudioSource* sound = sound_.get()) sound->setClip(soundLoad_.clip());
        if (!soundLoad_.clip())
            GameLog::Warn("video level: the sound did not load: {}", soundLoad_.error());
        soundLoad_ = {};
    }
    // The page moves first, so its messages from this frame are delivered at once. The sound comes
    // after them, because they may just have started, paused or hidden the video.
    page_->step(dt);
    deliverMessages();
    syncSound();
    level_->step(dt);
    showPicture();
    measureDrift();
}

void VideoPlayerWnd::deliverMessages() {
    std::vector<std::string> messages;
    // Swapping gives the loop a list of its own. A handler may run a script whose message is added
    // to pending_; that one waits for the next frame instead of growing the list being walked.
    messages.swap(pending_);
    for (const std::string& message : messages) {
        // Tested before each message, so the rest are dropped once the window has closed.
        if (!level_ || closed_) return;
        level_->OnPageMessageReceived(message);
    }
}

// The sound plays while the picture runs, from the picture's time; the page's
// clock then follows the sound.
void VideoPlayerWnd::syncSound() {
    AudioSource* sound = sound_.get();
    if (!sound || !sound->clip()) return;
    const SoundManager* manager = SoundManager::existing();
    // Counts as 0 when music is muted or no sound manager exists. The source still plays then, so
    // it goes on serving as the page's clock.
    const float volume = manager && !manager->muteMusic ? manager->GetMusic() : 0.0f;
    // Scaling by the opacity makes the sound fade together with the picture.
    sound->setVolume(volume * page_->opacity());
    const bool wanted = page_->advancing() && pageShown_ && page_->opacity() > 0;
    if (!wanted) {
        if (sound->isPlaying()) sound->pause();
        return;
    }
    // With the picture at 12.50 s, a sound at 12.45 is left alone, while one at 12.43 is moved.
    // Small gaps are tolerated because each move makes an audible jump.
    if (!sound->isPlaying() || std::abs(sound->time() - page_->time()) > kSoundSlack) {
        GameLog::Debug("video level: sound from {:.3f} s", page_->time());
        sound->setTime(page_->time());
        sound->play();
    }
}

void VideoPlayerWnd::showPicture() {
    const auto& texture = page_->texture();
    // A texture one pixel wide or less is not taken for a picture, so the image keeps what it
    // showed before.
    if (!texture || texture->width() <= 1) return;
    Object* picture = objectOf(picture_);
    if (!picture) return;
    // The sprite is rebuilt only on a change. The size is compared along with the pointer, because
    // the same texture object may come back with other dimensions.
    if (texture != shownTexture_ || texture->width() != shownWidth_ ||
        texture->height() != shownHeight_) {
        shownTexture_ = texture;
        shownWidth_ = texture->width();
        shownHeight_ = texture->height();
        // Clamping keeps filtering at the border from mixing in pixels of the opposite edge.
        texture->wrap = TextureWrap::Clamp;
        if (Image* image = picture->getComponent<Image>())
            image->sprite = Sprite::fromTexture(texture);
    }
    if (!picture->activeSelf()) picture->setActive(true);
    // Set every frame, not only with a new sprite, so that a fade shows.
    if (Image* image = picture->getComponent<Image>()) image->color.a = page_->opacity();
}

// The game clock against the video's: the level's song time (its passed time
// less the start delay) and the video's time less its start offset.
void VideoPlayerWnd::measureDrift() {
    const GameScene* scene = level();
    const bool running = scene && scene->State().IsPlaying && !scene->State().isPause &&
                         page_->advancing() && level_->isVideoPlay();
    if (!running) {
        // A negative value means that no measuring is under way; every pause or stall comes
        // through here, so the settling time starts again afterwards.
        settledFrom_ = -1;
        return;
    }
    // A run that begins at a passed time of 3.0 is measured from 4.0 on.
    if (settledFrom_ < 0) settledFrom_ = scene->State().mPassedTime + kSettle;
    if (scene->State().mPassedTime < settledFrom_) return;
    // Passed time 5.0 with a delay of 2.0 is game time 3.0; the video at 13.05 with an offset of
    // 10 is 3.05, a gap of 50 ms. The gap is only recorded, for the log line in OnClose; nothing
    // is corrected here.
    const double game = scene->State().mPassedTime - scene->State().delayTime;
    const double video = page_->time() - level_->startTime();
    drift_.worst = std::max(drift_.worst, std::abs(game - video));
    ++drift_.frames;
}

void VideoPlayerWnd::ClickPlayed() {
    // level_ is null until the first OnOpen, hence this test here and in the calls below.
    if (level_) level_->ClickPlayed();
}

void VideoPlayerWnd::StartPlay(float t) {
    // Shown first, because OnHide had switched the page off.
    if (!Visible()) Show();
    if (level_) level_->StartPlay(t);
}

void VideoPlayerWnd::PauseVideo() {
    if (level_) level_->PauseVideo();
}

void VideoPlayerWnd::Resume() {
    if (level_) level_->Resume();
}

void VideoPlayerWnd::HidePage() {
    if (level_) level_->HidePage();
}

void VideoPlayerWnd::ShowWebView() {
    if (level_) level_->ShowWebView();
}

void VideoPlayerWnd::FadeOutV() {
    if (level_) level_->FadeOutV();
}

void VideoPlayerWnd::PlayGame() {
    if (level_) level_->PlayGame();
}

// The bottom edge of the video in the coordinates of the rect's parent: a position of 400 and a
// min.y of -300 give 100. It is 0 when the rect is missing.
float VideoPlayerWnd::GetVideoBotHeight() const {
    Object* rect = objectOf(rect_);
    RectTransform* box = rect ? rect->getComponent<RectTransform>() : nullptr;
    if (!box) return 0;
    // The rect is relative to the pivot, which sits on the top edge here.
    return rect->transform().localPosition().y + box->rect().min.y;
}

void VideoPlayerWnd::ViewTime(float passedTime) {
    const float clock = myTime();
    // Shows how far the given time is ahead of the video clock: 5.250 against 5.200 reads "0.050",
    // and a negative figure means the video is ahead.
    if (Object* o = objectOf(timeText_))
        dialog::setText(o->getComponent<Text>(), fmt::format("{:.3f}", passedTime - clock));
    if (Object* o = objectOf(myTimeText_))
        dialog::setText(o->getComponent<Text>(), fmt::format("{:.3f}", clock));
}

float VideoPlayerWnd::myTime() const {
    return level_ ? level_->myTime() : 0.0f;
}

bool VideoPlayerWnd::isVideoPlay() const {
    return level_ && level_->isVideoPlay();
}

// Counts from the beginning of the video, unlike myTime, which counts from the start offset: with
// an offset of 10, a videoTime of 12.5 goes with a myTime of about 2.5. It is 0 once the window
// has closed.
double VideoPlayerWnd::videoTime() const {
    return page_ ? page_->time() : 0.0;
}

}  // namespace qv::game
