/*
 * Turns a window of interleaved stereo sound into a magnitude spectrum and offers small array
 * helpers. GetSpectrum mixes down into one per-thread buffer, transforms it in place and hands it
 * to SpectrumMagnitude, which fills a second buffer; the two share no storage, so reading one
 * while writing the other is fine.
 */
#include "analysis/diy_util.h"

#include <cmath>
#include <vector>

#include "analysis/fourier_transform.h"

namespace qv::game {
namespace {

struct Buffers {
    std::vector<float> mono;
    std::vector<float> magnitude;
    std::vector<float> streched;
    FourierTransform fft;
};

Buffers& buffers() {
    thread_local Buffers b;
    return b;
}

}  // namespace

std::span<const float> DIYUtil::GetSpectrum(std::span<const float> samples) {
    Buffers& b = buffers();
    const std::size_t n = samples.size() / 2;
    if (b.mono.size() != n) b.mono.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        float sum = samples[2 * i] + samples[2 * i + 1];
        float half = sum * 0.5f;
        b.mono[i] = half * 1.4f;
    }
    b.fft.RealFFT(b.mono, true);
    return SpectrumMagnitude(b.mono);
}

std::span<const float> DIYUtil::SpectrumMagnitude(std::span<const float> spectrum) {
    Buffers& b = buffers();
    // Sizes are unsigned: without the test, a spectrum of fewer than two values would wrap around
    // to a huge count.
    const std::size_t n = spectrum.size() < 2 ? 0 : (spectrum.size() - 2) / 2;
    if (b.magnitude.size() != n) b.magnitude.resize(n);
    for (std::size_t v = 0; v < n; ++v) {
        float re = spectrum[2 + 2 * v];
        float im = spectrum[3 + 2 * v];
        b.magnitude[v] = std::sqrt(re * re + im * im);
    }
    return b.magnitude;
}

float DIYUtil::Sum(std::span<const float> input, int start, int end) {
    float sum = 0;
    for (int i = start; i < end && i < int(input.size()); ++i)
        if (i >= 0) sum += input[i];
    return sum;
}

std::span<float> DIYUtil::Smooth(std::span<float> input, int windowSize) {
    const int length = int(input.size());
    const int half = windowSize / 2;
    // Positions before i are already smoothed when the window reads them, those from i on are
    // still raw, so a separate output buffer would give other numbers. Windows cut off at an edge
    // are still divided by the full size: at i = 0 with windowSize 10 only positions 1 to 4 count.
    for (int i = 0; i < length; ++i) {
        float sum = 0;
        for (int j = i - half; j < i + half; ++j)
            if (j > 0 && j < length) sum += input[j];
        input[i] = sum / float(windowSize);
    }
    return input;
}

std::span<const float> DIYUtil::StretchArray(std::span<const float> input, int m) {
    Buffers& b = buffers();
    const std::size_t size = input.size() * std::size_t(m);
    if (b.streched.size() != size) b.streched.assign(size, 0.0f);
    // Interpolation needs a right neighbour, so the last input value starts no segment: {0, 4}
    // with m = 2 writes 0 and 2.
    for (std::size_t i = 0; i + 1 < input.size(); ++i)
        for (int j = 0; j < m; ++j)
            b.streched[i * m + j] = input[i] + (input[i + 1] - input[i]) * (float(j) / float(m));
    return b.streched;
}

}  // namespace qv::game
