#pragma once
// Spectrum and array helpers of the beat analysis. The returned arrays are
// buffers of the calling thread, reused (and overwritten) by its next call:
// the analysis worker and the beat search each keep their own.

#include <span>

namespace qv::game {

class DIYUtil {
  public:
    // Spectrum values of an interleaved stereo window of even length: its
    // mono downmix, (l + r) * 0.5 * 1.4, through the real FFT, without the
    // DC and Nyquist values. 4096 floats give 1023 values; value v is bin v + 1.
    static std::span<const float> GetSpectrum(std::span<const float> samples);
    // Magnitudes of a packed real-FFT result, skipping its first two values.
    static std::span<const float> SpectrumMagnitude(std::span<const float> spectrum);
    // Sum of input[start .. end).
    static float Sum(std::span<const float> input, int start, int end);
    // In place, front to back: each position becomes the sum of its window
    // [i - w/2, i + w/2) over positions 1 .. size-1, divided by w.
    static std::span<float> Smooth(std::span<float> input, int windowSize);
    // m times as long, linearly interpolated; the last m values are zero.
    static std::span<const float> StretchArray(std::span<const float> input, int m);
};

}  // namespace qv::game
