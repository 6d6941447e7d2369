// The preload counter's finish callback.

#include <gtest/gtest.h>

#include "kit_fixture.h"
#include "resources/asset_utility.h"
#include "storage_server.h"

namespace qv::game::test {
namespace {

// Finishing takes two conditions, LoadCount reaching TotalCount and an idle kit. The test meets
// them one after the other to show that the first alone is not enough.
TEST(AssetUtilityTest, FinishesOnceAnswersAreInAndTheKitIsIdle) {
    KitGame game;
    SilentPort silent;
    KitGame::lists(game.streaming, 1);
    game.begin("", false);
    // A download that never answers keeps the kit busy.
    game.kit().remoteurl = silent.urlTemplate();
    game.kit().LoadFromRemote("music/sounds/x", "", {}, {}, true);
    game.frame();

    auto& preload = AssetUtility::Create();
    EXPECT_EQ(&AssetUtility::Create(), &preload) << "one per world";
    int finished = 0;
    preload.WaitForFinish([&] { ++finished; });
    // Adding 10 rather than 1 tells the callbacks apart: a total of 11 means each ran exactly
    // once.
    preload.WaitForFinish([&] { finished += 10; });
    preload.TotalCount = 1;  // an answer still to come
    game.frames(2);
    EXPECT_FALSE(preload.Completed());
    preload.LoadCount = 1;
    game.frames(2);
    EXPECT_TRUE(preload.Completed());
    EXPECT_EQ(finished, 0) << "the kit is still busy";
    // Drops the download that never answers, which leaves the kit idle.
    game.kit().ClearTask();
    game.frames(3);
    EXPECT_EQ(finished, 11);
}

TEST(AssetUtilityTest, ChartPreloadsCountEveryAnswerFoundOrNot) {
    KitGame game;
    KitGame::lists(game.streaming, 1);
    game.begin("", false);
    auto& preload = AssetUtility::Create();
    int finished = 0;
    preload.WaitForFinish([&] { ++finished; });
    preload.PreloadNote({"no_such_chart_a", "no_such_chart_b"});
    // The total is raised within the call itself, before a frame runs, so the counter cannot look
    // complete too early.
    EXPECT_EQ(preload.TotalCount, 2);
    game.frames(5);
    EXPECT_EQ(preload.LoadCount, 2);
    EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace qv::game::test
