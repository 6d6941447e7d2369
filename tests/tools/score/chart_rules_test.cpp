/*
 * Tests the rule checker, the statistics and the text format of charts on one hand-written chart
 * that keeps every rule. The rule test copies this chart for each case, breaks it in one small way
 * and expects the matching rule among the problems reported. The same chart gives known totals for
 * the statistics and is written to text and read back to prove that the compared fields survive.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "score/chart.h"
#include "score/chart_rules.h"

namespace qv::score {
namespace {

// An end time of 0 marks a plain tap, while holds and bosses are written out as full rows with an
// end.
ChartRow tap(int lane, int ms, std::string item = "", std::string action = "") {
    return ChartRow{lane, ms, 0, std::move(item), "", std::move(action)};
}

// A small chart that keeps every rule, with one of each kind of row.
std::vector<ChartRow> goodChart() {
    // The broken-rule cases address these rows by index and the statistics test counts them, so
    // adding, removing or moving a row means updating both. For example, r[4] is the star at 7000,
    // r[5] the checkpoint and r[10] the boss.
    return {
        tap(1, 4000),
        tap(2, 4500, "", "C2"),
        ChartRow{1, 5000, 6000, "", "", ""},  // hold
        tap(2, 5500, "D"),
        tap(1, 7000, "S"),
        tap(2, 7600, "R"),
        tap(1, 8000),
        tap(2, 8000),       // double
        tap(2, 9000, "B"),  // and a bomb on lane 1
        tap(1, 10500, "S"),
        ChartRow{1, 12000, 16000, "", "", "L8"},  // boss
        tap(2, 17000),
        tap(1, 18000, "S"),
    };
}

// Other problems may be present too, because one edit can break several rules at once.
bool hasRule(const std::vector<ChartProblem>& problems, const std::string& rule) {
    return std::any_of(problems.begin(), problems.end(),
                       [&](const ChartProblem& p) { return p.rule == rule; });
}

TEST(ChartRules, AGoodChartPasses) {
    const auto problems = checkChartRules(goodChart());
    for (const ChartProblem& p : problems)
        ADD_FAILURE() << p.rule << " at " << p.atMs << ": " << p.detail;
}

TEST(ChartRules, EachBrokenRuleIsFound) {
    struct Case {
        const char* what;
        std::function<void(std::vector<ChartRow>&)> change;
        const char* rule;
    };
    // A case that adds a star also clears one, so the count stays at three and only the position
    // is wrong: with r[6] starred and r[9] cleared, the stars at 7000 and 8000 are 1 s apart. The
    // lane gap cases work on close times, such as a hold that ends at 6800 before the tap at 7000
    // in its lane.
    const Case cases[] = {
        {"two stars", [](auto& r) { r[4].item.clear(); }, "stars"},
        {"stars 1 s apart", [](auto& r) { r[6].item = "S", r[9].item.clear(); }, "stars"},
        {"a first star at 3 s",
         [](auto& r) { r[0].startMs = 3000, r[0].item = "S", r[4].item.clear(); }, "stars"},
        {"a row after the last star", [](auto& r) { r.push_back(tap(2, 19000)); }, "stars"},
        {"an action on a bomb row", [](auto& r) { r[8].action = "G1"; }, "bomb action"},
        {"a row inside the boss", [](auto& r) { r.insert(r.begin() + 11, tap(2, 14000)); }, "boss"},
        {"a boss token on a tap", [](auto& r) { r[11].action = "L4"; }, "boss"},
        {"a checkpoint on a note's time", [](auto& r) { r[5].startMs = 8000; }, "checkpoint"},
        {"a bomb beside a double", [](auto& r) { r[8].startMs = 8250; }, "lane gap"},
        {"a hold ending near the next note", [](auto& r) { r[2].endMs = 6800; }, "lane gap"},
        {"two taps of one lane 300 ms apart", [](auto& r) { r[1].startMs = 4700, r[1].line = 1; },
         "lane gap"},
        {"rows out of order", [](auto& r) { r[11].startMs = 11000; }, "order"},
        {"two tokens in one action", [](auto& r) { r[1].action = "C2G1"; }, "action"},
        {"a diamond hold", [](auto& r) { r[2].item = "D"; }, "hold"},
    };
    for (const Case& c : cases) {
        auto rows = goodChart();
        c.change(rows);
        EXPECT_TRUE(hasRule(checkChartRules(rows), c.rule)) << c.what;
    }
}

TEST(ChartRules, StatsCountKindsAndDensity) {
    const ChartStats s = chartStats(goodChart());
    EXPECT_EQ(s.rows, 13);
    // The checkpoint is a row but not a playable one, which makes 12 of 13.
    EXPECT_EQ(s.playable, 12);
    EXPECT_EQ(s.checkpoints, 1);
    // The boss also has an end time but is counted apart from the holds.
    EXPECT_EQ(s.holds, 1);
    EXPECT_EQ(s.bosses, 1);
    // The pair at 8000 counts as one double, though both its rows are playable.
    EXPECT_EQ(s.doubles, 1);
    EXPECT_EQ(s.bombs, 1);
    EXPECT_EQ(s.diamonds, 1);
    EXPECT_EQ(s.stars, 3);
    // The span runs from the first start to the last, 18000 - 4000 ms, so the density is 12
    // playable rows over 14 s.
    EXPECT_DOUBLE_EQ(s.spanSeconds, 14.0);
    EXPECT_DOUBLE_EQ(s.notesPerSecond, 12.0 / 14.0);
}

TEST(ChartText, WritesAndReadsTheTableFormat) {
    const auto rows = goodChart();
    const std::string text = writeChartText(rows);
    // The text opens with a caption line, so the column names start after the first line break.
    const std::size_t names = text.find('\n') + 1;
    EXPECT_EQ(text.substr(names, text.find('\n', names) - names),
              "Line\tStartTime\tEndTime\tItem\tCondition\tAction");
    std::vector<ChartRow> back;
    std::string error;
    ASSERT_TRUE(readChartText(text, back, error)) << error;
    ASSERT_EQ(back.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(back[i].line, rows[i].line);
        EXPECT_EQ(back[i].startMs, rows[i].startMs);
        EXPECT_EQ(back[i].endMs, rows[i].endMs);
        EXPECT_EQ(back[i].item, rows[i].item);
        EXPECT_EQ(back[i].action, rows[i].action);
    }
    // Columns by name, decimals, blank lines, CR LF and unknown columns.
    ASSERT_TRUE(readChartText(
        "caption\r\n\r\nItem\tExtra\tStartTime\tLine\r\nS\tzz\t5000.0\t128\r\n", back, error))
        << error;
    // The vector still held the 13 rows read before, so a size of 1 also shows that reading
    // replaces the old content.
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].startMs, 5000);
    EXPECT_EQ(back[0].lane(), 1);
    EXPECT_EQ(back[0].item, "S");
    EXPECT_FALSE(readChartText("caption\nLine\tStartTime\n1\tsoon\n", back, error));
    EXPECT_NE(error.find("line 3"), std::string::npos) << error;
}

}  // namespace
}  // namespace qv::score
