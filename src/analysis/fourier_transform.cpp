/*
 * Computes real and complex FFTs of power-of-two length in place, with twiddle tables kept between
 * calls. RealFFT treats its n values as n/2 complex ones, runs TableFFT over them and then
 * separates the result into the spectrum of the real sequence. The tables hold one size at a time
 * and are rebuilt when the size changes, so an instance carries state and must not be shared by
 * threads without a lock.
 */
#include "analysis/fourier_transform.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <utility>

namespace qv::game {
namespace {

bool isPowerOfTwo(std::size_t n) {
    return n != 0 && (n & (n - 1)) == 0;
}

void requirePowerOfTwo(std::size_t n) {
    if (!isPowerOfTwo(n))
        throw std::invalid_argument("data length " + std::to_string(n) +
                                    " in FFT is not a power of 2");
}

}  // namespace

void FourierTransform::buildTables(std::size_t complexCount) {
    if (tableSize_ == complexCount) return;
    tableSize_ = complexCount;
    cosTable.resize(complexCount / 2);
    sinTable.resize(complexCount / 2);
    // Computed in double per entry: more exact than a running recurrence.
    for (std::size_t k = 0; k < complexCount / 2; ++k) {
        double angle = 2.0 * std::numbers::pi * double(k) / double(complexCount);
        cosTable[k] = float(std::cos(angle));
        sinTable[k] = float(std::sin(angle));
    }
}

// The separation loop in RealFFT runs k up to and including m / 2 = n / 4, hence the extra entry.
void FourierTransform::buildRealTables(std::size_t realCount) {
    if (realSize_ == realCount) return;
    realSize_ = realCount;
    realCos_.resize(realCount / 4 + 1);
    realSin_.resize(realCount / 4 + 1);
    for (std::size_t k = 0; k <= realCount / 4; ++k) {
        double angle = 2.0 * std::numbers::pi * double(k) / double(realCount);
        realCos_[k] = float(std::cos(angle));
        realSin_[k] = float(std::sin(angle));
    }
}

// The length counts floats, so the complex count is half of it. One complex value is its own
// transform and is left as it is.
void FourierTransform::TableFFT(std::span<float> data, bool forward) {
    requirePowerOfTwo(data.size());
    const std::size_t n = data.size() / 2;  // complex values
    if (n < 2) return;
    buildTables(n);
    // Bit-reversal permutation.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        // j counts upwards with its bits mirrored: one is added at the top bit and the carry moves
        // down. For n = 8, i = 1, 2, 3, 4 gives j = 4, 2, 6, 1.
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        // Swapping only when i < j exchanges each pair once; a second swap would undo the first.
        if (i < j) {
            std::swap(data[2 * i], data[2 * j]);
            std::swap(data[2 * i + 1], data[2 * j + 1]);
        }
    }
    const float sign = forward ? -1.0f : 1.0f;
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const std::size_t half = len / 2;
        // The tables are made for the full size n, so a shorter butterfly takes every stride-th
        // entry: for n = 1024 and len = 8 that is every 128th.
        const std::size_t stride = n / len;
        for (std::size_t start = 0; start < n; start += len) {
            for (std::size_t k = 0; k < half; ++k) {
                float wr = cosTable[k * stride];
                float wi = sign * sinTable[k * stride];
                std::size_t a = 2 * (start + k);
                std::size_t b = 2 * (start + k + half);
                float br = data[b] * wr - data[b + 1] * wi;
                float bi = data[b] * wi + data[b + 1] * wr;
                data[b] = data[a] - br;
                data[b + 1] = data[a + 1] - bi;
                data[a] += br;
                data[a + 1] += bi;
            }
        }
    }
}

void FourierTransform::RealFFT(std::span<float> data, bool forward) {
    const std::size_t n = data.size();
    requirePowerOfTwo(n);
    // Lengths 1 and 2 return unchanged, without the scale.
    if (n < 4) return;
    TableFFT(data, forward);
    buildRealTables(n);
    // Separate the spectrum of the packed even/odd sequence into that of the
    // real input: X[k] = (Z[k] + conj Z[m-k]) / 2 - i w^k (Z[k] - conj Z[m-k]) / 2.
    const std::size_t m = n / 2;
    const float scale = 1.0f / std::sqrt(float(n));
    const float sign = forward ? -1.0f : 1.0f;
    // Z[0] holds the sum of the even samples as its real part and that of the odd ones as its
    // imaginary part. Four ones give 2 + 2i, hence (2 + 2) * 0.5 = 2 for X[0] and 0 for X[n/2].
    float z0r = data[0], z0i = data[1];
    data[0] = (z0r + z0i) * scale;
    data[1] = (z0r - z0i) * scale;
    for (std::size_t k = 1; k <= m / 2; ++k) {
        // Bins k and m - k are computed from each other, so both are read before either is
        // written. At k = m / 2 they are the same bin and one write is enough.
        std::size_t j = m - k;
        float ar = data[2 * k], ai = data[2 * k + 1];
        float br = data[2 * j], bi = data[2 * j + 1];
        float er = (ar + br) * 0.5f, ei = (ai - bi) * 0.5f;   // even part
        float orr = (ai + bi) * 0.5f, oi = (br - ar) * 0.5f;  // odd part, times -i
        float wr = realCos_[k], wi = sign * realSin_[k];
        float tr = orr * wr - oi * wi;
        float ti = orr * wi + oi * wr;
        data[2 * k] = (er + tr) * scale;
        data[2 * k + 1] = (ei + ti) * scale;
        if (j != k) {
            // X[m-k] = conj(E[k] - w^k O[k]).
            data[2 * j] = (er - tr) * scale;
            data[2 * j + 1] = (ti - ei) * scale;
        }
    }
}

}  // namespace qv::game
