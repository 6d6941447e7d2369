// The first-run lesson in the real game: its level is built from the lesson's
// own chart behind an empty screen, the story holds the level's set-up back,
// and then either the first song or the lesson run follows.

#include <gtest/gtest.h>

#include "../../core/startup_fixture.h"
#include "data/data_manager.h"
#include "data/song_data.h"
#include "flow/scenes/level_scene.h"
#include "level/run/game_scene.h"
#include "level/tutorial/in_game_tutorial_wnd.h"
#include "level/tutorial/tutorial_manager.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "songlist/prelevel/play_game_wnd.h"

namespace qv::game::test {
namespace {

const fs::path kBuilt = QV_BUILT_CONTENT;

// Two taps and no star: the lesson is not held to the three stars of a song.
constexpr const char* kStarlessLesson =
    "caption\nLine\tStartTime\tEndTime\tItem\tCondition\tAction\n"
    "1\t2000\t0\t\t\t\n2\t3000\t0\t\t\t\n";

// The assembled content with the lesson's chart replaced.
fs::path contentWithLesson(const fs::path& where, const std::string& chart) {
    return contentWithCharts(kBuilt, where, {{"tavro_new_player", chart}});
}

Camera* mainCamera(StartedGame& game) {
    return game.app->world().service<Renderer>().mainCamera();
}

// From start-up to the story of the lesson's level; none when it never came.
GameScene* reachStory(StartedGame& game) {
    if (!game.app) return nullptr;
    game.withLesson();
    const bool told = game.runUntil(
        [] { return InGameTutorialWnd::Exist() && GameScene::Instance() != nullptr; }, 30);
    return told ? GameScene::Instance() : nullptr;
}

TEST(TutorialLevel, TheLessonIsBuiltFromItsOwnChartBehindAnEmptyScreen) {
    Scratch data;
    StartedGame game(data.path(), contentWithLesson(data.path(), kStarlessLesson));
    GameScene* level = reachStory(game);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->normalNoteData.size(), 2u);
    EXPECT_TRUE(level->hardNoteData.empty());
    ASSERT_TRUE(mainCamera(game));
    EXPECT_EQ(mainCamera(game)->cullingMask, 0u);
    EXPECT_EQ(mainCamera(game)->clear, CameraClear::SolidColor);
    EXPECT_EQ(mainCamera(game)->background.a, 0.0f);
    // The story holds the set-up back.
    game.run(3);
    EXPECT_TRUE(TutorialManager::Instance().IsStoryRunning());
    EXPECT_FALSE(level->State().isFeverInited);
    EXPECT_FALSE(LevelScene::TutorialBuildFailed());

    // On the very first start the story is followed by song 1001's own level.
    ASSERT_TRUE(game.runUntil(
        [] {
            const GameScene* song = GameScene::Instance();
            return !DataManager::IsNeedTutorial() && song && song->State().isFeverInited;
        },
        40));
    EXPECT_EQ(DataManager::FirstTutorial(), 0);
    EXPECT_TRUE(DataManager::IsFirstSong());
    EXPECT_GT(GameScene::Instance()->normalNoteData.size(), 2u);
    EXPECT_FALSE(game.log.has("no level to set up"));
}

TEST(TutorialLevel, TheLessonRunFollowsTheStoryWhenTheStoryWasToldBefore) {
    Scratch data;
    StartedGame game(data.path(), kBuilt);
    ASSERT_TRUE(game.app);
    game.app->preferences().setInt("FirstTutorial", 0);
    const Ref<GameScene> level = reachStory(game);
    ASSERT_TRUE(level);
    ASSERT_TRUE(game.runUntil([&] { return level && level->State().isFeverInited; }, 30));
    ASSERT_TRUE(game.runUntil([] { return PlayGameWnd::Exist(); }, 5));
    EXPECT_TRUE(level);  // the same level: no scene was loaded
    EXPECT_TRUE(DataManager::IsNeedTutorial());
    ASSERT_TRUE(mainCamera(game));
    EXPECT_EQ(mainCamera(game)->cullingMask, TutorialManager::kLevelCullingMask);
    EXPECT_EQ(mainCamera(game)->clear, CameraClear::Sky);
}

TEST(TutorialLevel, ALessonThatCannotBeBuiltIsTriedOnceThenTheLibraryOpens) {
    Scratch data;
    StartedGame game(
        data.path(),
        contentWithLesson(data.path(),
                          "caption\nLine\tStartTime\tEndTime\tItem\tCondition\tAction\n"));
    ASSERT_TRUE(game.app);
    game.withLesson();
    ASSERT_TRUE(game.runUntil([&] { return game.activeScene() == "Game"; }, 20));
    ASSERT_TRUE(game.runToLibrary(20));
    EXPECT_TRUE(LevelScene::TutorialBuildFailed());
    EXPECT_TRUE(game.log.has("holds no notes"));
    game.run(5);
    EXPECT_EQ(game.activeScene(), "Home");
    EXPECT_TRUE(DataManager::IsNeedTutorial());  // the lesson is still ahead next time
}

}  // namespace
}  // namespace qv::game::test
