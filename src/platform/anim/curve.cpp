/*
 * Sorts keys by time when they are set, so that evaluation can find the surrounding pair by binary
 * search and mix their values.
 */
#include "platform/anim/curve.h"

#include <algorithm>

namespace qv {

void Curve::setKeys(std::vector<Key> keys) {
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
    keys_ = std::move(keys);
}

float Curve::evaluate(float time) const {
    if (keys_.empty()) return 1;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    auto hi = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Key& k) { return t < k.time; });
    // Times at or beyond the end keys have returned already, so hi has a key before it. Keys (0,
    // 2) and (4, 10) at time 1 give f = 0.25 and value 4.
    auto lo = hi - 1;
    const float span = hi->time - lo->time;
    const float f = span > 0 ? (time - lo->time) / span : 0;
    return lo->value + (hi->value - lo->value) * f;
}

}  // namespace qv
