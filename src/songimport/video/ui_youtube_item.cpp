/*
 * Carries one search result: shows its thumbnail and, when tapped, turns the video's sound into a
 * playable song. The import passes through GetVideoDuring(), DownloadMp3(), GetMp3Link(),
 * LoadMp3Audio() and GeneratePoints(), each handing on to the next. Thumbnail and import have a
 * token each, picAlive_ and importAlive_; resetting one drops the answer still on its way.
 * Failures of the import lead to the search window's error panel, a video that is too long to a
 * hint. A loaded sound stays in mAudioclip, so a retry can go straight to the chart.
 */
#include "songimport/video/ui_youtube_item.h"

#include <chrono>
#include <filesystem>
#include <span>

#include "core/game_context.h"
#include "core/game_log.h"
#include "core/messages.h"
#include "data/constant_data.h"
#include "data/data_manager.h"
#include "data/diy_data.h"
#include "data/song_data_manager.h"
#include "data/ui_localization.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/clip_load.h"
#include "platform/canvas/image.h"
#include "platform/canvas/sprite.h"
#include "platform/canvas/text.h"
#include "platform/net/answer_limits.h"
#include "platform/net/http_client.h"
#include "platform/net/http_url.h"
#include "platform/render/image_io.h"
#include "platform/render/texture.h"
#include "platform/scene/world.h"
#include "resources/sound_asset_manager.h"
#include "services/analytic_helper.h"
#include "songimport/basic_controller.h"
#include "songimport/chart_name.h"
#include "songimport/song_import_flow.h"
#include "songimport/video/download_video_class.h"
#include "songimport/video/mp3_search_wnd.h"
#include "ui/dialogs/dialog_support.h"
#include "ui/dialogs/hint_box_wnd.h"
#include "ui/dialogs/loading_wnd.h"
#include "ui/open_window.h"
#include "ui/ui_root.h"

