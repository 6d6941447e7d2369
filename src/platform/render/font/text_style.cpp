/*
 * Folds a TextStyle's fields one after another into a single seed, so that styles that compare
 * equal get the same hash.
 */
#include "platform/render/font/text_style.h"

#include <bit>
#include <cstdint>
#include <functional>

namespace qv {

namespace {

void mix(std::size_t& seed, std::size_t v) {
    seed ^= v + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2);
}
// Adding 0.0f turns -0.0 into +0.0: the two compare equal but differ in their bits, so without it
// equal styles could hash differently.
void mixFloat(std::size_t& seed, float v) {
    mix(seed, std::bit_cast<std::uint32_t>(v + 0.0f));
}

}  // namespace

std::size_t hashValue(const TextStyle& s) {
    std::size_t seed = std::hash<std::string>{}(s.family);
    mix(seed, s.bold);
    mixFloat(seed, s.size);
    mixFloat(seed, s.minSize);
    mixFloat(seed, s.maxSize);
    mixFloat(seed, s.color.r);
    mixFloat(seed, s.color.g);
    mixFloat(seed, s.color.b);
    mixFloat(seed, s.color.a);
    mixFloat(seed, s.lineSpacing);
    mix(seed, static_cast<std::size_t>(s.hAlign));
    mix(seed, static_cast<std::size_t>(s.vAlign));
    mix(seed, s.wrap);
    mix(seed, static_cast<std::size_t>(s.overflow));
    mix(seed, s.richText);
    return seed;
}

}  // namespace qv
