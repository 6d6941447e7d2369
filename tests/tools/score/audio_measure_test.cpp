#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <random>

#include "platform/audio/audio_decoder.h"
#include "score/envelope_onset_detector.h"
#include "score/loudness.h"
#include "score/mastering.h"
#include "score/ogg_writer.h"
#include "score/onset_detector.h"

namespace qv::score {
namespace {

constexpr int kRate = kSongRate;

StereoPcm silence(double seconds) {
    StereoPcm pcm;
    pcm.samples.assign(static_cast<std::size_t>(seconds * kRate) * 2, 0.0f);
    return pcm;
}

void addSine(StereoPcm& pcm, double hz, double amplitude, double from, double to,
             double phase = 0) {
    for (auto i = static_cast<std::int64_t>(from * kRate);
         i < static_cast<std::int64_t>(to * kRate) && i < pcm.frames(); ++i) {
        const auto v = static_cast<float>(
            amplitude * std::sin(2 * std::numbers::pi * hz * double(i) / kRate + phase));
        pcm.samples[static_cast<std::size_t>(2 * i)] += v;
        pcm.samples[static_cast<std::size_t>(2 * i + 1)] += v;
    }
}

// A struck tone: instant attack, exponential decay.
void addStrike(StereoPcm& pcm, double at, double hz, double amplitude) {
    const auto start = static_cast<std::int64_t>(at * kRate);
    for (std::int64_t k = 0; k < kRate && start + k < pcm.frames(); ++k) {
        const double t = double(k) / kRate;
        const auto v = static_cast<float>(amplitude * std::exp(-t * 9.0) *
                                          std::sin(2 * std::numbers::pi * hz * t));
        pcm.samples[static_cast<std::size_t>(2 * (start + k))] += v;
        pcm.samples[static_cast<std::size_t>(2 * (start + k) + 1)] += v;
    }
}

TEST(Loudness, SineLevelsAndGates) {
    // A 1 kHz sine of amplitude A in both channels reads 20 log10(A) LUFS.
    StereoPcm tone = silence(10);
    addSine(tone, 1000, 0.1, 0, 10);
    EXPECT_NEAR(integratedLoudness(tone), -20.0, 0.1);
    // Silence is gated out, and so is a part 20 LU quieter than the rest.
    StereoPcm gated = silence(20);
    addSine(gated, 1000, 0.1, 0, 10);
    addSine(gated, 1000, 0.01, 14, 20);
    EXPECT_NEAR(integratedLoudness(gated), -20.0, 0.1);
    // The K curve counts low bass less than the middle.
    StereoPcm bass = silence(10);
    addSine(bass, 40, 0.1, 0, 10);
    EXPECT_LT(integratedLoudness(bass), -21.0);
}

TEST(Loudness, TruePeakFindsTheOverBetweenSamples) {
    // A quarter-rate sine sampled at 45 degrees never shows its crest.
    StereoPcm pcm = silence(1);
    addSine(pcm, kRate / 4.0, 0.9, 0, 1, std::numbers::pi / 4);
    EXPECT_NEAR(samplePeak(pcm.samples.data(), pcm.frames()), 0.9 * std::sqrt(0.5), 1e-3);
    EXPECT_NEAR(truePeak(pcm), 0.9, 0.02);
}

TEST(Mastering, ReachesTheTargetWithoutOvers) {
    // Quiet pad, then loud drum-like strikes that need limiting.
    StereoPcm pcm = silence(12);
    addSine(pcm, 220, 0.05, 0, 12);
    for (double t = 4; t < 12; t += 1.0) addStrike(pcm, t, 90, 0.9);
    const StereoPcm before = pcm;
    const MasterReport report = master(pcm, -14.0, -1.0);
    EXPECT_NEAR(report.loudness, -14.0, 0.1);
    EXPECT_NEAR(integratedLoudness(pcm), -14.0, 0.1);
    EXPECT_LE(toDecibels(truePeak(pcm)), -1.0 + 0.05);
    EXPECT_LT(report.maxReductionDb, -1.0);
    // Far from any strike the limiter leaves the signal alone: plain gain.
    const double gain = std::pow(10.0, report.gainDb / 20.0);
    for (std::int64_t i = kRate; i < 3 * kRate; i += 997)
        EXPECT_NEAR(pcm.samples[static_cast<std::size_t>(2 * i)],
                    before.samples[static_cast<std::size_t>(2 * i)] * gain, 1e-4);
}

TEST(OggWriter, DecodesToTheSameLengthAndTiming) {
    StereoPcm pcm = silence(3);
    const std::int64_t clicks[] = {22050, 44100 + 123, 100000};
    for (std::int64_t at : clicks) addStrike(pcm, double(at) / kRate, 2000, 0.8);
    const auto path = std::filesystem::temp_directory_path() / "qv_score_test.ogg";
    writeOggVorbis(pcm, path.string());
    auto decoder = AudioDecoder::openFile(path.string());
    ASSERT_TRUE(decoder) << decoder.error();
    (*decoder)->setOutputFormat(kRate, 2);
    std::vector<float> out(static_cast<std::size_t>(pcm.frames() + kRate) * 2);
    const std::int64_t frames = (*decoder)->read(out.data(), pcm.frames() + kRate);
    EXPECT_EQ(frames, pcm.frames());
    EXPECT_FALSE((*decoder)->damaged());
    // Each strike starts where it was written: the first sample above a
    // small level lies within a millisecond of it.
    for (std::int64_t at : clicks) {
        std::int64_t first = at - 2000;
        while (std::abs(out[static_cast<std::size_t>(2 * first)]) < 0.2f) ++first;
        EXPECT_NEAR(double(first), double(at), kRate / 1000.0) << at;
    }
    std::filesystem::remove(path);
}

// A short burst of noise, as of a hat: instant attack, fast decay.
void addTick(StereoPcm& pcm, double at, double amplitude, std::mt19937& random) {
    std::uniform_real_distribution<double> noise(-1.0, 1.0);
    const auto start = static_cast<std::int64_t>(at * kRate);
    for (std::int64_t k = 0; k < kRate / 10 && start + k < pcm.frames(); ++k) {
        const auto v =
            static_cast<float>(amplitude * std::exp(-double(k) / kRate * 60.0) * noise(random));
        pcm.samples[static_cast<std::size_t>(2 * (start + k))] += v;
        pcm.samples[static_cast<std::size_t>(2 * (start + k) + 1)] += v;
    }
}

std::vector<float> leftChannel(const StereoPcm& pcm) {
    std::vector<float> mono(static_cast<std::size_t>(pcm.frames()));
    for (std::int64_t i = 0; i < pcm.frames(); ++i)
        mono[static_cast<std::size_t>(i)] = pcm.samples[static_cast<std::size_t>(2 * i)];
    return mono;
}

// Every one of `truth` found within `toleranceMs`, on average on time, no
// onset found where there is none (the pad's own start at most), and half a
// sixteenth off the notes nothing matches.
void expectOnsetsAtAndOnlyAt(const std::vector<double>& onsets, const std::vector<double>& truth,
                             double toleranceMs) {
    const OnsetMatch m = matchOnsets(truth, onsets, toleranceMs);
    EXPECT_EQ(m.matched, m.total);
    EXPECT_NEAR(m.meanOffsetMs, 0.0, 3.0);
    EXPECT_LE(onsets.size(), truth.size() + 1);
    std::vector<double> off;
    for (double x : truth) off.push_back(x + 0.06);
    EXPECT_EQ(matchOnsets(off, onsets, 25.0).matched, 0);
}

TEST(OnsetDetector, FindsStrikesOverAPadAndNothingElse) {
    StereoPcm pcm = silence(8);
    addSine(pcm, 330, 0.05, 0, 8);  // a held chord tone
    addSine(pcm, 415, 0.04, 0, 8);
    std::vector<double> truth;
    std::mt19937 random(3);
    double t = 0.5;
    for (int k = 0; k < 20; ++k) {
        const double hz = 200.0 + 100.0 * double(random() % 12);
        addStrike(pcm, t, hz, 0.3 + 0.05 * double(random() % 8));
        truth.push_back(t);
        t += 0.2 + 0.05 * double(random() % 7);
    }
    const std::vector<float> mono = leftChannel(pcm);
    expectOnsetsAtAndOnlyAt(detectOnsets(mono.data(), pcm.frames(), kRate), truth, 6.0);
}

// The second method meets the same test on its own, plus noise bursts (hats)
// between the tones.
TEST(EnvelopeOnsetDetector, FindsStrikesAndTicksOverAPadAndNothingElse) {
    StereoPcm pcm = silence(10);
    addSine(pcm, 330, 0.05, 0, 10);  // a held chord tone
    addSine(pcm, 415, 0.04, 0, 10);
    std::vector<double> truth;
    std::mt19937 random(5);
    double t = 0.5;
    for (int k = 0; k < 30; ++k) {
        if (k % 3 == 2) {
            addTick(pcm, t, 0.15 + 0.03 * double(random() % 5), random);
        } else {
            const double hz = 90.0 + 110.0 * double(random() % 14);
            addStrike(pcm, t, hz, 0.3 + 0.05 * double(random() % 8));
        }
        truth.push_back(t);
        t += 0.15 + 0.05 * double(random() % 6);
    }
    const std::vector<float> mono = leftChannel(pcm);
    expectOnsetsAtAndOnlyAt(detectEnvelopeOnsets(mono.data(), pcm.frames(), kRate), truth, 8.0);
}

}  // namespace
}  // namespace qv::score
