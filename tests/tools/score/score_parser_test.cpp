/*
 * Tests the score parser and the sequencer on short scores held in strings. Most parser tests wrap
 * one line of notes in a minimal score and look at the pattern's notes, whose places and lengths
 * are in ticks, 480 to a quarter and 1920 to a bar of 4/4. Others check track settings, form marks
 * and the line numbers in error messages. The last test goes on to sequenceScore, which lays the
 * patterns out along the form and turns ticks into milliseconds.
 */
#include <gtest/gtest.h>

#include <string>

#include "score/score_parser.h"
#include "score/sequence.h"

namespace qv::score {
namespace {

// A score around one pitched pattern line; the form plays it once.
std::string withTune(const std::string& line, const std::string& header = "") {
    // The header goes in directly before the chart line, so a header that is not empty must end
    // with its own line break.
    return "song 1 tune \"Tune\"\ntempo 120\nmeter 4/4\n" + header +
           "chart normal density=2\n"
           "track lead sound=flute octave=4\n"
           "pattern lead a\n" +
           line +
           "\nend\n"
           "section s verse 4\n  lead a\nend\n"
           "form\n  s\nend\n";
}

// Returns a copy, because the score that owns the pattern ends with this function. A line that
// does not parse throws before the pattern is looked up.
std::vector<PatternNote> tuneNotes(const std::string& line) {
    const Score score = parseScore(withTune(line), "tune.score");
    return score.pattern("lead", "a")->notes;
}

TEST(ScoreParser, NoteTokens) {
    struct Case {
        const char* line;
        int pitch;
        int tick;
        int length;
        bool accent;
        bool ghost;
    };
    // Lengths follow from an eighth of 240 ticks: a dot adds half (360), t takes two thirds (160),
    // and 2+8 joins 960 and 240 to 1200. A rest makes no note but moves the next one on, so eb5
    // starts at 480.
    const Case cases[] = {
        {"c4/4", 60, 0, 480, false, false},       {"f#3/8", 54, 0, 240, false, false},
        {"bb4/8.", 70, 0, 360, false, false},     {"b4/8t", 71, 0, 160, false, false},
        {"d5/2+8", 74, 0, 1200, false, false},    {"a4/4!", 69, 0, 480, true, false},
        {"g4/16?", 67, 0, 120, false, true},      {"r/4 eb5/8", 75, 480, 240, false, false},
        {"c5/8 d e", 76, 480, 240, false, false},  // octave and length carry on
    };
    for (const Case& c : cases) {
        const auto notes = tuneNotes(c.line);
        ASSERT_FALSE(notes.empty()) << c.line;
        // The last note is the one compared, so a case can put rests or other notes before it.
        const PatternNote& n = notes.back();
        EXPECT_EQ(n.pitch, c.pitch) << c.line;
        EXPECT_EQ(n.tick, c.tick) << c.line;
        EXPECT_EQ(n.length, c.length) << c.line;
        EXPECT_EQ(n.accent, c.accent) << c.line;
        EXPECT_EQ(n.ghost, c.ghost) << c.line;
    }
}

TEST(ScoreParser, ChordsVoiceAndBreakUp) {
    // A fixed octave puts the root there, in close position.
    auto block = tuneNotes("Am:4/1");
    // The root A4 is 69, and the third and fifth are stacked right above it as C5 (72) and E5
    // (76).
    ASSERT_EQ(block.size(), 3u);
    EXPECT_EQ(block[0].pitch, 69);
    EXPECT_EQ(block[1].pitch, 72);
    EXPECT_EQ(block[2].pitch, 76);
    // An arpeggio cycles root, third, fifth and octave in eighths.
    auto arp = tuneNotes("C:4@arp8/2");
    // A half note of 960 ticks holds four eighths of 240.
    ASSERT_EQ(arp.size(), 4u);
    const int expected[] = {60, 64, 67, 72};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(arp[static_cast<std::size_t>(i)].pitch, expected[i]);
        EXPECT_EQ(arp[static_cast<std::size_t>(i)].tick, 240 * i);
    }
    // Voice leading: G after C moves by the least, so it is not voiced a
    // fifth above.
    auto led = tuneNotes("C/1 G/1");
    ASSERT_EQ(led.size(), 6u);
    int top[2] = {0, 0};
    for (const PatternNote& n : led) {
        // Keeps the highest pitch of each chord: the first starts at tick 0, and notes at any
        // other tick belong to the second.
        int& t = top[n.tick == 0 ? 0 : 1];
        t = std::max(t, n.pitch);
    }
    // Moving the whole chord up a fifth would raise its top by 7 semitones, which this limit of 4
    // rules out.
    EXPECT_LE(std::abs(top[1] - top[0]), 4);
}

TEST(ScoreParser, LinesContinueAVoiceAndAmpersandStartsAnother) {
    const auto notes = tuneNotes("c4/2 d4/2\ne4/1\n&\ng4/1");
    ASSERT_EQ(notes.size(), 4u);
    // Sorted by time: c (0), g (0, second voice), d (960), e (1920).
    EXPECT_EQ(notes[0].tick, 0);
    // Both voices start at tick 0, and the order of the two notes there is left open.
    EXPECT_EQ(notes[1].tick, 0);
    EXPECT_EQ(notes[2].pitch, 62);
    EXPECT_EQ(notes[3].tick, 1920);
    const Score score = parseScore(withTune("c4/2 d4/2\ne4/1\n&\ng4/1"), "t");
    // The first voice fills two bars and the second only one, so the longer voice sets the length.
    EXPECT_EQ(score.pattern("lead", "a")->length, 2 * 1920);  // whole bars
}

TEST(ScoreParser, DrumGridAndTrackSettings) {
    const Score score = parseScore(
        "song 7 beat\ntempo 100\nchart normal density=2\nchart hard density=4.5 gap=140\n"
        "track drums kit=electronic volume=90 chart=kick+snare hard=kick+snare+hat weight=1.5\n"
        "track bass sound=synth_bass pan=-100 chart=taps+holds lane=alternate\n"
        "pattern drums a steps=8\n  kick X..o ....\n  snare ..x. ..x.\nend\n"
        "section s verse 1\n  drums a\nend\nform\n  s boss=9 C2 diamonds=1\nend\n",
        "beat.score");
    const Track& drums = score.tracks[0];
    EXPECT_TRUE(drums.drums);
    EXPECT_EQ(drums.bank, 128);
    EXPECT_EQ(drums.program, 24);
    // Part names become drum keys: kick is 36, snare 38 and hat 42.
    EXPECT_EQ(drums.chart.drumKeys, (std::vector<int>{36, 38}));
    EXPECT_EQ(drums.hardChart.drumKeys, (std::vector<int>{36, 38, 42}));
    // The weight is written once on the track line and applies to both charts.
    EXPECT_FLOAT_EQ(drums.hardChart.weight, 1.5f);
    EXPECT_TRUE(score.tracks[1].hardChart.holds);  // no hard= : the same as chart=
    EXPECT_FLOAT_EQ(drums.chart.weight, 1.5f);
    EXPECT_EQ(score.tracks[1].pan, 1);
    EXPECT_TRUE(score.tracks[1].chart.holds);
    EXPECT_EQ(score.tracks[1].chart.lane, LaneRule::Alternate);
    EXPECT_TRUE(score.hard.enabled);
    EXPECT_EQ(score.hard.minGapMs, 140);
    const auto& notes = score.pattern("drums", "a")->notes;
    // 8 steps in a bar of 4/4 are eighths: kick at 0 (accent), ghost kick at
    // step 3, snares at steps 2 and 6.
    ASSERT_EQ(notes.size(), 4u);
    // Kick and snare are merged in time order, so the list reads kick at 0, snare at 480, ghost
    // kick at 720 and snare at 1440.
    EXPECT_TRUE(notes[0].accent);
    EXPECT_EQ(notes[2].tick, 3 * 240);
    EXPECT_TRUE(notes[2].ghost);
    EXPECT_EQ(score.form[0].boss, 9);
    // A bare word on a form line such as C2 goes into the list of actions, while the key=value
    // settings fill fields of their own.
    EXPECT_EQ(score.form[0].actions, std::vector<std::string>{"C2"});
    EXPECT_EQ(score.form[0].diamonds, 1);
}

TEST(ScoreParser, ErrorsNameTheLine) {
    struct Case {
        std::string text;
        int line;
        const char* words;
    };
    const std::string head = "song 1 x\nchart normal\ntrack t sound=flute\n";
    const Case cases[] = {
        {head + "pattern t a\n c4/4 | d4/4\nend\n", 5, "bar line"},
        {head + "track u sound=kazoo\n", 4, "unknown instrument"},
        {head + "pattern t a\n c4/7\nend\n", 5, "bad duration"},
        {head + "pattern t a\n c4/4\n", 4, "no 'end'"},
        {head + "section s verse 2\n t nope\nend\n", 5, "unknown pattern"},
        {head + "form\n nowhere\nend\n", 5, "unknown section"},
        {head + "pattern t a\n h4/4\nend\n", 5, "bad note"},
    };
    for (const Case& c : cases) {
        try {
            parseScore(c.text, "bad.score");
            // Reached only if parseScore returns, since an error jumps straight to the handler.
            ADD_FAILURE() << "no error for:\n" << c.text;
        } catch (const ScoreError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("bad.score:" + std::to_string(c.line) + ":"), std::string::npos)
                << what;
            EXPECT_NE(what.find(c.words), std::string::npos) << what;
        }
    }
}