namespace qv::game {
namespace {

constexpr int kVideoSceneId = 2013;
constexpr int kVideoGroundSpeed = 40;
constexpr float kPictureWait = 0.01f;  // s around showing a decoded thumbnail
// An exact English notice, as the video site's rule reads.
constexpr const char* kTooLong = "Sorry, video longer than 5 min can not be used.";
constexpr double kMaxVideoSeconds = 300.0;  // the details rule: under five minutes

// Null once the window is gone, which can happen while a request or routine is under way; callers
// test it.
std::shared_ptr<Mp3SearchWnd> searchWnd() {
    return Mp3SearchWnd::Exist() ? Mp3SearchWnd::Instance() : nullptr;
}

}  // namespace

namespace {

// The running game's fetch, installed by its start-up.
struct Fetch {
    UIYoutubeItem::VideoFetch fetch;
};

}  // namespace

// Returned by reference so that start-up can assign it; it is empty until then, which GetMp3Link()
// tests.
UIYoutubeItem::VideoFetch& UIYoutubeItem::Fetcher() {
    return GameContext::current().singleton<Fetch>().fetch;
}

void UIYoutubeItem::onStart() {
    if (Image* image = pic.get()) defaultPic = image->sprite;
    Ref<UIYoutubeItem> self(this);
    dialog::onClick(&object(), [self](Object*) {
        if (auto* s = self.get()) s->OnClickPic();
    });
}

void UIYoutubeItem::onDestroy() {
    picAlive_.reset();
    importAlive_.reset();
}

void UIYoutubeItem::SetInfo(const VideoInfo& videoInfo, std::function<void(bool)> onDownloadPic) {
    // The loaded sound belongs to one video: kept for the same id, dropped for another, as
    // DownloadMp3() would otherwise chart the old sound.
    if (videoInfo.video != mVideoId) mAudioclip.reset();
    mVideoId = videoInfo.video;
    videoTitle = videoInfo.title;
    if (Text* label = titleText.get()) label->text = videoTitle;
    // Set before SetPicUrl(), which starts the fetch that ends in this callback.
    onfinish = std::move(onDownloadPic);
    SetPicUrl(videoInfo.iconUrl);
}

void UIYoutubeItem::SetPicUrl(std::string url) {
    picurl = std::move(url);
    GetImage(picurl);
}

// Stops the work but keeps the video, isReady and a loaded sound, so a cell whose picture is shown
// can be tapped again.
void UIYoutubeItem::Reset() {
    stopRoutines();
    picAlive_.reset();
    showingPic_.stop();
}

// Unlike StopDownLoadMp3() this also ends a running GeneratePoints().
void UIYoutubeItem::stopRoutines() {
    importAlive_.reset();
    downLoadingMp3.stop();
    netTimeOut.stop();
    generating_.stop();
}

// isReady stays false until the picture is shown, and OnClickPic() ignores taps until then. A
// refused address, failed request or unreadable picture leaves it false and does not call
// onfinish.
void UIYoutubeItem::GetImage(std::string url) {
    isReady = false;
    if (Image* image = pic.get()) image->sprite = defaultPic;
    // A new fetch drops the answer of the one before it.
    picAlive_ = std::make_shared<int>(0);
    showingPic_.stop();
    if (!isHttpUrl(url)) {
        GameLog::Warn("[Youtube] thumbnail refused: not an http(s) address");
        return;
    }
    Ref<UIYoutubeItem> self(this);
    HttpRequest request = HttpRequest::get(url);
    request.maxBodyBytes = answer_limit::kThumbnail;
    GameContext::current().http().send(std::move(request), picAlive_, [self](HttpResponse r) {
        UIYoutubeItem* cell = self.get();
        if (!cell) return;
        if (!r.ok()) {
            GameLog::Warn("[Youtube] thumbnail: {}", r.message);
            return;
        }
        // The bytes get a vector of their own because decoding goes on after the response is gone.
        cell->showingPic_ = startRoutine(
            *cell, cell->ShowThumbnail(decodeImageAsync(
                       std::vector<std::uint8_t>(r.body.begin(), r.body.end()), kThumbnailPixels)));
    });
}

Routine UIYoutubeItem::ShowThumbnail(std::future<std::optional<PixelImage>> decoding) {
    // decoding lives in the coroutine's frame, so this pointer holds across the waits. A wait of
    // zero seconds only polls; a deferred future would not report ready.
    std::future<std::optional<PixelImage>>* waiting = &decoding;
    co_await waitUntil([waiting] {
        return waiting->wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    auto picture = decoding.get();
    if (!picture) {
        GameLog::Warn("[Youtube] thumbnail of {} is not a readable picture", mVideoId);
        co_return;
    }
    auto texture = std::make_shared<Texture>(picture->width, picture->height);
    texture->pixels() = std::move(picture->pixels);
    texture->wrap = TextureWrap::Clamp;
    texture->name = "video thumbnail";
    texture->touch();
    co_await waitSeconds(kPictureWait);
    if (Image* image = pic.get()) image->sprite = Sprite::fromTexture(texture);
    co_await waitSeconds(kPictureWait);
    // Before onfinish: the last thumbnail's callback brings the grid into view, and the cell must
    // take taps by then.
    isReady = true;
    if (onfinish) onfinish(true);
}

void UIYoutubeItem::OnClickPic() {
    if (!isReady) return;
    auto wnd = searchWnd();
    if (!wnd) return;
    // Stops another cell's import before the mask and its count start for this one.
    wnd->SetCurDownLoadCoro(this);
    wnd->isActive = true;
    GameLog::Debug("[Youtube] Click   video id:   {}    video Title:    {}", mVideoId, videoTitle);
    wnd->StartLoading();
    GetVideoDuring();
}

// Tells only yes or no: a failed answer and a video that is too long both give false, which
// GetVideoDuring() keeps apart.
bool UIYoutubeItem::CheckDuring(bool ok, const std::string& body) {
    if (!ok) return false;
    const auto duration = ParseDurationAnswer(body);
    return duration && IsDurationAccepted(*duration);
}

// Asks for the length before the sound is downloaded. No readable length shows the error panel,
// too long a video shows the hint and takes the mask away, and an accepted one goes on to
// DownloadMp3().
void UIYoutubeItem::GetVideoDuring() {
    const std::string host = Mp3SearchWnd::ApiHost();
    const std::string key = ConstantData::apiKey();
    auto wnd = searchWnd();
    if (!isHttpUrl(host) || key.empty() || !isValidVideoId(mVideoId)) {
        if (wnd) wnd->NetErrorUI();
        return;
    }
    AnalyticHelper::FireEvent("youtube_diy_select");
    importAlive_ = std::make_shared<int>(0);
    Ref<UIYoutubeItem> self(this);
    HttpRequest details = HttpRequest::get(VideoDetailsUrl(host, mVideoId, key));
    details.maxBodyBytes = answer_limit::kSearchAnswer;
    GameContext::current().http().send(std::move(details), importAlive_, [self](HttpResponse r) {
        UIYoutubeItem* cell = self.get();
        auto window = searchWnd();
        if (!cell || !window) return;
        const auto duration = r.ok() ? ParseDurationAnswer(r.body) : std::nullopt;
        if (!duration) {
            // A failed or empty answer says nothing about the length.
            GameLog::Warn("[Youtube] Search Error {}", r.ok() ? "no duration" : r.message);
            window->NetErrorUI();
            return;
        }
        if (!IsDurationAccepted(*duration)) {
            HintBoxWnd::Show(kTooLong);
            window->CancelLoading();
            return;
        }
        cell->DownloadMp3();
    });
}

// Also the entry for Retry, which does not send the details request again. With a sound already
// loaded only the chart is made; otherwise the download starts under a time-out that also spans
// loading and charting.
void UIYoutubeItem::DownloadMp3() {
    netTimeOut.stop();
    if (mAudioclip) {
        generating_ = startRoutine(*this, GeneratePoints());
        return;
    }
    downLoadingMp3.stop();
    GetMp3Link(mVideoId);
    netTimeOut = startRoutine(*this, DownLoadTimeOut(ConstantData::GetMp3LinkTimeOut()));
}

// The fetcher itself is not told to stop; dropping the token makes its later answer count for
// nothing.
void UIYoutubeItem::StopDownLoadMp3() {
    importAlive_.reset();
    downLoadingMp3.stop();
    netTimeOut.stop();
}

Routine UIYoutubeItem::DownLoadTimeOut(float time) {
    co_await waitSeconds(time);
    // The last step here, because NetErrorUI() calls StopDownLoadMp3() on the current cell and so
    // stops this routine.
    if (auto wnd = searchWnd()) wnd->NetErrorUI();
}

void UIYoutubeItem::GetMp3Link(std::string videoId) {
    GameLog::Debug("[Youtube] GetMp3Linke downloading................. {}", videoId);
    auto wnd = searchWnd();
    if (wnd) wnd->SetText(1);
    if (!Fetcher() || !isValidVideoId(videoId)) {
        GameLog::Warn("[Youtube] no video downloader");
        netTimeOut.stop();
        if (wnd) wnd->NetErrorUI();
        return;
    }
    importAlive_ = std::make_shared<int>(0);
    // The fetcher takes no owner as the HTTP client does, so the callback checks the token itself;
    // a weak pointer does not keep the import alive.
    std::weak_ptr<int> alive = importAlive_;
    Ref<UIYoutubeItem> self(this);
    Fetcher()(videoId, [self, alive, videoId](bool ok, const std::string& audioPath) {
        UIYoutubeItem* cell = self.get();
        // Dropped when the import was stopped or the cell shows another video.
        if (!cell || alive.expired() || cell->mVideoId != videoId) return;
        GameLog::Debug("[Youtube] Load finish Wait for Convert ....");
        if (!ok) {
            // A failed download or conversion shows the error panel at once.
            cell->netTimeOut.stop();
            if (auto w = searchWnd()) w->NetErrorUI();
            return;
        }
        cell->downLoadingMp3 = startRoutine(*cell, cell->LoadMp3Audio(audioPath));
    });
}

Routine UIYoutubeItem::LoadMp3Audio(std::string path) {
    GameLog::Debug("[Youtube] load mp3 url is {}", path);
    if (auto wnd = searchWnd()) wnd->SetText(2);
    // WAV data under the ".ogg" name: the decoder goes by the content.
    // Streamed: only its length is learnt here, so a sound far longer than
    // its details said is refused before it is held whole.
    ClipLoad load = loadClipAsync(path, ChartNameOf(videoTitle), ClipStorage::Streamed);
    if (world().service<AudioSystem>().simulated()) load.wait();
    const ClipLoad* loading = &load;
    co_await waitUntil([loading] { return loading->ready(); });
    ClipPtr clip = load.clip();
    if (!clip) {
        GameLog::Warn("[Youtube] {}", load.error());
        netTimeOut.stop();
        if (auto wnd = searchWnd()) wnd->NetErrorUI();
        if (LoadingWnd::Exist()) LoadingWnd::Instance()->Hide();
        co_return;
    }
    // A sound of exactly 300 s passes, one of 300.5 s is refused. Its file is then removed, and
    // the error_code overload keeps a failed removal from throwing.
    if (clip->lengthSeconds() > kMaxVideoSeconds) {
        // The details answer can be wrong; the sound itself decides.
        GameLog::Warn("[Youtube] the sound of {0} lasts {1:.0f} s, more than {2:.0f} s", mVideoId,
                      clip->lengthSeconds(), kMaxVideoSeconds);
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        netTimeOut.stop();
        HintBoxWnd::Show(kTooLong);
        if (auto wnd = searchWnd()) wnd->CancelLoading();
        co_return;
    }
    GameLog::Debug("OK!!");
    mAudioclip = clip;
    auto wnd = searchWnd();
    // After Return or an error isActive is false: the sound is kept, but no chart starts by
    // itself.
    if (wnd && wnd->isActive) generating_ = startRoutine(*this, GeneratePoints());
}

Routine UIYoutubeItem::GeneratePoints() {
    if (!mAudioclip) co_return;
    BasicController* controller = SongImportFlow::GetDIYController();
    if (!controller) {
        GameLog::Error("no chart generator: the library is not open");
        if (auto wnd = searchWnd()) wnd->NetErrorUI();
        co_return;
    }
    const std::string name = ChartNameOf(videoTitle);
    const std::shared_ptr<ChartJob> job = controller->SetAudioClip(mAudioclip);
    // job stays in the frame and keeps the chart job alive while this plain pointer is polled.
    const ChartJob* charting = job.get();
    co_await waitUntil([charting] { return charting->done(); });
    // Only a written chart goes on. Refused shows the job's hint; other states end without one.
    if (job->state != ChartJob::State::Written) {
        // A refused or failed chart ends the import as for a device file.
        netTimeOut.stop();
        if (auto wnd = searchWnd()) wnd->CancelLoading();
        if (job->state == ChartJob::State::Refused)
            HintBoxWnd::Show(UILocalization::Name(job->hint));
        co_return;
    }
    DIYData record;
    record.songName = name;
    record.songId = DIYData::SongIdOf(name);
    record.audioPath = "";
    record.noteName = name;
    record.type = 1;
    record.sceneId = kVideoSceneId;
    record.groundSpeed = kVideoGroundSpeed;
    record.videoId = mVideoId;
    const SongData song = SongDataManager::CreatOneDIYData(record);
    if (auto wnd = searchWnd()) wnd->SetText(3);
    record.WriteToPresis();
    co_await waitSeconds(SongImportFlow::kRecordDelay);

    // The time-out has to stop before the level is entered, or it could still put up the error
    // panel. PlaySong() is set before EnterLevel() is called.
    netTimeOut.stop();
    DataManager::PlaySong() = std::make_shared<SongData>(song);
    GlobalFunc::OpenWnd<LoadingWnd>();
    if (auto wnd = searchWnd()) wnd->Hide();
    AnalyticHelper::FireEvent("youtube_diy_start");
    SongImportFlow::EnterLevel();
}

// Copies just the two template references; the copy has no video, sound or running work, and takes
// defaultPic in its own onStart().
std::unique_ptr<Component> UIYoutubeItem::clone() const {
    auto copy = std::make_unique<UIYoutubeItem>();
    copy->pic = pic;
    copy->titleText = titleText;
    return copy;
}

}  // namespace qv::game
