#include <gtest/gtest.h>

#include "platform/base/files.h"
#include "services/leaderboard.h"
#include "services/sdk/game_services_sdk.h"
#include "services_fixture.h"

namespace qv::game::test {
namespace {

class LeaderboardTest : public ServicesTest {};

TEST_F(LeaderboardTest, ScoresCountOnlyAfterSignInAndTheBestIsKept) {
    start();
    Leaderboard& board = Leaderboard::Instance();
    frame();
    Leaderboard::ReportScore("snow", 40);  // not signed in: dropped, not queued
    const auto file = dataDir / LocalGameServices::kFileName;
    EXPECT_FALSE(pathExists(file));

    int answers = 0;
    board.DoLogin([&](bool ok) { answers += ok; });
    board.DoLogin([&](bool ok) { answers += ok; });  // signed in already: at once
    EXPECT_EQ(answers, 2);
    EXPECT_TRUE(board.m_IsLogin);
    for (int score : {30, 55, 50}) Leaderboard::ReportScore("snow", score);
    Leaderboard::ReportScore("", 99);  // a board needs an id
    const auto boards = nlohmann::json::parse(*readFileText(file));
    EXPECT_EQ(boards, nlohmann::json({{"snow", 55}}));
    EXPECT_EQ(logged("Report Score Successs"), 3u);
}

}  // namespace
}  // namespace qv::game::test
