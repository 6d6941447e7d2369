#pragma once
// Fetches the video file of one video into the data folder. The media address
// comes from the `video_media_url` template, or else the yt-dlp program fetches
// the watch page's video (started with an argument list, never through a shell).
//
// The bytes land in a ".part" file that becomes the ".mp4" only once it is whole,
// so a cut or failed download never reaches the conversion. One download runs at
// a time: a new Load drops the previous one, whose completion then never runs;
// each load completes exactly once.

#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/answer_limits.h"
#include "songimport/video/download_video_class.h"

namespace qv {
class HttpClient;
}

namespace qv::game {

struct LoadOutcome {
    bool ok = false;
    std::filesystem::path file;  // the whole ".mp4" when ok
    std::string error;           // when not ok: what failed, without query values
};

// The template with every "{id}" replaced, or nothing for an invalid id or an
// empty template.
std::optional<std::string> videoMediaAddress(const std::string& urlTemplate, const std::string& id);
// The arguments that make yt-dlp fetch `watchUrl` (scheme-less) into `file`.
std::vector<std::string> ytDlpArguments(const std::string& watchUrl,
                                        const std::filesystem::path& file);

class YouTubeLoader {
  public:
    using LoadedFn = std::function<void(const VideoClass&, const LoadOutcome&)>;

    // `ytDlpProgram` empty: look for "yt-dlp" on PATH.
    YouTubeLoader(HttpClient& http, std::string urlTemplate, std::string ytDlpProgram = {});
    ~YouTubeLoader();
    YouTubeLoader(const YouTubeLoader&) = delete;
    YouTubeLoader& operator=(const YouTubeLoader&) = delete;

    // Starts fetching `videoData` into storeFilePath + ".mp4". Set OnVideoLoaded
    // after the call; it runs on the frame thread, from poll() or the HTTP poll.
    void Load(const std::filesystem::path& storeFilePath, const std::string& videoUrl,
              const VideoClass& videoData);
    // Checks, once a frame, whether a running yt-dlp has ended.
    void poll();
    bool loading() const { return token_ != nullptr; }
    const VideoClass& video() const { return video_; }

    LoadedFn OnVideoLoaded = [](const VideoClass&, const LoadOutcome&) {};
    // Bytes a video fetched from `video_media_url` may have; a longer body
    // fails like a cut download and leaves no file.
    std::int64_t maxVideoBytes = answer_limit::kVideoFile;

  private:
    void startHttp(const std::string& address);
    void startYtDlp(const std::string& videoUrl);
    void finish(LoadOutcome outcome);

    HttpClient& http_;
    std::string urlTemplate_;
    std::string ytDlpProgram_;
    VideoClass video_;
    std::filesystem::path target_;  // the ".mp4"
    std::filesystem::path part_;    // where its bytes arrive
    std::shared_ptr<int> token_;    // the current load; replaced to drop it
    std::optional<std::future<LoadOutcome>> process_;
    int pid_ = -1;
};

}  // namespace qv::game
