#pragma once
// The whole road from a video id to the WAV file of its sound: the download, then
// the conversion on a worker. Polled once a frame; each fetch reports once, and a
// new fetch drops the one before it. A video that `video_media_url` does not serve
// (the downloader program fetched it) is kept in the data folder for its level.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "songimport/video/download_converter.h"
#include "songimport/video/download_loader.h"

namespace qv::game {

class VideoDownloadPipeline {
  public:
    using Done = std::function<void(bool ok, const std::string& audioPath)>;

    VideoDownloadPipeline(HttpClient& http, std::string urlTemplate,
                          std::filesystem::path dataFolder, std::string ytDlpProgram = {});

    void fetch(const std::string& videoId, Done done);
    void poll();

  private:
    YouTubeLoader loader_;
    std::string urlTemplate_;
    std::filesystem::path dataFolder_;
    std::unique_ptr<ConvertJob> convert_;
    std::string audioPath_;
    Done done_;
};

}  // namespace qv::game
