/*
 * Stores colour and alpha keys as two independently sorted lists and samples both at the same time
 * to build one colour. The setters do the sorting that the binary search in sampleKeys relies on.
 */
#include "platform/anim/color_gradient.h"

#include <algorithm>

namespace qv {
namespace {

template <class Key, class Value, class Get>
Value sampleKeys(const std::vector<Key>& keys, float t, Value fallback, Get get) {
    if (keys.empty()) return fallback;
    if (t <= keys.front().time) return get(keys.front());
    if (t >= keys.back().time) return get(keys.back());
    // The two returns above leave t strictly between the end keys, so hi is neither begin nor end
    // and hi - 1 is valid. Keys at 0.2 and 0.6 with t = 0.3 give f = 0.25.
    auto hi = std::upper_bound(keys.begin(), keys.end(), t,
                               [](float x, const Key& k) { return x < k.time; });
    auto lo = hi - 1;
    const float span = hi->time - lo->time;
    const float f = span > 0 ? (t - lo->time) / span : 0;
    return get(*lo) + (get(*hi) - get(*lo)) * f;
}

}  // namespace

ColorGradient::ColorGradient(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas) {
    setColorKeys(std::move(colors));
    setAlphaKeys(std::move(alphas));
}

void ColorGradient::setColorKeys(std::vector<ColorKey> keys) {
    // Stable, so two keys at the same time keep their given order and form a hard step from the
    // first to the second.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const ColorKey& a, const ColorKey& b) { return a.time < b.time; });
    colors_ = std::move(keys);
}

void ColorGradient::setAlphaKeys(std::vector<AlphaKey> keys) {
    std::stable_sort(keys.begin(), keys.end(),
                     [](const AlphaKey& a, const AlphaKey& b) { return a.time < b.time; });
    alphas_ = std::move(keys);
}

Color ColorGradient::evaluate(float t) const {
    // The fourth component is only padding; alpha comes from its own keys below.
    const glm::vec4 rgb = sampleKeys(colors_, t, glm::vec4(1), [](const ColorKey& k) {
        return glm::vec4(k.color.r, k.color.g, k.color.b, 0);
    });
    const float a = sampleKeys(alphas_, t, 1.0f, [](const AlphaKey& k) { return k.alpha; });
    return {rgb.x, rgb.y, rgb.z, a};
}

}  // namespace qv
