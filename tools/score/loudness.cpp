/*
 * Measures how loud interleaved stereo is and how high it peaks. For loudness, each channel runs
 * through its own pair of weighting filters, the energy is gathered in short steps, the steps are
 * joined into overlapping blocks, and two gates choose the blocks that are averaged. For the true
 * peak, three points between neighbouring samples are rebuilt with one shared table of weights,
 * and the highest value per frame goes into an envelope that truePeak reduces to a single number.
 * Filter state lives only within one call, so separate calls do not affect each other.
 */
#include "score/loudness.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace qv::score {
namespace {

// A second-order filter with coefficients already divided by a0. z1 and z2 carry the signal's
// past, so every channel and stage needs its own instance, fed in sample order.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double z1 = 0, z2 = 0;

    double process(double x) {
        const double y = b0 * x + z1;
        // z1 has to be updated first, since it uses the z2 of the previous sample.
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

// The two stages of the K-weighting curve at any rate, from their analogue
// prototypes: a high shelf of about +4 dB above 1.5 kHz (the head's effect)
// and a high-pass near 38 Hz.
std::array<Biquad, 2> kWeighting(int rate) {
    const double pi = std::numbers::pi;
    std::array<Biquad, 2> stages{};
    {
        const double f0 = 1681.974450955533;
        const double gainDb = 3.999843853973347;
        const double q = 0.7071752369554196;
        // The tangent makes up for the frequency warping of the bilinear transform, so the corner
        // stays at f0 whatever the rate.
        const double k = std::tan(pi * f0 / rate);
        // About 1.585 as a linear factor. The coefficients below give a gain of 1 at 0 Hz and vh
        // at half the sample rate.
        const double vh = std::pow(10.0, gainDb / 20.0);
        const double vb = std::pow(vh, 0.4996667741545416);
        const double a0 = 1.0 + k / q + k * k;
        stages[0] = Biquad{(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0,
                           (vh - vb * k / q + k * k) / a0, 2.0 * (k * k - 1.0) / a0,
                           (1.0 - k / q + k * k) / a0};
    }
    {
        const double f0 = 38.13547087602444;
        const double q = 0.5003270373238773;
        const double k = std::tan(pi * f0 / rate);
        const double a0 = 1.0 + k / q + k * k;
        // The numerator sums to zero, which removes any constant offset.
        stages[1] = Biquad{1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
    }
    return stages;
}

constexpr int kOversample = 4;
constexpr int kHalfTaps = 8;  // taps each side of the point being rebuilt

// Windowed-sinc weights for the points 1/4, 2/4 and 3/4 of the way to the
// next sample.
const std::array<std::array<double, 2 * kHalfTaps>, kOversample - 1>& interpolationTaps() {
    // Built on the first call and shared read-only afterwards.
    static const auto taps = [] {
        std::array<std::array<double, 2 * kHalfTaps>, kOversample - 1> t{};
        for (int phase = 1; phase < kOversample; ++phase) {
            const double frac = double(phase) / kOversample;
            double sum = 0;
            for (int m = -kHalfTaps + 1; m <= kHalfTaps; ++m) {
                // frac is 0.25, 0.5 or 0.75, so x is never zero and the sinc needs no special
                // case. Its magnitude reaches at most 7.75, inside the window's half-width of 8.5,
                // so no weight is lost to the window.
                const double x = frac - m;
                const double sinc = std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
                const double w = 0.5 + 0.5 * std::cos(std::numbers::pi * x / (kHalfTaps + 0.5));
                t[phase - 1][static_cast<std::size_t>(m + kHalfTaps - 1)] = sinc * w;
                sum += sinc * w;
            }
            // With weights that sum to 1, a steady signal is rebuilt at its own level.
            for (double& v : t[phase - 1]) v /= sum;
        }
        return t;
    }();
    return taps;
}

}  // namespace

double toDecibels(double linear) {
    // Amplitude, not power: 0.5 gives about -6.02 dB.
    return linear > 0 ? 20.0 * std::log10(linear) : -std::numeric_limits<double>::infinity();
}

double integratedLoudness(const float* stereo, std::int64_t frames, int rate) {
    auto left = kWeighting(rate);
    auto right = kWeighting(rate);
    // Mean square of the weighted signal in 100 ms steps; blocks are four steps.
    const std::int64_t step = rate / 10;
    std::vector<double> steps;
    double acc = 0;
    std::int64_t inStep = 0;
    for (std::int64_t i = 0; i < frames; ++i) {
        const double yl = left[1].process(left[0].process(stereo[2 * i]));
        const double yr = right[1].process(right[0].process(stereo[2 * i + 1]));
        acc += yl * yl + yr * yr;
        if (++inStep == step) {
            // A last step that is not full is never pushed, so the trailing part of a signal under
            // 100 ms is left out.
            steps.push_back(acc / double(step));
            acc = 0;
            inStep = 0;
        }
    }
    std::vector<double> blocks;
    // Needs four full steps: five steps give two blocks, and less than 400 ms gives none, which
    // ends in -inf below.
    for (std::size_t i = 3; i < steps.size(); ++i)
        blocks.push_back((steps[i - 3] + steps[i - 2] + steps[i - 1] + steps[i]) / 4.0);
    auto loudness = [](double meanSquare) { return -0.691 + 10.0 * std::log10(meanSquare); };
    double sum = 0;
    int count = 0;
    for (double b : blocks)
        if (b > 0 && loudness(b) > -70.0) sum += b, ++count;
    if (count == 0) return -std::numeric_limits<double>::infinity();
    // The mean is taken over energies, not decibels. Blocks of 0.1 and 0.001 are -10.69 and -30.69
    // LUFS; their mean 0.0505 is -13.66, so the gate is -23.66 and only the first block stays.
    const double relativeGate = loudness(sum / count) - 10.0;
    sum = 0;
    count = 0;
    for (double b : blocks)
        if (b > 0 && loudness(b) > -70.0 && loudness(b) > relativeGate) sum += b, ++count;
    // count cannot be zero here: the loudest block is at least as loud as the mean, so it passes a
    // gate 10 LU lower.
    return loudness(sum / count);
}

void truePeakEnvelope(const float* stereo, std::int64_t frames, float* out) {
    const auto& taps = interpolationTaps();
    for (std::int64_t i = 0; i < frames; ++i) {
        // The table holds only the in-between points, so the frame's own samples are taken
        // directly.
        double peak = std::max(std::abs(stereo[2 * i]), std::abs(stereo[2 * i + 1]));
        for (int ch = 0; ch < 2; ++ch) {
            for (const auto& phase : taps) {
                double v = 0;
                for (int m = -kHalfTaps + 1; m <= kHalfTaps; ++m) {
                    const std::int64_t j = i + m;
                    // Beyond either end the signal counts as silence.
                    if (j < 0 || j >= frames) continue;
                    v += phase[static_cast<std::size_t>(m + kHalfTaps - 1)] * stereo[2 * j + ch];
                }
                peak = std::max(peak, std::abs(v));
            }
        }
        out[i] = static_cast<float>(peak);
    }
}

double truePeak(const float* stereo, std::int64_t frames) {
    std::vector<float> envelope(static_cast<std::size_t>(frames));
    truePeakEnvelope(stereo, frames, envelope.data());
    double peak = 0;
    for (float v : envelope) peak = std::max(peak, double(v));
    return peak;
}

// Looks at the stored samples alone, so the result is never above truePeak of the same signal; no
// frames give 0.
double samplePeak(const float* stereo, std::int64_t frames) {
    double peak = 0;
    for (std::int64_t i = 0; i < 2 * frames; ++i)
        peak = std::max(peak, double(std::abs(stereo[i])));
    return peak;
}

}  // namespace qv::score
