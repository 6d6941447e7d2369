// Chart rows: lanes, times, kinds and boss taps from the file's cells.

#include <gtest/gtest.h>

#include <ostream>

#include <stdexcept>

#include "core/gold_finger_manager.h"
#include "data/table_parser.h"
#include "level/run/note_data.h"
#include "run_fixture.h"

namespace qv::game::test {
namespace {

// Feeds chart text through the table parser and checks the rows that come out. Each case pairs one
// tab-separated line with the lane, seconds, kind and boss taps expected after Init; later tests
// cover the TestBomb switch and the number parser behind action tokens.
struct RowCase {
    const char* line;  // the chart line after the two header lines
    int lane;          // lane number of the note point: 1 left, 2 right
    float start, end;  // seconds
    NotePointType type;
    int bossTaps;
};
// GoogleTest finds this by argument-dependent lookup, so it stays in RowCase's namespace. Tabs
// print as bars to keep empty cells visible in a failure.
void PrintTo(const RowCase& c, std::ostream* out) {
    for (const char* ch = c.line; *ch; ++ch) *out << (*ch == '\t' ? '|' : *ch);
}

class ChartRows : public ::testing::TestWithParam<RowCase> {};

TEST_P(ChartRows, ReadAsTheLevelPlaysThem) {
    RunGame game;
    const RowCase& c = GetParam();
    const std::string text =
        std::string("caption\nLine\tStartTime\tEndTime\tItem\tCondition\tAction\n") + c.line + "\n";
    auto rows = TableParser::ParseValue<NoteData>(text);
    // Exactly one row also shows that neither header line was read as data; front() below relies
    // on it.
    ASSERT_TRUE(rows && rows->size() == 1);
    NoteData& row = rows->front();
    row.Init();
    EXPECT_EQ(row.IsLeftLine() ? 1 : 2, c.lane);
    EXPECT_FLOAT_EQ(row.StartTime, c.start);
    EXPECT_FLOAT_EQ(row.EndTime, c.end);
    EXPECT_EQ(row.NodeType, c.type);
    EXPECT_EQ(row.bossTargetNum, c.bossTaps);
    // Init runs once: a second call leaves the seconds alone.
    row.Init();
    // Converting twice would turn 5000 ms into 5 and then 0.005.
    EXPECT_FLOAT_EQ(row.StartTime, c.start);
}

// An end of 0 or -1 collapses onto the start, so the row is a tap. L8 makes a boss only on a row
// with a length: 10000 to 12000 gives 8 taps, while an end of 0 stays Normal with none. The
// unknown item X also falls back to Normal.
INSTANTIATE_TEST_SUITE_P(
    Cells, ChartRows,
    ::testing::Values(RowCase{"1\t5000\t0\t\t\t", 1, 5, 5, NotePointType::Normal, 0},
                      RowCase{"384\t5000\t7500\t\t\t", 2, 5, 7.5f, NotePointType::Normal, 0},
                      RowCase{"128\t5000\t-1\tS\t\t", 1, 5, 5, NotePointType::Star, 0},
                      RowCase{"2\t10000\t12000\t\t\tL8", 2, 10, 12, NotePointType::Boss, 8},
                      RowCase{"2\t10000\t0\t\t\tL8", 2, 10, 10, NotePointType::Normal, 0},
                      RowCase{"1\t3000\t0\tD\tchorus\t", 1, 3, 3, NotePointType::Diamond, 0},
                      RowCase{"2\t3000\t0\tR\t\t", 2, 3, 3, NotePointType::CheckPoint, 0},
                      RowCase{"1\t3000\t0\tX\t\t", 1, 3, 3, NotePointType::Normal, 0}));

TEST(ChartRowsUnderTestBomb, DiamondsAreBombsAndHoldsAreBosses) {
    RunGame game;
    GoldFingerManager::Instance().TestBomb = true;
    EXPECT_EQ(chartRow(1, 1000, 0, "D").NodeType, NotePointType::Bomb);
    const NoteData hold = chartRow(1, 1000, 2000);
    EXPECT_EQ(hold.NodeType, NotePointType::Boss);
    EXPECT_EQ(hold.bossTargetNum, NoteData::kTestBombBossTaps);
    // A boss token overrides the switch's count.
    EXPECT_EQ(chartRow(1, 1000, 2000, "", "L 3").bossTargetNum, 3);
}

// Spaces around the letter and number are skipped, a bare letter gives no value rather than zero,
// and trailing text throws instead of yielding the 2 already read.
TEST(ActionNumber, ReadsTheRestOfTheTokenAndRefusesJunk) {
    EXPECT_EQ(ActionNumber("C2", 'C'), 2);
    EXPECT_EQ(ActionNumber(" C 12 ", 'C'), 12);
    EXPECT_FALSE(ActionNumber("C", 'C').has_value());
    EXPECT_THROW(ActionNumber("C2x", 'C'), std::invalid_argument);
}

}  // namespace
}  // namespace qv::game::test
