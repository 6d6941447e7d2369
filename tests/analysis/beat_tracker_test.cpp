/*
 * Checks the beat tracker from its parts up to a whole clip. The first tests load hand-made beat
 * lists, so that queries and filling can be compared with exact frames; the later ones feed
 * silence or a synthetic click track and let the searches find the tempo. Where searches run
 * beside the tracking, a test either waits for them or allows a tolerance.
 */
#include "analysis/beat_tracker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "analysis/clip_analysis.h"
#include "test_clips.h"

namespace qv::game {
namespace {

// 1470 samples at 44100 Hz are 1/30 s, so 22.5 frames last 0.75 s, which is 80 bpm.
constexpr float kFrameLength = 1470.0f / 44100.0f;

TEST(BeatTracker, FoldsSpacingsIntoTheBeatLengthRange) {
    // Long spacings are halved in whole numbers and short ones doubled until they lie in 45 to 90:
    // 182 goes to 91 and then 45, while 5 goes through 10, 20 and 40 to 80. Both ends of the range
    // stay as they are.
    const std::pair<int, int> cases[] = {{100, 50}, {182, 45}, {300, 75}, {90, 90},
                                         {91, 45},  {5, 80},   {45, 45},  {60, 60}};
    for (auto [d, bin] : cases) EXPECT_EQ(BeatTracker::FoldSpacing(d), bin) << d;
}

// Beats at the given frames, all of one length.
void restore(BeatTracker& tracker, const std::vector<int>& frames, float length) {
    std::map<int, Beat> beats;
    for (int f : frames) beats[f] = Beat{length, 120, f};
    tracker.Init(frames, beats);
}

TEST(BeatTracker, Queries) {
    BeatTracker tracker;
    tracker.Init(kFrameLength);
    // Without beats, every query answers zero.
    EXPECT_EQ(tracker.NextBeatIndex(5), 0);
    EXPECT_EQ(tracker.NextBeat(5).length, 0.0f);
    EXPECT_EQ(tracker.IsBeat(5, 0), 0);
    EXPECT_EQ(tracker.BeatTimer(5.5f), 0.0f);

    restore(tracker, {100, 120, 140}, 20);
    // The next beat may be the frame asked about, but the previous one lies strictly before it;
    // beyond either end the outermost beat is returned.
    EXPECT_EQ(tracker.NextBeatIndex(120), 120);
    EXPECT_EQ(tracker.NextBeatIndex(121), 140);
    EXPECT_EQ(tracker.NextBeatIndex(500), 140);
    EXPECT_EQ(tracker.PrevBeatIndex(120), 100);
    EXPECT_EQ(tracker.PrevBeatIndex(100), 100);
    EXPECT_EQ(tracker.PrevBeatIndex(10), 100);
    EXPECT_FLOAT_EQ(tracker.BeatTimer(125.0f), 0.25f);
    // Between the beats at 120 and 140, frame 130 is the half (2), 125 and 135 are the quarters
    // (4), and 127 is none of these (0).
    const std::pair<int, int> isBeat[] = {{120, 1}, {130, 2}, {125, 4}, {135, 4}, {127, 0}};
    for (auto [frame, kind] : isBeat) EXPECT_EQ(tracker.IsBeat(frame, 0), kind) << frame;
    EXPECT_EQ(tracker.IsBeat(130, 11), 0) << "a half beat of 10 frames is below min 11";
    EXPECT_EQ(tracker.IsBeat(125, 6), 0) << "a quarter of 5 frames is below min 6";
}

TEST(BeatTracker, FillStartStepsBackByTheModeLength) {
    BeatTracker tracker;
    tracker.Init(kFrameLength);
    std::vector<int> frames{60, 100};  // 60 is not of the mode length and goes
    for (int k = 1; k <= 12; ++k) frames.push_back(100 + int(std::lround(22.5 * k)));
    std::map<int, Beat> beats;
    for (int f : frames) beats[f] = Beat{22.5f, 80, f};
    beats[60].length = 30;
    tracker.Init(frames, beats);
    tracker.FillStart();
    const auto& out = tracker.beatIndices();
    ASSERT_GE(out.size(), 5u);
    // Counted back from 100 in steps of 22.5: 77.5, 55, 32.5 and 10. The halves land on the even
    // frame, 78 and 32, and the fraction is carried on between steps.
    EXPECT_EQ(std::vector<int>(out.begin(), out.begin() + 5),
              (std::vector<int>{10, 32, 55, 78, 100}));
    EXPECT_FALSE(tracker.beats().ContainsKey(60));
    EXPECT_EQ(tracker.beats()[32].length, 22.5f);
}

TEST(BeatTracker, FillEndStepsOnToTheLastSample) {
    BeatTracker tracker;
    tracker.Init(kFrameLength);
    // Gives the tracker 7100 frames of input, so that there is room to fill after the last beat at
    // 7000. The searches must end before the beats are replaced below.
    for (int i = 0; i < 7100; ++i) tracker.TrackBeat(0.0f);
    tracker.WaitForSearches();
    std::vector<int> frames;
    for (int k = 39; k >= 0; --k) frames.push_back(7000 - int(std::lround(22.5 * k)));
    restore(tracker, frames, 22.5f);
    tracker.FillEnd();
    const auto& out = tracker.beatIndices();
    // Each step starts from a whole frame here, so the half is lost every time: 7022 is followed
    // by 7044, not 7045.
    EXPECT_EQ(std::vector<int>(out.end() - 4, out.end()),
              (std::vector<int>{7000, 7022, 7044, 7066}));
}

// Silence: every repetition score is 0/0, the first search votes 90 quarter
// frames, and beats follow about every 22.5 frames, 305 frames behind.
TEST(BeatTracker, SilenceBeatsEveryTwentyTwoAndAHalfFrames) {
    BeatTracker tracker;
    tracker.Init(kFrameLength);
    for (int i = 0; i < 330; ++i) tracker.TrackBeat(0.0f);
    EXPECT_TRUE(tracker.beatIndices().empty()) << "no beat before the first search";
    for (int i = 0; i < 2000; ++i) {
        tracker.TrackBeat(0.0f);
        tracker.WaitForSearches();  // a fixed order of searches and steps
    }
    // In quarter frames: 90 / 4 is the 22.5 frames checked below.
    EXPECT_EQ(tracker.currentBeatLength(), 90);
    const auto& beats = tracker.beatIndices();
    ASSERT_GT(beats.size(), 60u);
    for (std::size_t i = 1; i < beats.size(); ++i) {
        const int d = beats[i] - beats[i - 1];
        // Beats sit on whole frames, so a length of 22.5 cannot give equal spacings.
        ASSERT_TRUE(d >= 21 && d <= 24) << "spacing " << d;
    }
    EXPECT_EQ(tracker.beats()[beats.back()].length, 22.5f);
    EXPECT_EQ(tracker.beats()[beats.back()].bpm, 80.0f);
}

// A drum-like click every half second is found as about 120 bpm. (The beat
// frames depend on how fast the searches run beside the analysis, and the
// beat length is whole quarter frames: 60 is 120 bpm, 61 is 118.)
TEST(BeatTracker, FindsTheTempoOfAClickTrack) {
    std::vector<float> samples(std::size_t(44100 * 40) * 2, 0.0f);
    // 22050 samples are half a second; the bound keeps the 400 samples of the last click inside
    // the clip. Both channels get the same decaying sine.
    for (std::size_t s = 0; s + 400 < samples.size() / 2; s += 22050)
        for (int j = 0; j < 400; ++j)
            samples[2 * (s + j)] = samples[2 * (s + j) + 1] =
                0.8f * std::exp(-float(j) / 60.0f) * std::sin(float(j) * 0.4f);
    ClipAnalysis analysis;
    analysis.AnalyzeClip(testing::clipOf(std::move(samples), 2));
    const auto& beats = analysis.beatTracker().beatIndices();
    ASSERT_GT(beats.size(), 40u);
    // A beat from the middle is taken, away from the filled ends; the tolerance of 4 admits the
    // 118 bpm of length 61.
    EXPECT_NEAR(analysis.beatTracker().beats()[beats[beats.size() / 2]].bpm, 120.0f, 4.0f);
    // At 120 bpm a beat is 15 frames long, so the first one must lie within one beat of the start.
    EXPECT_EQ(beats.front() <= 15, true) << "filled back to the start";
}

}  // namespace
}  // namespace qv::game
