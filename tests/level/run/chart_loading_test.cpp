// Charts from the package into rows: the chart cache's names and the level
// build's bomb copies and order check.

#include <gtest/gtest.h>

#include "core/scenes/level_scene.h"
#include "level/note_asset_manager.h"
#include "run_fixture.h"

namespace qv::game::test {
namespace {

constexpr const char* kChart =
    "Lane\tStart\tEnd\tItem\tSection\tAction\n"
    "Line\tStartTime\tEndTime\tItem\tCondition\tAction\n"
    "1\t3000\t0\tB\tintro\t\n"
    "128\t4000\t0\tB\t\t\n"
    "2\t5000\t0\tB\t\t\n"
    "1\t4500\t0\t\t\t\n";

struct ChartGame : RunGame {
    ChartGame() { write(package / "Notes" / "song.txt", kChart); }
};

TEST(ChartLoading, OneChartUnderEitherName) {
    ChartGame game;
    std::vector<int> answers;
    NoteAssetManager::Instance().Preload({"notes/song.txt", "song", "", "missing_chart"},
                                         [&](int index) { answers.push_back(index); });
    // The package answers inside the call; the missing chart asks the
    // resource kit, which knows no such group and answers -1 at once.
    EXPECT_EQ(answers.size(), 4u);
    EXPECT_NE(std::find(answers.begin(), answers.end(), -1), answers.end());
    EXPECT_TRUE(NoteAssetManager::Instance().Load("song"));
    EXPECT_TRUE(NoteAssetManager::Instance().Load("song.txt"));
    EXPECT_FALSE(NoteAssetManager::Instance().Load("other"));
}

TEST(ChartLoading, BombRowsFollowTheirNoteOnTheOtherLane) {
    ChartGame game;
    NoteAssetManager::Instance().Preload({"song"}, {});
    const std::vector<NoteData> rows = LevelScene::GetNoteDataList("song", false);
    ASSERT_EQ(rows.size(), 7u);
    const int lanes[] = {1, 2, 128, 2, 2, 1, 1};
    const NotePointType bomb = NotePointType::Bomb, note = NotePointType::Normal;
    const NotePointType types[] = {note, bomb, note, bomb, note, bomb, note};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].Line, lanes[i]) << i;
        EXPECT_EQ(rows[i].NodeType, types[i]) << i;
    }
    // The copy keeps the times, the item and the rest of the row.
    EXPECT_FLOAT_EQ(rows[1].StartTime, 3);
    EXPECT_EQ(rows[1].Item, "B");
    EXPECT_EQ(rows[1].Condition, "intro");
    // The last row starts before the one it follows: logged, and kept.
    std::size_t logged = 0;
    for (const LogLine& line : game.log.lines)
        logged += line.text.find("error time note!") != std::string::npos;
    EXPECT_EQ(logged, 1u);
}

}  // namespace
}  // namespace qv::game::test
