/*
 * Registers an adapter through which video levels find or open the player window.
 */
#include "flow/level_videos_provider.h"

#include <memory>

#include "core/provided.h"
#include "flow/global_func.h"
#include "songimport/video_player_wnd.h"
#include "ui/level_video.h"

namespace qv::game {
namespace {

class VideoPlayerWindows : public LevelVideos {
  public:
    LevelVideoWindow* Existing() override {
        // Null while no player window exists. The raw pointer does not keep the window alive.
        return VideoPlayerWnd::Exist() ? VideoPlayerWnd::Instance().get() : nullptr;
    }
    void Open() override { GlobalFunc::OpenWnd<VideoPlayerWnd>(); }
};

}  // namespace

void ProvideLevelVideos() {
    provide<LevelVideos>(std::make_shared<VideoPlayerWindows>());
}

}  // namespace qv::game
