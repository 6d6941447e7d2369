// How long a note is in view on every scene, as the game builds its level:
// a note is placed on the road a reach ahead of the runner, and from there
// to the hit line it must be on the screen, never under the video of a
// video level. The time in view is the same on every scene, so a video song
// gives the player as long to read a note as any other.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>

#include "core/messages.h"
#include "data/data_manager.h"
#include "data/song_data.h"
#include "flow/global_func.h"
#include "level/character/player.h"
#include "level/run/game_scene.h"
#include "level/run/run_path_controller.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_coordinates.h"
#include "platform/canvas/rect_transform.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "scene_level.h"
#include "songimport/video_player_wnd.h"

namespace qv::game::test {
namespace {

const fs::path kBuilt = QV_BUILT_CONTENT;
constexpr glm::vec2 kReference{1080, 1920};
constexpr float kLane = 1.38f;      // a lane centre off the road's middle, world units
constexpr float kNoteTop = 0.92f;   // the tap's gem tip above the road, world units
constexpr float kNoteHalf = 0.65f;  // half the tap's width, world units

// The lowest screen y (reference pixels, origin bottom-left) of the video
// picture, as the video window lays it out.
float videoBottom() {
    GlobalFunc::OpenWnd<VideoPlayerWnd>();
    auto video = VideoPlayerWnd::Instance();
    Object* wnd = video ? video->WndObject() : nullptr;
    Object* rect = wnd ? wnd->find("rect") : nullptr;
    Canvas* canvas = rect ? rect->getComponentInParent<Canvas>() : nullptr;
    if (!canvas) return 0;
    float bottom = kReference.y;
    for (const glm::vec3& corner : RectTransform::of(*rect).worldCorners())
        bottom = std::min(bottom, worldToScreenPoint(*canvas->rootCanvas(), corner).y);
    return bottom;
}

struct View {
    float reach = 0;      // world units ahead of the runner where notes are placed
    float speed = 0;      // world units per second
    float firstSeen = 0;  // world units ahead where a note's first pixel shows
    float hitY = 0;       // screen y of the hit line, reference pixels
    bool wholeOnScreen = false;
};

// Where a note in the right lane, `ahead` units before the runner, shows.
glm::vec3 screenOf(const Camera& camera, const Object& runner, float ahead, float x, float y) {
    const glm::vec3 at = runner.transform().transformPoint({x, y, ahead});
    return camera.worldToScreenPoint(at, kReference);
}

// Whether any pixel of that note is on the screen and above `cover` (the
// lowest y that still shows; 0 without a video).
bool shows(const Camera& camera, const Object& runner, float ahead, float cover) {
    for (float x : {kLane - kNoteHalf, kLane + kNoteHalf}) {
        const glm::vec3 top = screenOf(camera, runner, ahead, x, kNoteTop);
        if (top.z > 0 && top.x >= 0 && top.x <= kReference.x && top.y >= 0 && top.y < cover)
            return true;
    }
    return false;
}

View measure(World& world, const GameScene& level, float cover) {
    View v;
    const Camera* camera = world.service<Renderer>().mainCamera();
    const Object* runner = level.mPlayer ? level.mPlayer->RootObject() : nullptr;
    if (!camera || !runner) return v;
    v.speed = level.State().mRunSpeed;
    v.reach = RunPathController::kReachUnits + RunPathController::kReachSeconds * v.speed;
    v.hitY = screenOf(*camera, *runner, 0, kLane, 0).y;
    // A note comes nearer from the reach: the first distance where it shows.
    for (float ahead = v.reach; ahead >= 0; ahead -= 0.05f)
        if (shows(*camera, *runner, ahead, cover)) {
            v.firstSeen = ahead;
            break;
        }
    v.wholeOnScreen = true;
    for (float ahead = v.firstSeen; ahead >= 0; ahead -= 0.5f)
        v.wholeOnScreen = v.wholeOnScreen && shows(*camera, *runner, ahead, cover);
    return v;
}

struct SceneView {
    int scene;
    bool video;  // measured under the video window, as a video song plays it
};

// The video stage under its video, and two scenes without one.
TEST(NoteView, ANoteIsInViewAsLongOnTheVideoStageAsOnOtherScenes) {
    std::optional<float> others;
    for (const SceneView c :
         {SceneView{2001, false}, SceneView{2004, false}, SceneView{2013, true}}) {
        SCOPED_TRACE(c.scene);
        Scratch data;
        StartedGame game(data.path(), kBuilt);
        ASSERT_TRUE(startSceneLevel(game, c.scene, 1));
        World& world = game.app->world();
        const float cover = c.video ? videoBottom() : kReference.y;
        ASSERT_GT(cover, 0) << "the video window has no picture rectangle";
        const View v = measure(world, *GameScene::Instance(), cover);
        ASSERT_GT(v.speed, 0);
        const float seconds = v.firstSeen / v.speed;
        std::printf(
            "scene %d: placed %.1f units ahead, first seen %.1f units ahead, %.2f s in view "
            "at %.1f units/s, hit line at y %.0f\n",
            c.scene, v.reach, v.firstSeen, seconds, v.speed, v.hitY);
        // In view from the moment it is placed (within a tenth of a second)...
        EXPECT_GE(seconds, v.reach / v.speed - 0.1f);
        // ...all the way to the hit line, which is on the screen, clear of the video.
        EXPECT_TRUE(v.wholeOnScreen);
        EXPECT_GT(v.hitY, 0);
        EXPECT_LT(v.hitY, cover);
        if (!others) others = seconds;
        EXPECT_NEAR(seconds, *others, 0.1f);
    }
}

}  // namespace
}  // namespace qv::game::test
