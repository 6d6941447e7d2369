#pragma once
// Magnitude spectrum of a block of samples: a four-term Blackman-Harris
// window, then a radix-2 FFT. Scaled so that a sine of amplitude A centred on
// a bin reads about A in that bin.

namespace qv {

inline bool isSpectrumSize(int n) {
    return n >= 2 && (n & (n - 1)) == 0;
}

// `count` samples (a power of two) in, count / 2 magnitudes out: bin k is
// k * rate / count Hz. Other sizes give zeros.
void magnitudeSpectrum(const float* samples, int count, float* out);

}  // namespace qv
