/*
 * Turns a 64-bit seed into a repeatable stream of 32-bit words and maps those words onto integer
 * and float ranges. reseed() fills the four state words, nextU32() advances them by one step, and
 * the range methods draw through it. One extra or missing draw shifts everything after it, so the
 * order and number of calls are part of the sequence.
 */
#include "platform/base/random.h"

#include <cmath>

namespace qv {
namespace {

// Advances x itself, so a second call on the same variable gives a different word.
std::uint64_t splitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// k must lie in 1..31; at 0 the right shift would be by 32 bits, which is undefined.
std::uint32_t rotl(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

}  // namespace

void Random::reseed(std::uint64_t seed) {
    std::uint64_t x = seed;
    const std::uint64_t a = splitMix64(x);
    const std::uint64_t b = splitMix64(x);
    state_[0] = static_cast<std::uint32_t>(a);
    state_[1] = static_cast<std::uint32_t>(a >> 32);
    state_[2] = static_cast<std::uint32_t>(b);
    state_[3] = static_cast<std::uint32_t>(b >> 32);
    // An all-zero state would only ever give zeros; splitmix64 cannot produce
    // two zero words in a row, but stay safe.
    if ((state_[0] | state_[1] | state_[2] | state_[3]) == 0) state_[0] = 1;
}

std::uint32_t Random::nextU32() {
    const std::uint32_t result = rotl(state_[1] * 5, 7) * 9;
    const std::uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 11);
    return result;
}

std::uint32_t Random::below(std::uint32_t bound) {
    // Multiply-and-shift with rejection of the short first stretch.
    std::uint64_t m = std::uint64_t{nextU32()} * bound;
    auto low = static_cast<std::uint32_t>(m);
    if (low < bound) {
        // Unsigned -bound % bound equals 2^32 mod bound. For bound 6 that is 4, so low values 0 to
        // 3 are redrawn and each result keeps the same number of source words.
        const std::uint32_t threshold = static_cast<std::uint32_t>(-bound) % bound;
        while (low < threshold) {
            m = std::uint64_t{nextU32()} * bound;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<std::uint32_t>(m >> 32);
}

int Random::range(int lo, int hi) {
    if (hi <= lo) return lo;
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(hi) - lo);
    return static_cast<int>(static_cast<std::int64_t>(lo) + below(span));
}

int Random::rangeInclusive(int lo, int hi) {
    if (hi < lo) return lo;
    const std::int64_t span = static_cast<std::int64_t>(hi) - lo + 1;
    // A span of 2^32 would turn into 0 in the cast below.
    if (span > 0xFFFFFFFFll) return static_cast<int>(nextU32());  // the whole int range
    return static_cast<int>(lo +
                            static_cast<std::int64_t>(below(static_cast<std::uint32_t>(span))));
}

float Random::float01() {
    // 24 bits fit a float exactly, so the largest result is 16777215/16777216.
    return static_cast<float>(nextU32() >> 8) * (1.0f / 16777216.0f);
}

float Random::rangeF(float lo, float hi) {
    // Written as a negation so that a NaN bound also returns lo.
    if (!(hi > lo)) return lo;
    const float value = lo + (hi - lo) * float01();
    // Rounding can land on hi itself; keep the range half-open.
    return value < hi ? value : std::nextafter(hi, lo);
}

}  // namespace qv
