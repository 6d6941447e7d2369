/*
 * Checks the numeric base of the analysis: the in-place real FFT, the smoothing and stretching
 * helpers, and the spectrum of one stereo window. Expected values come from a plain DFT or from
 * inputs small enough to work out by hand. The tests share no state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>
#include <vector>

#include "analysis/diy_util.h"
#include "analysis/fourier_transform.h"

namespace qv::game {
namespace {

// The packed, 1/sqrt(n)-scaled real transform against a plain DFT.
TEST(FourierTransform, RealFFTMatchesScaledDft) {
    for (int n : {8, 64, 2048}) {
        // Seeding with the length gives each size its own repeatable input. The transform
        // overwrites y, so x stays as the input of the DFT.
        std::mt19937 rng(n);
        std::uniform_real_distribution<float> dist(-1, 1);
        std::vector<float> x(n);
        for (float& v : x) v = dist(rng);
        std::vector<float> y = x;
        FourierTransform fft;
        fft.RealFFT(y, true);
        const double scale = 1.0 / std::sqrt(double(n));
        auto dft = [&](int k) {
            double re = 0, im = 0;
            for (int j = 0; j < n; ++j) {
                double a = -2 * std::numbers::pi * j * k / n;
                re += x[j] * std::cos(a);
                im += x[j] * std::sin(a);
            }
            return std::pair{re * scale, im * scale};
        };
        const double tol = 1e-4;
        // For real input, bins 0 and n / 2 have no imaginary part, so they share the first two
        // slots. Bin k of the others lies at 2k and 2k + 1.
        EXPECT_NEAR(y[0], dft(0).first, tol) << n;
        EXPECT_NEAR(y[1], dft(n / 2).first, tol) << n;
        for (int k = 1; k < n / 2; ++k) {
            auto [re, im] = dft(k);
            // Only magnitudes are compared, which leaves the sign convention of the imaginary part
            // open.
            ASSERT_NEAR(std::hypot(y[2 * k], y[2 * k + 1]), std::hypot(re, im), tol)
                << "n " << n << " bin " << k;
        }
    }
}

TEST(FourierTransform, RefusesLengthsThatAreNoPowerOfTwo) {
    FourierTransform fft;
    std::vector<float> data(12);
    try {
        fft.RealFFT(data, true);
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "data length 12 in FFT is not a power of 2");
    }
}

TEST(DIYUtil, SmoothWorksInPlaceAndNeverSumsPositionZero) {
    std::vector<float> v{1, 1, 1, 1};
    DIYUtil::Smooth(v, 4);
    // The third value is (0.5 + 1 + 1) / 4 = 0.625: it already uses the smoothed second value and
    // leaves out position 0. The last is (0.5 + 0.625 + 1) / 4 = 0.53125.
    EXPECT_EQ(v, (std::vector<float>{0.25f, 0.5f, 0.625f, 0.53125f}));
}

TEST(DIYUtil, StretchInterpolatesAndLeavesTheTailZero) {
    std::vector<float> in{0, 4, 8};
    // The steps run from each value to the next, so the last input has no successor: its four
    // places stay 0 and the 8 itself never appears.
    auto out = DIYUtil::StretchArray(in, 4);
    EXPECT_EQ(std::vector<float>(out.begin(), out.end()),
              (std::vector<float>{0, 1, 2, 3, 4, 5, 6, 7, 0, 0, 0, 0}));
}

TEST(DIYUtil, SpectrumOfAFrame) {
    // The window holds 2048 interleaved stereo pairs. Its spectrum has 1023 values because bin 0
    // is left out, so value i belongs to bin i + 1.
    std::vector<float> window(4096, 0.0f);
    // Right = -left cancels in the downmix.
    for (int i = 0; i < 2048; ++i) {
        window[2 * i] = std::sin(float(i) * 0.3f);
        window[2 * i + 1] = -window[2 * i];
    }
    auto silent = DIYUtil::GetSpectrum(window);
    ASSERT_EQ(silent.size(), 1023u);
    for (float v : silent) ASSERT_EQ(v, 0.0f);

    // One full-scale sample: every bin holds 1.4 / sqrt(2048).
    std::fill(window.begin(), window.end(), 0.0f);
    // Indices 100 and 101 are the left and right halves of sample 50. A single impulse has the
    // same magnitude in every bin, here about 0.031.
    window[100] = window[101] = 1.0f;
    auto flat = DIYUtil::GetSpectrum(window);
    for (float v : flat) ASSERT_NEAR(v, 1.4f / std::sqrt(2048.0f), 1e-5f);

    // A tone of bin 100 (value 99) lands there.
    for (int i = 0; i < 2048; ++i)
        window[2 * i] = window[2 * i + 1] =
            std::cos(2.0f * std::numbers::pi_v<float> * 100.0f * float(i) / 2048.0f);
    auto tone = DIYUtil::GetSpectrum(window);
    EXPECT_EQ(std::max_element(tone.begin(), tone.end()) - tone.begin(), 99);
}

}  // namespace
}  // namespace qv::game
