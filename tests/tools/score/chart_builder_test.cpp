/*
 * Tests the chart builder by sending small scores, written as text, through the whole chain:
 * parseScore reads the text, sequenceScore gives the notes their times in milliseconds, and
 * buildChart or buildTutorialChart turns both into rows. The fixture keeps the score, the sequence
 * and a list of permitted note times, and its tests hold the rows against that list, the chart
 * rules and the marks in the form. The cover test stands apart from the fixture and builds one
 * score twice with a different weight.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "score/chart_builder.h"
#include "score/chart_rules.h"
#include "score/score_parser.h"
#include "score/sequence.h"

namespace qv::score {
namespace {

// 34 bars at 120 bpm (68 s): a groove, a tune, a break of long tones.
const char* kMiniScore = R"(
song 5 mini "Mini"
tempo 120
chart normal density=2.0 holds=2 gap=250
chart hard density=2.6 holds=1.5 gap=150 doubles=0.1
track drums kit=standard chart=kick+snare
track lead sound=marimba chart=taps+holds weight=2
pattern drums beat
  kick  X... x... X... x...
  snare .... x... .... x...
  hat   x.x. x.x. x.x. x.x.
end
pattern lead tune
  c5/8 d5/8 e5/8 g5/8 a5/4 g5/4 | e5/8 d5/8 c5/8 d5/8 e5/2
  g5/8 a5/8 g5/8 e5/8 d5/4 c5/4 | d5/8 e5/8 d5/8 c5/8 c5/2
end
pattern lead long
  c5/1 | g4/1
end
section a intro 4
  drums beat
end
section v verse 8
  drums beat
  lead tune
end
section c chorus 8
  drums beat
  lead tune
end
section b break 4
  drums beat
  lead long
end
section e ending 2
  drums beat
end
form
  a
  v checkpoint C2
  c star diamonds=2 bombs=1 G1
  b boss
  c star C3
  e
end
tutorial lesson
  left       2 2
  right      4 2
  alternate  6 2
  double    13 2
  hold      21 4
end
)";

class ChartBuilderTest : public ::testing::Test {
  protected:
    ChartBuilderTest() : score(parseScore(kMiniScore, "mini.score")), seq(sequenceScore(score)) {
        for (const NoteEvent& e : seq.notes) {
            const Track& t = score.tracks[static_cast<std::size_t>(e.track)];
            // The drum track charts kick and snare only, which are pitches 36 and 38. Hat notes
            // stay off the list, so a row that sits on a hat alone fails the note check.
            if (t.drums && e.pitch != 36 && e.pitch != 38) continue;
            noteStarts.push_back(static_cast<int>(std::lround(e.startMs)));
        }
    }

    // Note times are rounded to whole milliseconds, so a chart time may differ by one. The charted
    // parts of the mini score move in steps of 250 ms or more, so this slack cannot reach a wrong
    // note.
    bool onANote(int ms) const {
        return std::any_of(noteStarts.begin(), noteStarts.end(),
                           [&](int s) { return std::abs(s - ms) <= 1; });
    }

    static void expectRulesKept(const std::vector<ChartRow>& rows, const char* which) {
        for (const ChartProblem& p : checkChartRules(rows))
            ADD_FAILURE() << which << ": " << p.rule << " at " << p.atMs << ": " << p.detail;
    }

    // Members are initialised in the order declared here, and sequenceScore reads score, so score
    // must stay above seq.
    Score score;
    Sequence seq;
    std::vector<int> noteStarts;
};

TEST_F(ChartBuilderTest, ChartsKeepTheRulesAndSitOnNotes) {
    const ChartBuild normal = buildChart(score, seq, score.normal);
    const ChartBuild hard = buildChart(score, seq, score.hard);
    expectRulesKept(normal.rows, "normal");
    expectRulesKept(hard.rows, "hard");
    for (const auto* chart : {&normal, &hard})
        for (const ChartRow& r : chart->rows) {
            // A checkpoint must keep clear of the notes' times, so it is excused from sitting on
            // one.
            if (!r.isCheckpoint()) {
                EXPECT_TRUE(onANote(r.startMs)) << "no note at " << r.startMs;
            }
        }
    const ChartStats n = chartStats(normal.rows);
    const ChartStats h = chartStats(hard.rows);
    EXPECT_NEAR(n.notesPerSecond, 2.0, 0.5);
    EXPECT_NEAR(h.notesPerSecond, 2.6, 0.3);
    // The two tolerances alone would accept normal at 2.5 and hard at 2.3, so the ratio is checked
    // as well. The targets differ by a factor of 1.3, which leaves some room above 1.15.
    EXPECT_GT(h.notesPerSecond, n.notesPerSecond * 1.15);
    EXPECT_GT(n.holds, 0);
    EXPECT_GT(h.doubles, 0);
    // The form marks only two stars, one on each chorus, so the third has to come from the
    // builder.
    EXPECT_EQ(n.stars, 3);
    // The groove has a kick at 0 ms, so the builder must pass over the notes inside the lead-in.
    EXPECT_GE(normal.rows.front().startMs, kChartLeadInMs);
}

TEST_F(ChartBuilderTest, FormMarksBecomeRows) {
    const ChartBuild chart = buildChart(score, seq, score.normal);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(chart.warnings.empty()) << chart.warnings.front();
    const auto& rows = chart.rows;
    // Gives the first playable row at or after a time. The search result is dereferenced
    // unchecked, so ms must not lie beyond the last playable row.
    auto firstFrom = [&](int ms) {
        return *std::find_if(rows.begin(), rows.end(), [&](const ChartRow& r) {
            return r.startMs >= ms && !r.isCheckpoint();
        });
    };
    // Sections: verse at 8 s, chorus at 24 s, break 40..48 s, chorus at 48 s.
    EXPECT_EQ(firstFrom(8000).action, "C2");
    EXPECT_EQ(firstFrom(24000).action, "G1");
    EXPECT_EQ(firstFrom(48000).action, "C3");
    const auto boss =
        std::find_if(rows.begin(), rows.end(), [](const ChartRow& r) { return r.isBoss(); });
    ASSERT_NE(boss, rows.end());
    EXPECT_EQ(boss->startMs, 40000);
    // The break lasts until 48000, and the boss ends one beat of 500 ms before the chorus that
    // follows.
    EXPECT_EQ(boss->endMs, 47500);
    EXPECT_EQ(boss->action, "L15");
    const auto checkpoint =
        std::find_if(rows.begin(), rows.end(), [](const ChartRow& r) { return r.isCheckpoint(); });
    ASSERT_NE(checkpoint, rows.end());
    // The checkpoint needs a gap between notes, so it may land up to two bars (4000 ms) either
    // side of the verse's start.
    EXPECT_NEAR(checkpoint->startMs, 8000, 4000);
    int diamonds = 0, bombs = 0;
    for (const ChartRow& r : rows) {
        // Only the first chorus asks for diamonds and a bomb. The window ends before 40000, where
        // the boss begins, and each comparison adds 0 or 1 to its count.
        const bool inChorus = r.startMs >= 24000 && r.startMs < 40000;
        diamonds += inChorus && r.item == "D";
        bombs += inChorus && r.item == "B";
    }
    EXPECT_EQ(diamonds, 2);
    EXPECT_EQ(bombs, 1);
}

TEST_F(ChartBuilderTest, TheLessonTeachesOneThingAtATime) {
    const TutorialBuild lesson = buildTutorialChart(score, seq);
    expectRulesKept(lesson.chart.rows, "lesson");
    ASSERT_EQ(lesson.windows.size(), 5u);
    // Collects the rows that start inside one window. The end is exclusive, so a row on the border
    // of two adjoining windows counts for the later one only.
    auto rowsIn = [&](std::size_t w) {
        std::vector<ChartRow> in;
        for (const ChartRow& r : lesson.chart.rows)
            if (r.startMs >= lesson.windows[w].startMs && r.startMs < lesson.windows[w].endMs)
                in.push_back(r);
        return in;
    };
    // The windows follow the order of the tutorial block: 0 is left (lane 1), 1 is right (lane 2),
    // then alternate, double and hold.
    for (std::size_t w : {std::size_t{0}, std::size_t{1}}) {
        const auto in = rowsIn(w);
        // Without a minimum count, an empty window would pass the lane loop below unnoticed.
        ASSERT_GE(in.size(), 2u) << lesson.windows[w].step;
        for (const ChartRow& r : in) EXPECT_EQ(r.lane(), w == 0 ? 1 : 2) << r.startMs;
    }
    const auto alternate = rowsIn(2);
    ASSERT_GE(alternate.size(), 3u);
    for (std::size_t i = 1; i < alternate.size(); ++i)
        EXPECT_NE(alternate[i].lane(), alternate[i - 1].lane());
    EXPECT_GT(chartStats(rowsIn(3)).doubles, 0);
    EXPECT_GT(chartStats(rowsIn(4)).holds, 0);
    // Checkpoints get no exception here, so every row of the lesson has to sit on a note.
    for (const ChartRow& r : lesson.chart.rows) EXPECT_TRUE(onANote(r.startMs)) << r.startMs;
}

// A part only the hard chart plays: weighted as a texture, its notes that
// follow a kick by a sixteenth are covered by it and stay out of the chart;
// weighted as a voice of its own, they may be charted.
TEST(ChartBuilderCover, TextureNotesJustAfterAnotherPartsHitStayOut) {
    // The hard chart's gap of 120 ms is just under a sixteenth (125 ms), so spacing alone does not
    // forbid an arp note right after a kick. WEIGHT is replaced before parsing.
    const char* kScore = R"(
song 6 cover "Cover"
tempo 120
chart normal density=1.5 holds=2 gap=250
chart hard density=5.5 holds=8 gap=120
track drums kit=standard chart=kick
track arp sound=harp hard=taps weight=WEIGHT
pattern drums beat
  kick  ...x .... ...x ....
end
pattern arp run
  c5/16 e5/16 g5/16 e5/16 c5/16 e5/16 g5/16 e5/16 c5/16 e5/16 g5/16 e5/16 c5/16 e5/16 g5/16 e5/16
end
section a verse 16
  drums beat
  arp run
end
form
  a
end
)";
    for (const char* weight : {"0.5", "1"}) {
        std::string text = kScore;
        text.replace(text.find("WEIGHT"), 6, weight);
        const Score score = parseScore(text, "cover.score");
        const Sequence seq = sequenceScore(score);
        const ChartBuild hard = buildChart(score, seq, score.hard);
        // Kicks a sixteenth before every second beat (375 ms, then every
        // 1000 ms), so that the arp's beats (125 ms sixteenths) follow them.
        int covered = 0, free = 0;
        for (const ChartRow& r : hard.rows) {
            // Time since the last kick, from 0 to 999 ms. Adding 1000 first keeps the value
            // positive for rows before the first kick at 375 ms.
            const int sinceKick = (r.startMs + 1000 - 375) % 1000;
            if (r.isCheckpoint() || sinceKick == 0) continue;
            // Notes lie on a 125 ms grid, so below 250 only the sixteenth right after a kick is
            // counted: a row at 500 gives 125 and is covered, one at 625 gives 250 and is free.
            ++(sinceKick < 250 ? covered : free);
        }
        // Shows that the arp is charted at all, since a chart of kicks alone would also have no
        // covered notes.
        EXPECT_GT(free, 10) << weight;
        if (std::string_view(weight) == "0.5")
            EXPECT_EQ(covered, 0);
        else
            EXPECT_GT(covered, 0);
    }
}

}  // namespace
}  // namespace qv::score
