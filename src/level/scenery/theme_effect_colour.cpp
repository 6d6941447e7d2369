/*
 * Dims a colour in linear light, where luminance is a plain weighted sum, and converts it back to
 * sRGB.
 */
#include "level/scenery/theme_effect_colour.h"

#include <algorithm>
#include <cmath>

namespace qv::game {

namespace {

float toLinear(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

float toSrgb(float c) {
    return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1 / 2.4f) - 0.055f;
}

}  // namespace

float RelativeLuminance(const Color& c) {
    return 0.2126f * toLinear(c.r) + 0.7152f * toLinear(c.g) + 0.0722f * toLinear(c.b);
}

Color ThemedEffectColour(const Color& c) {
    const float light = RelativeLuminance(c);
    // Black also leaves here, so the division below never sees zero.
    if (light <= kThemedEffectLuminance) return c;
    // Scaling the linear channels alike keeps the hue and scales the luminance.
    const float k = kThemedEffectLuminance / light;
    // White has luminance 1, so k is 0.16 and each channel ends near 0.437.
    auto dim = [k](float v) { return std::clamp(toSrgb(toLinear(v) * k), 0.0f, 1.0f); };
    return {dim(c.r), dim(c.g), dim(c.b), c.a};
}

}  // namespace qv::game
