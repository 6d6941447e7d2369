/*
 * Windows the samples into a complex buffer, transforms it in place and writes the scaled
 * magnitudes of the lower half of the bins. The transform works only for power-of-two lengths,
 * which is checked before it is called.
 */
#include "platform/audio/spectrum.h"

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace qv {
namespace {

// In-place iterative radix-2 FFT: bit-reversed order, then butterflies.
void fft(std::vector<std::complex<double>>& a) {
    const std::size_t n = a.size();
    // j is i with its bits reversed, counted up by carrying from the top bit down: for n = 8 it
    // runs 4, 2, 6, 1, 5, 3, 7. Swapping only when i < j keeps a pair from being swapped back.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const double angle = -2.0 * std::numbers::pi / double(len);
        const std::complex<double> unit(std::cos(angle), std::sin(angle));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> w(1.0, 0.0);
            for (std::size_t k = 0; k < len / 2; ++k) {
                const std::complex<double> u = a[i + k];
                const std::complex<double> v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                w *= unit;
            }
        }
    }
}

}  // namespace

void magnitudeSpectrum(const float* samples, int count, float* out) {
    if (!isSpectrumSize(count)) {
        for (int k = 0; k < count / 2; ++k) out[k] = 0.0f;
        return;
    }
    // Keeps its storage between calls, one buffer per thread; assign() clears the old values.
    thread_local std::vector<std::complex<double>> data;
    data.assign(static_cast<std::size_t>(count), {});
    double windowSum = 0;
    const double step = 2.0 * std::numbers::pi / double(count - 1);
    for (int i = 0; i < count; ++i) {
        const double x = step * i;
        const double w =
            0.35875 - 0.48829 * std::cos(x) + 0.14128 * std::cos(2 * x) - 0.01168 * std::cos(3 * x);
        windowSum += w;
        data[static_cast<std::size_t>(i)] = samples[i] * w;
    }
    fft(data);
    // A real sine splits evenly between bin k and its mirror count - k, hence the 2; dividing by
    // the window's sum undoes the window's attenuation.
    const double scale = 2.0 / windowSum;
    for (int k = 0; k < count / 2; ++k)
        out[k] = static_cast<float>(std::abs(data[static_cast<std::size_t>(k)]) * scale);
}

}  // namespace qv
