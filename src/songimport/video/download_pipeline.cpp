/*
 * Chains the loader and the conversion job behind one callback. fetch() starts the download, the
 * loader's callback creates the job, and poll() drives both and reports the end. A failed download
 * reports at once and skips the conversion.
 */
#include "songimport/video/download_pipeline.h"

#include <utility>

#include "platform/base/log.h"

namespace qv::game {

VideoDownloadPipeline::VideoDownloadPipeline(HttpClient& http, std::string urlTemplate,
                                             std::filesystem::path dataFolder,
                                             std::string ytDlpProgram)
    : loader_(http, urlTemplate, std::move(ytDlpProgram)),
      urlTemplate_(std::move(urlTemplate)),
      dataFolder_(std::move(dataFolder)) {}

void VideoDownloadPipeline::fetch(const std::string& videoId, Done done) {
    convert_.reset();  // waits for a running conversion of the dropped fetch
    done_ = std::move(done);
    const VideoClass video("", "", videoId, "");
    audioPath_ = video.GetAudioFilePath(dataFolder_).string();
    loader_.Load(video.GetVideoFilePath(dataFolder_), video.GetFullUrl(), video);
    // This repeats the loader's own choice of route: an address from the template means the video
    // can be streamed again, so its file may go; otherwise the file is the level's only copy.
    const auto after = videoMediaAddress(urlTemplate_, videoId) ? VideoAfterConvert::Delete
                                                                : VideoAfterConvert::Keep;
    loader_.OnVideoLoaded = [this, after](const VideoClass&, const LoadOutcome& outcome) {
        if (!outcome.ok) {
            // Nothing partial is converted: the failure goes straight back.
            auto report = std::exchange(done_, nullptr);
            if (report) report(false, {});
            return;
        }
        convert_ = std::make_unique<ConvertJob>(outcome.file, audioPath_, after);
    };
}

void VideoDownloadPipeline::poll() {
    loader_.poll();
    if (!convert_) return;
    const auto result = convert_->poll();
    if (!result) return;
    convert_.reset();
    if (!result->ok) log::warn("video sound conversion failed: {}", result->error);
    // done_ is emptied and the job released before the call, so the callback can start a new fetch
    // without its state being cleared afterwards.
    auto done = std::exchange(done_, nullptr);
    if (done) done(result->ok, result->ok ? audioPath_ : std::string());
}

}  // namespace qv::game
