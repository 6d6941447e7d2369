// Charts from the package into rows: the chart cache's names and the level
// build's bomb copies and order check.

#include <gtest/gtest.h>

#include "core/game_context.h"
#include "data/data_manager.h"
#include "flow/scenes/level_scene.h"
#include "resources/note_asset_manager.h"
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

// A player's chart gets the import's check in the log as it is read; a
// built-in chart is not looked for among the player's.
TEST(ChartLoading, AnImportedChartIsCheckedAsItIsRead) {
    ChartGame game;
    game.write(GameContext::current().dataDir() / "DIYNotes" / "mine.txt", kChart);
    NoteAssetManager::Instance().PreLoadDIY("");
    NoteAssetManager::Instance().Preload({"song"}, {});
    auto song = std::make_shared<SongData>();
    song->Note = "mine";
    DataManager::PlaySong() = song;
    auto count = [&](std::string_view text) {
        std::size_t n = 0;
        for (const LogLine& line : game.log.lines) n += line.text.find(text) != std::string::npos;
        return n;
    };
    EXPECT_EQ(LevelScene::GetNoteDataList("mine", true).size(), 7u);
    EXPECT_EQ(count("S Num:"), 1u);
    EXPECT_EQ(count("mine has error time note! StartTime:"), 1u);
    song->Note = "song";
    LevelScene::GetNoteDataList("song", false);
    EXPECT_EQ(count("S Num:"), 1u);
    EXPECT_EQ(count("not exist"), 0u);
    DataManager::PlaySong() = nullptr;
}

}  // namespace
}  // namespace qv::game::test
