#pragma once
// In-place FFT of 32-bit floats for the beat analysis. The forward real
// transform of n values is the discrete Fourier transform scaled by 1/sqrt(n),
// packed as X[0], X[n/2] (both real), then re and im of X[1] .. X[n/2 - 1].
// The scale matters: the onset thresholds downstream are absolute.

#include <span>
#include <vector>

namespace qv::game {

class FourierTransform {
  public:
    // Scaling and sign conventions: A = 0 scales by 1/sqrt(n), B = 1 is the
    // usual sign of the exponent.
    int A() const { return 0; }
    int B() const { return 1; }

    // Real sequence of power-of-two length; throws std::invalid_argument
    // ("data length N in FFT is not a power of 2") otherwise.
    void RealFFT(std::span<float> data, bool forward);
    // Complex transform of data.size() / 2 interleaved complex values,
    // with twiddle tables cached per size; unscaled.
    void TableFFT(std::span<float> data, bool forward);

  private:
    void buildTables(std::size_t complexCount);
    void buildRealTables(std::size_t realCount);
    std::vector<float> cosTable;  // cos(2 pi k / n) for the complex size n, k < n/2
    std::vector<float> sinTable;
    std::size_t tableSize_ = 0;
    // Twiddles that separate the real transform: cos and sin of 2 pi k / n
    // for the real length n, k <= n/4.
    std::vector<float> realCos_;
    std::vector<float> realSin_;
    std::size_t realSize_ = 0;
};

}  // namespace qv::game
