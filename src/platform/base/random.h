#pragma once
// A seeded random generator that gives the same sequence on every machine and
// compiler: xoshiro128** for the stream, seeded through splitmix64, with our own
// range mapping (the standard distributions differ between libraries).

#include <cstdint>

namespace qv {

class Random {
  public:
    explicit Random(std::uint64_t seed = 0) { reseed(seed); }

    void reseed(std::uint64_t seed);

    std::uint32_t nextU32();
    // Uniform integer in [lo, hi); lo when hi <= lo.
    int range(int lo, int hi);
    // Uniform integer in [lo, hi], both ends included; lo when hi < lo.
    int rangeInclusive(int lo, int hi);
    // Uniform in [0, 1), a multiple of 2^-24.
    float float01();
    // Uniform in [lo, hi) (lo when hi <= lo).
    float rangeF(float lo, float hi);
    // True with the given probability (0..1).
    bool chance(float probability) { return float01() < probability; }

  private:
    // Uniform in [0, bound) without bias; bound > 0.
    std::uint32_t below(std::uint32_t bound);

    std::uint32_t state_[4];
};

}  // namespace qv
