/*
 * A small value type for colours, with blending and tinting usable in constant expressions.
 */
#pragma once
// Linear RGBA colour, components 0..1 (alpha 1 is opaque).

#include <glm/vec4.hpp>

namespace qv {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1)
        : r(red), g(green), b(blue), a(alpha) {}
    // Explicit, so that a plain vector never turns into a colour unnoticed.
    explicit constexpr Color(const glm::vec4& v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    constexpr glm::vec4 vec4() const { return {r, g, b, a}; }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    friend constexpr bool operator==(const Color&, const Color&) = default;

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    // Its colour channels are black, so a lerp from here to white passes through half-transparent
    // grey.
    static constexpr Color clear() { return {0, 0, 0, 0}; }
};

// t is not clamped: 0.25 goes a quarter of the way to b, and 2 overshoots it.
constexpr Color lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

// Alpha is multiplied too: two halves give 0.25. White leaves the other colour unchanged.
constexpr Color operator*(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace qv
