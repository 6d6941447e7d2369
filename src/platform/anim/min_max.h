#pragma once
// A start value that is either constant or drawn at random between two ends,
// per particle.

#include "platform/base/color.h"
#include "platform/base/random.h"

namespace qv {

struct MinMaxFloat {
    float min = 0;
    float max = 0;

    constexpr MinMaxFloat() = default;
    constexpr MinMaxFloat(float value) : min(value), max(value) {}  // NOLINT: a constant
    constexpr MinMaxFloat(float lo, float hi) : min(lo), max(hi) {}

    bool constant() const { return min == max; }
    // The largest value it can give (start sizes are read this way).
    float peak() const { return min > max ? min : max; }
    // Constants draw nothing, so adding a random range elsewhere leaves this stream alone.
    float pick(Random& random) const {
        return constant() ? min : min + (max - min) * random.float01();
    }
    friend bool operator==(const MinMaxFloat&, const MinMaxFloat&) = default;
};

struct MinMaxColor {
    Color a = Color::white();
    Color b = Color::white();
    bool random = false;  // false: always a

    constexpr MinMaxColor() = default;
    constexpr MinMaxColor(Color c) : a(c), b(c) {}  // NOLINT: a constant
    constexpr MinMaxColor(Color first, Color second) : a(first), b(second), random(true) {}

    // A random mix of the two colours, one draw for all channels.
    Color pick(Random& rng) const { return random ? lerp(a, b, rng.float01()) : a; }
    friend bool operator==(const MinMaxColor&, const MinMaxColor&) = default;
};

}  // namespace qv
