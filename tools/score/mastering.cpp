#include "score/mastering.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

#include "score/loudness.h"

namespace qv::score {

namespace {

// The limiter's gain for every frame, given the true-peak envelope of the
// signal it will be applied to (times `scale`, the gain about to be applied).
std::vector<float> limiterGains(const std::vector<float>& envelope, double scale, double ceiling,
                                int rate, double lookaheadMs, double releaseMs, double& deepest) {
    const auto frames = static_cast<std::int64_t>(envelope.size());
    const auto look = std::max<std::int64_t>(1, std::llround(lookaheadMs * rate / 1000.0));
    // Gain each frame needs on its own, then the least of it over the frames
    // ahead: the gain is down before a peak arrives.
    std::vector<double> need(envelope.size());
    for (std::size_t i = 0; i < envelope.size(); ++i) {
        const double e = envelope[i] * scale;
        need[i] = e > ceiling ? ceiling / e : 1.0;
    }
    std::vector<double> ahead(envelope.size());
    std::deque<std::int64_t> window;  // indices of increasing need
    for (std::int64_t i = frames - 1; i >= 0; --i) {
        while (!window.empty() &&
               need[static_cast<std::size_t>(window.back())] >= need[static_cast<std::size_t>(i)])
            window.pop_back();
        window.push_back(i);
        while (window.front() > i + look) window.pop_front();
        ahead[static_cast<std::size_t>(i)] = need[static_cast<std::size_t>(window.front())];
    }
    // Release: the gain rises slowly back to what the signal allows; it never
    // rises above it.
    const double rise = 1.0 - std::exp(-1000.0 / (releaseMs * rate));
    double held = 1.0;
    for (double& a : ahead) {
        held = a < held ? a : held + (a - held) * rise;
        a = held;
    }
    // A moving average over the look-ahead turns each step down into a ramp.
    // Every value averaged for frame i covers frame i in its look-ahead, so the
    // average never exceeds what frame i needs.
    std::vector<float> gains(envelope.size());
    double sum = 0;
    deepest = 1.0;
    for (std::int64_t i = 0; i < frames; ++i) {
        sum += ahead[static_cast<std::size_t>(i)];
        if (i > look) sum -= ahead[static_cast<std::size_t>(i - look - 1)];
        const auto n = static_cast<double>(std::min(i, look) + 1);
        // Before the window is full, the missing values count as unity gain.
        const double g = (sum + (double(look + 1) - n)) / double(look + 1);
        const double gain = std::min(g, need[static_cast<std::size_t>(i)]);
        deepest = std::min(deepest, gain);
        gains[static_cast<std::size_t>(i)] = static_cast<float>(gain);
    }
    return gains;
}

void applyGains(StereoPcm& pcm, const std::vector<float>& gains, float scale) {
    for (std::size_t i = 0; i < gains.size(); ++i) {
        pcm.samples[2 * i] *= gains[i] * scale;
        pcm.samples[2 * i + 1] *= gains[i] * scale;
    }
}

constexpr double kLookaheadMs = 2.0;
constexpr double kReleaseMs = 80.0;

}  // namespace

double limitTruePeak(StereoPcm& pcm, double ceiling, double lookaheadMs, double releaseMs) {
    std::vector<float> envelope(static_cast<std::size_t>(pcm.frames()));
    truePeakEnvelope(pcm.samples.data(), pcm.frames(), envelope.data());
    double deepest = 1.0;
    applyGains(pcm, limiterGains(envelope, 1.0, ceiling, pcm.rate, lookaheadMs, releaseMs, deepest),
               1.0f);
    return toDecibels(deepest);
}

MasterReport master(StereoPcm& pcm, double targetLufs, double ceilingDb) {
    MasterReport report;
    const StereoPcm source = pcm;
    const double ceiling = std::pow(10.0, ceilingDb / 20.0);
    // The envelope of a scaled signal is the scaled envelope: measured once.
    std::vector<float> envelope(static_cast<std::size_t>(source.frames()));
    truePeakEnvelope(source.samples.data(), source.frames(), envelope.data());
    double gainDb = targetLufs - integratedLoudness(source);
    double lastGain = 0, lastLoudness = 0;
    for (int pass = 0; pass < 10; ++pass) {
        pcm = source;
        const double scale = std::pow(10.0, gainDb / 20.0);
        double deepest = 1.0;
        applyGains(
            pcm,
            limiterGains(envelope, scale, ceiling, pcm.rate, kLookaheadMs, kReleaseMs, deepest),
            static_cast<float>(scale));
        report.maxReductionDb = toDecibels(deepest);
        report.loudness = integratedLoudness(pcm);
        report.gainDb = gainDb;
        const double miss = targetLufs - report.loudness;
        if (std::abs(miss) < 0.05) break;
        // The limiter takes back part of each step up: step by the measured slope.
        double slope = 1.0;
        if (pass > 0 && gainDb != lastGain)
            slope = std::clamp((report.loudness - lastLoudness) / (gainDb - lastGain), 0.1, 1.0);
        lastGain = gainDb;
        lastLoudness = report.loudness;
        gainDb += miss / slope;
    }
    // The rebuilt peaks move a hair with the changing gain: one more pass on
    // the result settles any that crept over.
    if (truePeak(pcm) > ceiling) limitTruePeak(pcm, ceiling, kLookaheadMs, kReleaseMs);
    report.truePeakDb = toDecibels(truePeak(pcm));
    return report;
}

void removeRumble(StereoPcm& pcm, double cutoffHz) {
    // Butterworth high-pass from the bilinear transform.
    const double k = std::tan(3.14159265358979 * cutoffHz / pcm.rate);
    const double q = std::sqrt(0.5);
    const double a0 = 1.0 + k / q + k * k;
    const double b0 = 1.0 / a0, b1 = -2.0 / a0, b2 = 1.0 / a0;
    const double a1 = 2.0 * (k * k - 1.0) / a0, a2 = (1.0 - k / q + k * k) / a0;
    for (int ch = 0; ch < 2; ++ch) {
        double z1 = 0, z2 = 0;
        for (std::int64_t i = 0; i < pcm.frames(); ++i) {
            float& s = pcm.samples[static_cast<std::size_t>(2 * i + ch)];
            const double x = s;
            const double y = b0 * x + z1;
            z1 = b1 * x - a1 * y + z2;
            z2 = b2 * x - a2 * y;
            s = static_cast<float>(y);
        }
    }
}

void fadeOut(StereoPcm& pcm, double ms) {
    const std::int64_t frames = pcm.frames();
    const auto n = std::min<std::int64_t>(frames, std::llround(ms * pcm.rate / 1000.0));
    for (std::int64_t k = 0; k < n; ++k) {
        const std::int64_t i = frames - n + k;
        const auto g =
            static_cast<float>(0.5 + 0.5 * std::cos(3.14159265358979 * double(k + 1) / double(n)));
        pcm.samples[static_cast<std::size_t>(2 * i)] *= g;
        pcm.samples[static_cast<std::size_t>(2 * i + 1)] *= g;
    }
}

}  // namespace qv::score
