/*
 * Checks the path from an audio clip through ClipAnalysis to a finished chart, and the refusals
 * that can end it early. The checkpoint and star passes are also run alone on hand-made note
 * lists, where exact times can be chosen. In those lists a plain tap has an empty Item, a
 * checkpoint is R and a star is S. The last test runs the command line tool and compares its text
 * with the chart made in this process.
 */
#include "songimport/chart_generator.h"

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "analysis/test_clips.h"
#include "songimport/diy_notes_writer.h"

namespace qv::game {
namespace {

using testing::clipOf;
using testing::impulseSamples;

// One full-scale sample every half second from sample 1000, for 60 s.
ClipPtr clickTrack(int channels) {
    // At 44100 samples a second, 22050 samples are 500 ms, and sample 1000 lies at about 22.7 ms.
    return clipOf(impulseSamples(44100, channels, 60.0, 1000, 22050), channels);
}

// Dereferences the clip, so a null one must be turned away with CheckClip() beforehand.
ChartGenerator::Result chartOf(const ClipPtr& clip) {
    ClipAnalysis analysis;
    analysis.AnalyzeClip(clip);
    return ChartGenerator::Generate(analysis, ChartGenerator::Of(*clip));
}

// Keeps the order of the chart, so the expected lists also check that marks stand in time order.
std::vector<std::int32_t> timesWith(const std::vector<noteStruct>& notes, const std::string& item) {
    std::vector<std::int32_t> times;
    for (const noteStruct& n : notes)
        if (n.Item == item) times.push_back(n.StartTime);
    return times;
}

TEST(ChartGenerator, ClickTrackGivesTheKnownChart) {
    const ChartGenerator::Result stereo = chartOf(clickTrack(2));
    ASSERT_FALSE(stereo.refusal);
    const auto& notes = stereo.notes;
    // The taps run from 3033 to 58533 in steps of 500, which makes 112; stars are taps that were
    // changed in place, and the three inserted checkpoints bring the total to 115.
    ASSERT_EQ(notes.size(), 115u);
    EXPECT_EQ(notes[0].StartTime, 3033);
    EXPECT_EQ(notes[1].StartTime, 3533);
    EXPECT_EQ(notes[2].StartTime, 4033);
    // 15000 lies 33 ms before the tap at 15033 and stays put; a tap just 20 ms after the target
    // would move it, as a later test shows.
    EXPECT_EQ(timesWith(notes, "R"), (std::vector<std::int32_t>{15000, 30000, 45000}));
    // The first two targets are 10% and 40% of the length, here 6000 and 24000, and each goes to
    // the nearest tap. The third star is the last note.
    EXPECT_EQ(timesWith(notes, "S"), (std::vector<std::int32_t>{6033, 24033, 58533}));
    EXPECT_EQ(notes.back().StartTime, 58533);
    EXPECT_EQ(notes.back().Action, "");
    for (const noteStruct& n : notes) {
        if (n.Item == "S" && n.StartTime == 6033) {
            EXPECT_EQ(n.Action, "C2");
        }
        if (n.Item == "S" && n.StartTime == 24033) {
            EXPECT_EQ(n.Action, "C3");
        }
        EXPECT_TRUE(n.Line == 128 || n.Line == 384);
        EXPECT_EQ(n.EndTime, 0);
    }
    // The mono copy draws the same lanes too.
    EXPECT_EQ(chartOf(clickTrack(1)).notes, notes);
}

TEST(ChartGenerator, NotesKeepTheirGapsAndBounds) {
    // Clicks every 0.2 s: quicker than the lane swap, slower than the 0.1 s gap.
    const ChartGenerator::Result chart =
        chartOf(clipOf(impulseSamples(44100, 2, 40.0, 500, 8820), 2));
    ASSERT_FALSE(chart.refusal);
    const noteStruct* previous = nullptr;
    for (const noteStruct& n : chart.notes) {
        // Checkpoints are left out without touching previous, so a gap is measured from tap to tap
        // across them.
        if (n.Item == "R") continue;
        EXPECT_GT(n.StartTime, 3000);
        // The clip lasts 40 s, and its last second stays free of taps.
        EXPECT_LT(n.StartTime, 39000);
        if (previous) {
            EXPECT_GT(n.StartTime - previous->StartTime, 100);
            // Taps less than 300 ms apart must change lanes, which applies to clicks 200 ms apart.
            if (n.StartTime - previous->StartTime < 300) {
                EXPECT_NE(n.Line, previous->Line);
            }
        }
        previous = &n;
    }
}

TEST(ChartGenerator, RefusesShortSilentAndDamagedClips) {
    struct Case {
        ClipPtr clip;
        const char* hint;
    };
    // The silent clip lasts 40 s, so its length is accepted and the missing beats are what refuses
    // it. 8000 * 601 mono samples at 8000 Hz last 601 s, one second over the limit.
    const Case cases[] = {
        {clipOf(impulseSamples(44100, 2, 29.9, 1000, 22050), 2), "diy_tooshort"},
        {clipOf(std::vector<float>(44100 * 2 * 40, 0.0f), 2), "diy_nobeats"},
        // Longer than ten minutes (at a low rate, to keep the test small).
        {clipOf(std::vector<float>(8000 * 601, 0.0f), 1, 8000), "diy_toolong"},
        {clipOf({}, 2), "diy_unreadable"},
        {nullptr, "diy_unreadable"},
    };
    for (const Case& c : cases) {
        // The order matters: a clip refused here skips chartOf(), which would dereference the null
        // one.
        std::optional<ChartRefusal> refusal = ChartGenerator::CheckClip(c.clip.get());
        if (!refusal) refusal = chartOf(c.clip).refusal;
        ASSERT_TRUE(refusal) << c.hint;
        EXPECT_EQ(refusal->hint, c.hint);
    }
    // Both limits are inclusive: exactly 30 s and exactly 600 s pass.
    EXPECT_FALSE(ChartGenerator::CheckLength({44100 * 30, 30.0f}));
    EXPECT_FALSE(ChartGenerator::CheckLength({44100 * 600, 600.0f}));
}

// Plain taps at the given times (ms), alternating lanes.
std::vector<noteStruct> taps(std::vector<std::int32_t> times) {
    std::vector<noteStruct> notes;
    // The size is read before the note is added, so the first tap gets lane 128 and the second
    // 384.
    for (std::int32_t t : times) notes.push_back({notes.size() % 2 ? 384 : 128, t, 0, "", "", ""});
    return notes;
}

// The start counts as the first time: from 4000 in steps of 2500, 20 times end at 51500 and 21 at
// 54000.
std::vector<std::int32_t> evenly(std::int32_t from, std::int32_t step, int count) {
    std::vector<std::int32_t> times;
    for (int i = 0; i < count; ++i) times.push_back(from + step * i);
    return times;
}

TEST(ChartGenerator, TwentyNotesGetNoMarksTwentyOneGetAll) {
    auto twenty = taps(evenly(4000, 2500, 20));
    // Checkpoints are inserted into the list that the star pass then counts, so any mark added
    // here would lift the twenty notes over the threshold.
    ChartGenerator::AddCheckPoints(twenty, 60);
    ChartGenerator::AddStars(twenty, 60);
    EXPECT_TRUE(timesWith(twenty, "R").empty());
    EXPECT_TRUE(timesWith(twenty, "S").empty());

    auto notes = taps(evenly(4000, 2500, 21));
    ChartGenerator::AddCheckPoints(notes, 60);
    ChartGenerator::AddStars(notes, 60);
    EXPECT_EQ(timesWith(notes, "R"), (std::vector<std::int32_t>{15000, 30000, 45000}));
    EXPECT_EQ(timesWith(notes, "S").size(), 3u);
}

TEST(ChartGenerator, CheckPointMovesPastCrowdedTarget) {
    // 15000 has a note 20 ms after it; 15020 + 30 has one 10 ms after; so the
    // checkpoint goes to 30 ms after that note, before the next roomy one.
    auto times = evenly(4000, 1000, 25);  // 4000 .. 28000
    times.insert(times.begin() + 11, 15020);
    times.insert(times.begin() + 12, 15060);
    auto notes = taps(times);
    ChartGenerator::AddCheckPoints(notes, 60);
    // The taps end at 28000, before the later checkpoint times of 30000 and 45000 seen with this
    // length, and one checkpoint comes out.
    EXPECT_EQ(timesWith(notes, "R"), (std::vector<std::int32_t>{15090}));
}

TEST(ChartGenerator, StarsTakeTheNearerNoteOrTheNearestFreeOne) {
    struct Case {
        const char* name;
        std::vector<std::int32_t> times;
        std::vector<std::int32_t> stars;
    };
    // Length 100 s: targets 10000 and 40000.
    auto around = [](std::int32_t before, std::int32_t after) {
        auto times = evenly(4000, 1500, 30);
        // Clears 8500, 10000 and 11500 so that the two notes added next are the closest to the
        // first target.
        std::erase_if(times, [](std::int32_t t) { return t > 8000 && t < 12000; });
        times.push_back(10000 - before);
        times.push_back(10000 + after);
        // The added notes went to the end, and the list has to be in time order again.
        std::sort(times.begin(), times.end());
        return times;
    };
    // In the first case 9960 is 40 ms from the target and 10060 is 60 ms away, so 9960 wins. 40000
    // is itself a note, 4000 + 24 * 1500, and 47500 is the last one.
    const Case cases[] = {
        {"earlier is nearer", around(40, 60), {9960, 40000, 47500}},
        {"later is nearer", around(60, 40), {10040, 40000, 47500}},
        // 10000 and 40000 lie on notes: the strict scan finds neither.
        {"targets on notes", evenly(1000, 1500, 32), {10000, 40000, 47500}},
        // Every note after both targets: the strict scan finds nothing, and
        // the nearest free note must not be taken twice.
        {"targets before the first note", evenly(50000, 1000, 25), {50000, 51000, 74000}},
    };
    for (const Case& c : cases) {
        auto notes = taps(c.times);
        ChartGenerator::AddStars(notes, 100);
        EXPECT_EQ(timesWith(notes, "S"), c.stars) << c.name;
        std::vector<std::string> actions;
        for (const noteStruct& n : notes)
            if (n.Item == "S") actions.push_back(n.Action);
        // A note chosen for two targets would leave fewer than three stars.
        EXPECT_EQ(actions.size(), 3u) << c.name;
        EXPECT_EQ(notes.back().Item, "S") << c.name;
        EXPECT_EQ(notes.back().Action, "") << c.name;
    }
}

TEST(ChartTool, PrintsTheClickTrackChartAndRefusesSilence) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "qv_chart_tool";
    std::filesystem::create_directories(folder);
    const std::string clicks = (folder / "clicks.wav").string();
    const std::string silence = (folder / "silence.wav").string();
    // The same samples as clickTrack(2), which is what makes the tool's text comparable with the
    // chart made here.
    testing::writeWav(clicks, impulseSamples(44100, 2, 60.0, 1000, 22050), 2, 44100);
    testing::writeWav(silence, std::vector<float>(44100 * 2 * 40, 0.0f), 2, 44100);
    const std::string tool = std::string(QV_BINARY_DIR) + "/quorvel-chart";
    const std::string out = (folder / "clicks.txt").string();
    ASSERT_EQ(std::system((tool + " '" + clicks + "' > '" + out + "'").c_str()), 0);
    std::string printed;
    // If the output cannot be opened, printed stays empty and the comparison below fails.
    if (std::FILE* f = std::fopen(out.c_str(), "rb")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;)
            printed.append(buffer, n);
        std::fclose(f);
    }
    EXPECT_EQ(printed, DIYNotesWriter::ChartText(chartOf(clickTrack(2)).notes));
    const int refused = std::system((tool + " '" + silence + "' 2>/dev/null").c_str());
    // std::system() returns a wait status, not the exit code, so the code has to be taken out with
    // the macros. Asking for exactly 1 tells a refusal from a crash, which the shell reports with
    // another code.
    EXPECT_TRUE(WIFEXITED(refused) && WEXITSTATUS(refused) == 1);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace qv::game
