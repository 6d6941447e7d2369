// The level build of the real game: song 1001 becomes a level on its
// scenery, and a chart without its three stars sends the player back Home.

#include <gtest/gtest.h>

#include "../../core/startup_fixture.h"
#include "data/account.h"
#include "data/data_manager.h"
#include "flow/global_func.h"
#include "level/character/player.h"
#include "level/run/game_scene.h"
#include "level/run/run_path_controller.h"
#include "level/scenery/color_controller.h"
#include "level/scenery/ground_controller.h"
#include "platform/scene/scene_manager.h"

namespace qv::game::test {
namespace {

const fs::path kBuilt = QV_BUILT_CONTENT;

// The assembled content with song 1001's chart replaced (when given), and
// its hard chart added (when given).
fs::path contentWithChart(const fs::path& where, const std::optional<std::string>& chart,
                          const std::optional<std::string>& hardChart = std::nullopt) {
    if (!chart) return kBuilt;
    std::map<std::string, std::string> charts{{"first_light", *chart}};
    if (hardChart) charts["first_light_h"] = *hardChart;
    return contentWithCharts(kBuilt, where, charts, {"first_light_h"});
}

constexpr const char* kChartHead = "caption\nLine\tStartTime\tEndTime\tItem\tCondition\tAction\n";
constexpr const char* kThreeStars = "1\t1000\t0\tS\t\t\n2\t2000\t0\tS\t\t\n1\t3000\t0\tS\t\t\n";

// Home with the library open and the first-run lesson done.
void reachLibrary(StartedGame& game) {
    ASSERT_TRUE(game.app);
    ASSERT_TRUE(game.runToLibrary());
    DataManager::SetNeedTutorial(0);
}

TEST(LevelBuild, FirstSongBecomesALevelOnItsScenery) {
    Scratch data;
    StartedGame game(data.path(), kBuilt);
    reachLibrary(game);
    // A saved outfit the tables no longer know: the runner wears the first one.
    ASSERT_TRUE(DataManager::mAccount());
    DataManager::mAccount()->SetSelectedSkinId(99999, 0);
    Util::QuickPlay(1001);
    ASSERT_TRUE(game.runUntil(
        [] { return GameScene::Instance() && GameScene::Instance()->State().isFeverInited; }, 30));
    GameScene& level = *GameScene::Instance();
    EXPECT_EQ(level.mSceneName, "ForestMorning");
    EXPECT_TRUE(game.app->world().service<SceneManager>().findScene(
        GlobalFunc::ScenePath("ForestMorning")));
    EXPECT_FLOAT_EQ(level.State().mRunSpeed, static_cast<float>(DataManager::PlaySong()->RunSpeed));
    // Every chart row is a note point on the built path.
    ASSERT_TRUE(level.mRoadPath && level.run().notes());
    EXPECT_EQ(level.run().notes()->size(), level.normalNoteData.size());
    EXPECT_EQ(level.mRoadPath->Generators().size(), 3u);
    EXPECT_GT(level.mRoadPath->EndPos(), 0);
    EXPECT_GT(level.GetEndPointTime(), 60);
    // The runner and the ground stand at the path's start, on the path.
    ASSERT_TRUE(level.mPlayer && level.mGroundController);
    EXPECT_EQ(level.mPlayer->Runner().path.get(), level.mRoadPath->CurrSpline.get());
    EXPECT_EQ(level.mGroundController->Runner().path.get(), level.mRoadPath->CurrSpline.get());
    EXPECT_EQ(level.mGroundController->object().parent(), &level.object());
    EXPECT_FLOAT_EQ(level.mGroundController->Runner().distance, 0);
    EXPECT_TRUE(level.mColorController);
    EXPECT_FALSE(game.log.has("Player Is Null"));
}

TEST(LevelBuild, AChartWithoutThreeStarsGoesBackHome) {
    Scratch data;
    const std::string twoStars =
        "caption\nLine\tStartTime\tEndTime\tItem\tCondition\tAction\n"
        "1\t1000\t0\tS\t\t\n2\t2000\t0\t\t\t\n1\t3000\t0\tS\t\t\n";
    StartedGame game(data.path(), contentWithChart(data.path(), twoStars));
    reachLibrary(game);
    Util::QuickPlay(1001);
    ASSERT_TRUE(game.runUntil([&] { return game.activeScene() == "Game"; }, 5));
    ASSERT_TRUE(game.runUntil([&] { return game.activeScene() == "Home"; }, 20));
    EXPECT_FALSE(GameScene::Instance());
    EXPECT_TRUE(game.log.has("does not hold exactly 3 stars"));
}

TEST(LevelBuild, ChartsThatCannotBePlayedGoBackHome) {
    const std::string head = kChartHead, stars = kThreeStars;
    struct Case {
        const char* name;
        std::string chart;
        std::optional<std::string> hardChart;
        const char* logged;
    } cases[] = {
        {"no rows", head, std::nullopt, "holds no notes"},
        {"a boss count that is no number", head + stars + "1\t4000\t5000\t\t\tLx\n", std::nullopt,
         "cannot be read"},
        // Caught as the charts are read, not later when Hard or endless is picked.
        {"a colour token that is no number in the hard chart", head + stars,
         head + stars + "1\t4000\t0\t\t\tC2x\n", "first_light_h row 4: chart action"},
        {"a camera object and a scenery switch in one token",
         head + stars + "1\t4000\t0\t\t\tG1S0\n", std::nullopt, "first_light row 4: chart action"},
        {"a hard chart with two stars", head + stars,
         head + "1\t1000\t0\tS\t\t\n2\t2000\t0\tS\t\t\n",
         "first_light_h does not hold exactly 3 stars"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scratch data;
        StartedGame game(data.path(), contentWithChart(data.path(), c.chart, c.hardChart));
        reachLibrary(game);
        Util::QuickPlay(1001);
        if (c.hardChart) {
            // Hard picked: the hard chart is the one that would be played.
            DataManager::PlaySong()->ExistHardLevel = 1;
            DataManager::PlaySong()->SetModeType(1);
        }
        ASSERT_TRUE(game.runUntil([&] { return game.activeScene() == "Game"; }, 5));
        ASSERT_TRUE(game.runUntil([&] { return game.activeScene() == "Home"; }, 20));
        EXPECT_FALSE(GameScene::Instance());
        EXPECT_TRUE(game.log.has(c.logged));
    }
}

}  // namespace
}  // namespace qv::game::test
