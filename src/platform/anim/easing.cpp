/*
 * Computes easing curves from closed formulas and converts between curves and their names. The
 * public ease() settles progress at or beyond the ends itself and passes the rest to evaluate(),
 * which fills in defaults for unset shape values and picks the formula. Out and in-out variants
 * are often built by mirroring the in curve. Names and enum values are tied together by table
 * position.
 */
#include "platform/anim/easing.h"

#include <array>
#include <cmath>

namespace qv {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi / 2;

// Four parabolas with the same steepness, each shifted to its own low point. The first reaches 1
// at t = 1/2.75; the next ones dip to 0.75, 0.9375 and 0.984375 before returning to 1. At t = 1
// the last gives 0.015625 + 0.984375 = 1.
float outBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The in-elastic curve, ending at 1 after ringing with growing amplitude.
float inElastic(float t, float amplitude, float period) {
    // An amplitude below 1 would put 1 / a outside the domain of asin and yield NaN.
    float a = amplitude < 1 ? 1 : amplitude;
    // The phase shift that makes the wave hit 1 at t = 1: there the sine becomes -1 / a, and -a
    // times that is 1. For a = 1 the shift is a quarter period.
    float s = period / (2 * kPi) * std::asin(1 / a);
    t -= 1;
    return -(a * std::pow(2.0f, 10 * t) * std::sin((t - s) * (2 * kPi) / period));
}

float evaluate(Ease curve, float t, const EaseShape& shape) {
    // Zero and negative shape values both select the default.
    const float back = shape.overshoot > 0 ? shape.overshoot : 1.70158f;
    const float amplitude = shape.amplitude > 0 ? shape.amplitude : 1.0f;
    switch (curve) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            float u = t - 1;
            return u * u * u + 1;
        }
        // Two cubic halves mirrored about (0.5, 0.5): t = 0.25 gives 0.0625 and t = 0.75 gives
        // 0.9375.
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4 * t * t * t;
            float u = 2 * t - 2;
            return 0.5f * u * u * u + 1;
        }
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart: {
            float u = t - 1;
            return 1 - u * u * u * u;
        }
        case Ease::InOutQuart: {
            if (t < 0.5f) return 8 * t * t * t * t;
            float u = t - 1;
            return 1 - 8 * u * u * u * u;
        }
        case Ease::InSine:
            return 1 - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPi * t) - 1);
        case Ease::InExpo:
            return std::pow(2.0f, 10 * (t - 1));
        case Ease::OutExpo:
            return 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            if (t < 0.5f) return 0.5f * std::pow(2.0f, 20 * t - 10);
            return 1 - 0.5f * std::pow(2.0f, -20 * t + 10);
        case Ease::InBack:
            return t * t * ((back + 1) * t - back);
        case Ease::OutBack: {
            float u = t - 1;
            return u * u * ((back + 1) * u + back) + 1;
        }
        case Ease::InOutBack: {
            // The halves meet whatever the overshoot: u = 1 in the first formula and u = -1 in the
            // second both give 0.5.
            float s = back * 1.525f;
            float u = 2 * t;
            if (u < 1) return 0.5f * (u * u * ((s + 1) * u - s));
            u -= 2;
            return 0.5f * (u * u * ((s + 1) * u + s) + 2);
        }
        case Ease::InElastic:
            return inElastic(t, amplitude, shape.period > 0 ? shape.period : 0.3f);
        case Ease::OutElastic:
            // Mirrors the in curve in time and value, so the ringing comes after the arrival
            // instead of before it.
            return 1 - inElastic(1 - t, amplitude, shape.period > 0 ? shape.period : 0.3f);
        case Ease::InOutElastic: {
            float p = shape.period > 0 ? shape.period : 0.45f;
            // Each half runs an elastic curve at double speed and half height, joining at 0.5.
            if (t < 0.5f) return 0.5f * inElastic(2 * t, amplitude, p);
            return 1 - 0.5f * inElastic(2 - 2 * t, amplitude, p);
        }
        case Ease::InBounce:
            return 1 - outBounce(1 - t);
        case Ease::OutBounce:
            return outBounce(t);
        case Ease::InOutBounce:
            if (t < 0.5f) return 0.5f * (1 - outBounce(1 - 2 * t));
            return 0.5f * outBounce(2 * t - 1) + 0.5f;
    }
    // Reached only for a value that is not one of the enumerators.
    return t;
}

// Must stay in the order of the Ease enumerators, since parseEase turns an index into a curve and
// easeName does the reverse.
constexpr std::array<std::string_view, kEaseCount> kNames = {
    "linear",     "inQuad",       "outQuad",   "inOutQuad", "inCubic",
    "outCubic",   "inOutCubic",   "inQuart",   "outQuart",  "inOutQuart",
    "inSine",     "outSine",      "inOutSine", "inExpo",    "outExpo",
    "inOutExpo",  "inBack",       "outBack",   "inOutBack", "inElastic",
    "outElastic", "inOutElastic", "inBounce",  "outBounce", "inOutBounce",
};

// Folds ASCII letters by hand, so the result does not depend on the locale; other bytes must match
// exactly.
bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        char y = b[i] >= 'A' && b[i] <= 'Z' ? static_cast<char>(b[i] - 'A' + 'a') : b[i];
        if (x != y) return false;
    }
    return true;
}

}  // namespace

float ease(Ease curve, float t, const EaseShape& shape) {
    // Exact ends whatever the formula's rounding (expo and elastic miss them by a hair).
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return evaluate(curve, t, shape);
}

std::optional<Ease> parseEase(std::string_view name) {
    for (int i = 0; i < kEaseCount; ++i)
        if (sameName(kNames[static_cast<std::size_t>(i)], name)) return static_cast<Ease>(i);
    return std::nullopt;
}

// Indexes the table directly, so curve must be a declared enumerator.
std::string_view easeName(Ease curve) {
    return kNames[static_cast<std::size_t>(curve)];
}

}  // namespace qv
