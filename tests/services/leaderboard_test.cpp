/*
 * Runs the leaderboard service inside a started game and checks both ends of it: the JSON score
 * file it writes and the window it opens. Scores for the file come in through ReportScore after
 * sign-in, while the window takes its rows from the best scores held by the song items. Opening
 * and closing the window take effect over a frame, so the tests step one before looking.
 */
#include <gtest/gtest.h>

#include "data/song_data.h"
#include "data/song_data_manager.h"
#include "flow/leaderboard_window_provider.h"
#include "meta/leaderboard/leaderboard_wnd.h"
#include "platform/base/files.h"
#include "services/leaderboard.h"
#include "services/sdk/game_services_sdk.h"
#include "services_fixture.h"
#include "ui/dialogs/dialog_support.h"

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
    // The best comes neither first nor last, so keeping the first score (30) or the latest (50)
    // would fail the check for 55.
    for (int score : {30, 55, 50}) Leaderboard::ReportScore("snow", score);
    Leaderboard::ReportScore("", 99);  // a board needs an id
    const auto boards = nlohmann::json::parse(*readFileText(file));
    EXPECT_EQ(boards, nlohmann::json({{"snow", 55}}));
    // The lower scores 30 and 50 count as reported too; the 40 before sign-in and the 99 without
    // an id add no line.
    EXPECT_EQ(logged("Report Score Successs"), 3u);
}

TEST_F(LeaderboardTest, TheLocalScreenListsThePlayersBestsHighestFirst) {
    start();
    ProvideLeaderboardWindow();  // as the game's start-up does
    makeRoot();
    Leaderboard& board = Leaderboard::Instance();
    frame();
    // Nothing scored yet: the window opens on its empty line.
    board.ShowTotalLeaderboard();
    frame();
    ASSERT_TRUE(Window<LeaderboardWnd>::Exist());
    auto wnd = LeaderboardWnd::Instance();
    EXPECT_TRUE(wnd->Entries().empty());
    EXPECT_TRUE(wnd->Control("Empty")->activeSelf());
    wnd->Close();
    frame();

    const auto& songs = SongDataManager::Instance().GetAllItem();
    ASSERT_GE(songs.size(), 3u);
    songs[0].SetScoreNum(120);
    songs[1].SetScoreNum(900);
    songs[2].SetScoreNum(0);           // never scored: left out
    board.DoLeaderboard("any_board");  // one board asked for: the same screen
    frame();
    ASSERT_TRUE(Window<LeaderboardWnd>::Exist());
    wnd = LeaderboardWnd::Instance();
    using E = LeaderboardWnd::Entry;
    // The expected order is the reverse of the song list, so rows left unsorted would fail.
    EXPECT_EQ(wnd->Entries(), (std::vector<E>{{songs[1].SongId, songs[1].Name, 900},
                                              {songs[0].SongId, songs[0].Name, 120}}));
    EXPECT_FALSE(wnd->Control("Empty")->activeSelf());
    // Looks up the row first and the part inside it, because the rows share part names such as
    // "Score".
    const auto label = [&](const char* row, const char* part) {
        return dialog::textValue(dialog::textOf(wnd->Control(part, wnd->Control(row))));
    };
    EXPECT_EQ(label("Row1", "Score"), "900");
    EXPECT_EQ(label("Row2", "Name"), songs[0].Name);
    EXPECT_EQ(logged("Show Leaderboard"), 1u);
}

}  // namespace
}  // namespace qv::game::test
