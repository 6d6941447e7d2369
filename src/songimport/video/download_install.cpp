/*
 * Wires the video downloads into the running game. Installing stores one service in the game
 * context, gives the song data manager a way to list imported video songs and gives the result
 * cells their fetch function. Both fetch routes work alike: cancel the old polling timer, start
 * the download, then poll it from a new timer until the completion callback cancels that timer.
 * Imports run through the pipeline and end with a sound file, while a level's video uses the bare
 * loader and ends with the video itself. Until the service is installed, both routes report
 * failure.
 */
#include "songimport/video/download_install.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "core/game_context.h"
#include "data/song_data_manager.h"

#include "platform/scene/lifetime.h"
#include "platform/scene/timers.h"
#include "platform/scene/world.h"
#include "songimport/video/download_loader.h"
#include "songimport/video/download_pipeline.h"
#include "songimport/video/download_video_class.h"
#include "songimport/video/ui_youtube_item.h"

namespace qv::game {

namespace {

// One downloader for the game's imports and one for its levels' videos; each
// polled every frame while a fetch runs, paused or not.
struct VideoDownloadService {
    VideoDownloadService(World& w, HttpClient& http, std::string urlTemplate,
                         std::filesystem::path folder)
        : world(w),
          dataFolder(folder),
          pipeline(http, std::move(urlTemplate), std::move(folder)),
          levelVideo(http, {}) {}

    World& world;
    std::filesystem::path dataFolder;
    VideoDownloadPipeline pipeline;
    YouTubeLoader levelVideo;  // the downloader program's road alone
    Lifetime lifetime;
    TimerHandle polling;
    TimerHandle levelPolling;
};

// Held by the running game, so the downloads and the world they poll in go
// with it.
struct VideoDownloads {
    std::unique_ptr<VideoDownloadService> service;
};

std::unique_ptr<VideoDownloadService>& service() {
    return GameContext::current().singleton<VideoDownloads>().service;
}

// The video songs imported so far, one per chart in the data folder whose saved
// record says it came from a video; in the order of their names.
std::vector<SongData> importedVideoSongs(const std::filesystem::path& dataFolder) {
    // A missing folder sets the error at once, so the loop never runs and the list is empty. An
    // error while stepping on ends the scan with the charts found so far.
    std::vector<std::filesystem::path> charts;
    std::error_code error;
    for (std::filesystem::directory_iterator it(dataFolder / "DIYNotes", error), end;
         !error && it != end; it.increment(error))
        if (it->is_regular_file(error) && it->path().extension() == ".txt")
            charts.push_back(it->path());
    // Directory iteration has no specified order; sorting the paths keeps the list stable between
    // runs.
    std::sort(charts.begin(), charts.end());
    std::vector<SongData> songs;
    for (const auto& chart : charts) {
        SongData song = SongDataManager::GetOneDIYData(chart.string());
        if (song.IsVideoSong() && !song.Link.empty()) songs.push_back(std::move(song));
    }
    return songs;
}

}  // namespace

void InstallVideoDownload(World& world, HttpClient& http, std::string urlTemplate,
                          std::filesystem::path dataFolder) {
    // The lambda keeps its own copy of the folder, so this must come before the next statement
    // moves dataFolder away.
    SongDataManager::SetImportedVideoSongs([dataFolder] { return importedVideoSongs(dataFolder); });
    service() = std::make_unique<VideoDownloadService>(world, http, std::move(urlTemplate),
                                                       std::move(dataFolder));
    UIYoutubeItem::Fetcher() = [](const std::string& videoId, UIYoutubeItem::AudioReady done) {
        auto* s = service().get();
        if (s == nullptr) {
            done(false, {});
            return;
        }
        auto& timers = s->world.service<Timers>();
        timers.cancel(s->polling);
        s->pipeline.fetch(videoId, [s, done = std::move(done)](bool ok, const std::string& path) {
            // The timer is cancelled and its handle cleared before done runs. If done starts
            // another fetch, the timer of that fetch is left alone.
            s->world.service<Timers>().cancel(s->polling);
            s->polling = {};
            done(ok, path);
        });
        s->polling = timers.every(s->lifetime, 0.0f, [s] { s->pipeline.poll(); }, -1,
                                  {.unscaled = true, .firstDelay = 0});
    };
}

bool FetchLevelVideo(const std::string& videoId, CallbackOwner owner,
                     std::function<void(bool ok)> done) {
    auto* s = service().get();
    const VideoClass video("", "", videoId, "");
    if (s == nullptr || !video.hasValidId()) return false;
    auto& timers = s->world.service<Timers>();
    timers.cancel(s->levelPolling);
    // levelVideo has an empty address template, so Load takes the yt-dlp route, whose results
    // arrive only through poll(). Setting the callback after Load therefore misses nothing.
    s->levelVideo.Load(video.GetVideoFilePath(s->dataFolder), video.GetFullUrl(), video);
    s->levelVideo.OnVideoLoaded = [s, owner = std::move(owner), done = std::move(done)](
                                      const VideoClass&, const LoadOutcome& outcome) {
        s->world.service<Timers>().cancel(s->levelPolling);
        s->levelPolling = {};
        // The polling has already stopped by here, so an owner that is gone loses only its report;
        // the downloaded file stays.
        if (owner.alive(s->world)) done(outcome.ok);
    };
    s->levelPolling = timers.every(s->lifetime, 0.0f, [s] { s->levelVideo.poll(); }, -1,
                                   {.unscaled = true, .firstDelay = 0});
    return true;
}

}  // namespace qv::game
