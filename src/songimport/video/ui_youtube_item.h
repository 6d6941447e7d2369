#pragma once
// One result cell of the video search: the video's thumbnail. A tap runs the
// import of that video: the details request checks that it is under five
// minutes, the video is handed to the downloader, its audio is loaded and
// charted, the song is recorded and the level starts. The cell drives the
// search window's loading mask, stage texts and error panel meanwhile.

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/render/pixel_image.h"
#include "platform/scene/component.h"
#include "platform/scene/component_ref.h"
#include "platform/scene/routine.h"
#include "songimport/video/video_search_api.h"

namespace qv {
class Image;
class Text;
struct Sprite;
}  // namespace qv

namespace qv::game {

class VideoClass;

class UIYoutubeItem : public Component {
  public:
    // Hands a video to the downloader, which later calls back once, on the
    // frame thread, with the WAV file of its audio or with a failure. Set by
    // the downloader at start-up; while it is unset a fetch fails at once.
    using AudioReady = std::function<void(bool ok, const std::string& audioPath)>;
    using VideoFetch = std::function<void(const std::string& videoId, AudioReady done)>;
    static VideoFetch& Fetcher();

    static constexpr float kImportTimeOut = 200.0f;  // s from the fetch to the level start

    Ref<Image> pic;
    Ref<Text> titleText;  // the video's title under its picture
    std::shared_ptr<const Sprite> defaultPic;
    bool isReady = false;
    std::string mVideoId;
    std::string videoTitle;
    std::function<void(bool)> onfinish;
    ClipPtr mAudioclip;

    void SetInfo(const VideoInfo& videoInfo, std::function<void(bool)> onDownloadPic);
    const std::string& PicUrl() const { return picurl; }
    void SetPicUrl(std::string url);
    void Reset();
    void OnClickPic();
    void DownloadMp3();
    void StopDownLoadMp3();

    // The answer of a details request: whether the video may be imported.
    static bool CheckDuring(bool ok, const std::string& body);

    void onStart() override;
    void onDestroy() override;
    std::unique_ptr<Component> clone() const override;

  private:
    void GetImage(std::string url);
    void GetVideoDuring();
    void GetMp3Link(std::string videoId);
    Routine LoadMp3Audio(std::string path);
    Routine GeneratePoints();
    Routine DownLoadTimeOut(float time);
    // Shows the thumbnail once its decoding, off the frame thread, is done.
    Routine ShowThumbnail(std::future<std::optional<PixelImage>> decoding);
    void stopRoutines();

    std::string picurl;
    std::shared_ptr<int> picAlive_;     // owner of the running thumbnail fetch
    std::shared_ptr<int> importAlive_;  // owner of the running details request and fetch
    RoutineHandle downLoadingMp3;
    RoutineHandle netTimeOut;
    RoutineHandle generating_;
    RoutineHandle showingPic_;

    // A thumbnail is a few hundred pixels a side; a far larger one is refused.
    static constexpr std::int64_t kThumbnailPixels = 2048 * 2048;
};

}  // namespace qv::game
