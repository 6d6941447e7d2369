#include "analysis/clip_analysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <vector>

#include "test_clips.h"

namespace qv::game {
namespace {

using testing::clipOf;
using testing::impulseSamples;

std::set<int> onsetFrames(const AnalysisData& band) {
    std::set<int> frames;
    for (const auto& [frame, onset] : band.onsets()) frames.insert(frame);
    return frames;
}

// The import check clip: 60 s of 44.1 kHz with one full-scale sample at every
// 1000 + 22050 k. Each click lies in frame 15 k and first shows in the window
// of frame 15 k + 1, the one that ends where that frame begins.
std::vector<float> checkClip(int channels) {
    return impulseSamples(44100, channels, 60.0, 1000, 22050);
}

void expectSameBand(const AnalysisData& a, const AnalysisData& b) {
    EXPECT_TRUE(std::equal(a.magnitude().begin(), a.magnitude().end(), b.magnitude().begin(),
                           b.magnitude().end()))
        << a.name();
    EXPECT_TRUE(std::equal(a.flux().begin(), a.flux().end(), b.flux().begin(), b.flux().end()));
    EXPECT_TRUE(std::equal(a.magnitudeAvg().begin(), a.magnitudeAvg().end(),
                           b.magnitudeAvg().begin(), b.magnitudeAvg().end()));
    ASSERT_EQ(a.onsets().Count(), b.onsets().Count()) << a.name();
    for (const auto& [frame, onset] : a.onsets()) {
        auto other = b.GetOnset(frame);
        ASSERT_TRUE(other) << a.name() << " frame " << frame;
        EXPECT_EQ(onset.strength, other->strength);
        EXPECT_EQ(onset.rank, other->rank);
    }
}

TEST(ClipAnalysis, CheckClipGivesOneStrongOnsetPerClick) {
    ClipAnalysis analysis;
    analysis.AnalyzeClip(clipOf(checkClip(2), 2));
    ASSERT_EQ(analysis.totalFrames(), 1800);
    EXPECT_EQ(analysis.frameLength(), 1.0f / (44100.0f / 1470.0f));

    // Clicks 1 .. 118; click 0 shares the first window with frames 0 and 1,
    // and the last one falls into the final 20 frames, which are never decided.
    std::set<int> expected;
    for (int k = 1; k <= 118; ++k) expected.insert(15 * k + 1);
    for (const AnalysisData& band : {analysis.all(), analysis.mid(), analysis.high()}) {
        EXPECT_EQ(onsetFrames(band), expected) << band.name();
        for (const auto& [frame, onset] : band.onsets()) {
            EXPECT_GT(onset.strength, 5.0f) << band.name() << " frame " << frame;
            EXPECT_EQ(onset.index, frame);
        }
    }
    // 30 values of 1.4 / sqrt(2048) stay under the threshold's floor of 3.
    EXPECT_EQ(analysis.low().onsets().Count(), 0);
}

TEST(ClipAnalysis, MonoMatchesItsStereoCopy) {
    ClipAnalysis mono, stereo;
    mono.AnalyzeClip(clipOf(checkClip(1), 1));
    stereo.AnalyzeClip(clipOf(checkClip(2), 2));
    ASSERT_EQ(mono.totalFrames(), stereo.totalFrames());
    for (std::size_t b = 0; b < mono.analyses().size(); ++b)
        expectSameBand(mono.analyses()[b]->data(), stereo.analyses()[b]->data());
}

TEST(ClipAnalysis, FiveOneFileIsMixedDownDecodedOrStreamed) {
    const auto path = std::filesystem::temp_directory_path() / "analysis_five_one.wav";
    testing::writeWav(path.string(), impulseSamples(48000, 6, 31.0, 1000, 24000), 6, 48000);
    auto loaded = AudioClip::loadFile(path.string());
    auto streamed = AudioClip::loadFile(path.string(), {}, ClipStorage::Streamed);
    ASSERT_TRUE(loaded) << loaded.error();
    ASSERT_TRUE(streamed) << streamed.error();
    ClipPtr clip = *loaded;
    EXPECT_EQ(clip->channels(), 2);
    ClipAnalysis analysis;
    analysis.AnalyzeClip(clip);
    EXPECT_EQ(analysis.totalFrames(), 31 * 48000 / 1470);
    EXPECT_EQ(analysis.frameLength(), 1.0f / (48000.0f / 1470.0f));
    EXPECT_GT(analysis.all().onsets().Count(), 50);

    // A streamed clip is decoded by the analysis itself, to the same results.
    ClipAnalysis fromStream;
    fromStream.AnalyzeClip(*streamed);
    std::filesystem::remove(path);
    expectSameBand(fromStream.all(), analysis.all());
}

// Clips shorter than a window, a frame or the onset lag: nothing is read
// past the end, nothing is divided by zero, and nothing is found.
TEST(ClipAnalysis, EmptyAndVeryShortClips) {
    struct Case {
        std::int64_t samples;
        int frames;
    };
    for (Case c : {Case{0, 0}, Case{1, 0}, Case{1469, 0}, Case{1470, 1}, Case{2940, 2},
                   Case{4000, 2}, Case{30 * 1470, 30}, Case{1'000'000, 680}}) {
        for (int channels : {1, 2}) {
            std::vector<float> samples(std::size_t(c.samples * channels), 0.0f);
            for (std::size_t i = 0; i < samples.size(); i += 97) samples[i] = 1.0f;
            ClipAnalysis analysis;
            analysis.AnalyzeClip(clipOf(std::move(samples), channels));
            EXPECT_EQ(analysis.totalFrames(), c.frames) << c.samples;
            for (const auto& band : analysis.analyses()) {
                ASSERT_EQ(band->data().magnitude().size(), std::size_t(c.frames));
                for (float v : band->data().flux()) ASSERT_TRUE(std::isfinite(v)) << c.samples;
                for (float v : band->data().magnitudeAvg()) ASSERT_TRUE(std::isfinite(v));
            }
        }
    }
    ClipAnalysis none;
    none.AnalyzeClip(nullptr);
    EXPECT_EQ(none.totalFrames(), 0);
    EXPECT_EQ(none.beatTracker().NextBeat(10).length, 0.0f);
}

TEST(ClipAnalysis, SilenceHasNoOnsetsAndAQuietBandNone) {
    ClipAnalysis analysis;
    analysis.AnalyzeClip(clipOf(std::vector<float>(44100 * 20 * 2, 0.0f), 2));
    for (const auto& band : analysis.analyses()) EXPECT_EQ(band->data().onsets().Count(), 0);
    // Equal neighbouring flux peaks: a constant tone has a flat magnitude.
    std::vector<float> tone(44100 * 20 * 2);
    for (std::size_t i = 0; i < tone.size() / 2; ++i)
        tone[2 * i] = tone[2 * i + 1] = 0.5f * std::sin(float(i) * 0.05f);
    ClipAnalysis steady;
    steady.AnalyzeClip(clipOf(std::move(tone), 2));
    for (const auto& band : steady.analyses())
        for (const auto& [frame, onset] : band->data().onsets())
            EXPECT_LE(frame, 3) << band->name() << ": only the tone's start is an onset";
}

TEST(ClipAnalysis, AddAndGetAnalysisReportNameClashesAndMisses) {
    ClipAnalysis analysis;
    EXPECT_FALSE(analysis.AddAnalysis(0, 10, "low"));
    auto extra = analysis.AddAnalysis(900, 1000, "top");
    ASSERT_TRUE(extra);
    EXPECT_EQ(analysis.GetAnalysis("top")->name(), "top");
    EXPECT_FALSE(analysis.GetAnalysis("none"));
    analysis.AnalyzeClip(clipOf(checkClip(2), 2));
    EXPECT_EQ(analysis.GetAnalysis("top")->magnitude().size(), 1800u);
    EXPECT_GT(analysis.GetAnalysis("top")->onsets().Count(), 100);
}

}  // namespace
}  // namespace qv::game