TEST(Sequence, PatternsLoopSilenceBarsAndSwing) {
    const Score score = parseScore(
        "song 1 loop\ntempo 120\nswing 0.6\nchart normal\n"
        "track t sound=flute\n"
        "pattern t one\n c4/8 d4/8 r/2.\nend\n"
        "section a verse 3\n t one -\nend\n"
        "section b chorus 1\n t one\nend\n"
        "form\n a\n b transpose=2 level=0.5\nend\n",
        "loop.score");
    // The pattern fills exactly one bar (240 + 240 + 1440 ticks), and the section repeats its two
    // entries, the pattern and the silent bar, until its three bars are full.
    const Sequence seq = sequenceScore(score);
    // Bars 1 and 3 play the pattern, bar 2 is silent, bar 4 is section b.
    ASSERT_EQ(seq.notes.size(), 6u);
    // Each sounding bar gives two notes, so index 2 opens bar 3 and index 4 opens bar 4.
    EXPECT_EQ(seq.notes[2].tick, 2 * 1920);
    EXPECT_EQ(seq.notes[4].tick, 3 * 1920);
    // At 120 bpm a beat is 500 ms; swing puts the off-beat at 60 % of it.
    EXPECT_DOUBLE_EQ(seq.notes[1].startMs, 300.0);
    EXPECT_DOUBLE_EQ(seq.notes[4].startMs, 6000.0);
    // The c4 of the pattern is 60, and transpose=2 on the form line raises it to 62.
    EXPECT_EQ(seq.notes[4].pitch, 62);
    EXPECT_EQ(seq.notes[4].form, 1);
    // Only the direction is checked: level=0.5 must make the same note softer than in the first
    // section.
    EXPECT_LT(seq.notes[4].velocity, seq.notes[0].velocity);
    ASSERT_EQ(seq.sections.size(), 2u);
    EXPECT_DOUBLE_EQ(seq.sections[1].startMs, 6000.0);
    // Four bars of 2000 ms each. The end includes the rest that closes the last bar, not just the
    // last note.
    EXPECT_DOUBLE_EQ(seq.endMs, 8000.0);
}

}  // namespace
}  // namespace qv::score
