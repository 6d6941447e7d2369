/*
 * Keeps keyframes sorted by time and works out a channel's value between them. addKey maintains
 * the order that sample and sampleRotation need for their binary searches, with times and values
 * as parallel arrays. sampleRotation converts Euler channels after sample has blended their
 * angles, and slerps between quaternion keys itself.
 */
#include "platform/anim/animation_clip.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace qv {
namespace {

// Cubic Hermite between a and b with tangents ma, mb (already scaled by the span).
glm::vec4 hermite(const glm::vec4& a, const glm::vec4& ma, const glm::vec4& b, const glm::vec4& mb,
                  float t) {
    const float t2 = t * t, t3 = t2 * t;
    return a * (2 * t3 - 3 * t2 + 1) + ma * (t3 - 2 * t2 + t) + b * (-2 * t3 + 3 * t2) +
           mb * (t3 - t2);
}

// Keys hold x, y, z, w while the glm constructor takes w first. Keys need not have unit length,
// hence the normalize.
glm::quat toQuat(const glm::vec4& v) {
    return glm::normalize(glm::quat(v.w, v.x, v.y, v.z));
}

// As Transform::setLocalEulerAngles: Z, then X, then Y (yaw outermost).
glm::quat eulerToQuat(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

}  // namespace

void AnimationChannel::addKey(float time, const glm::vec4& value) {
    // upper_bound places a key after others of equal time, so keys at 0, 1, 1, 2 make a jump:
    // sampling at 1 gives the one added later. The index is taken before the insert invalidates
    // the iterator.
    auto it = std::upper_bound(times.begin(), times.end(), time);
    const auto index = it - times.begin();
    times.insert(it, time);
    values.insert(values.begin() + index, value);
}

glm::vec4 AnimationChannel::sample(float time) const {
    if (times.empty()) return glm::vec4(0);
    if (time <= times.front() || times.size() == 1) return values.front();
    if (time >= times.back()) return values.back();
    const auto hi = static_cast<std::size_t>(std::upper_bound(times.begin(), times.end(), time) -
                                             times.begin());
    const std::size_t lo = hi - 1;
    const float span = times[hi] - times[lo];
    const float t = span > 0 ? (time - times[lo]) / span : 1;
    switch (interpolation) {
        case KeyInterpolation::Step:
            return values[lo];
        case KeyInterpolation::Linear:
            return values[lo] + (values[hi] - values[lo]) * t;
        case KeyInterpolation::Smooth: {
            if (target == ChannelTarget::Rotation) {
                // Rotations ease between their two keys.
                const float s = t * t * (3 - 2 * t);
                return values[lo] + (values[hi] - values[lo]) * s;
            }
            // Tangents from the neighbours (flat at the first and last key),
            // scaled to this span.
            auto slope = [&](std::size_t k) -> glm::vec4 {
                if (k == 0 || k + 1 >= times.size()) return glm::vec4(0);
                // Keys 0, 2, 6 at times 0, 1, 3 give the middle key a slope of 6 / 3 = 2, which
                // becomes a tangent of 4 over the span from 1 to 3.
                const float dt = times[k + 1] - times[k - 1];
                return dt > 0 ? (values[k + 1] - values[k - 1]) / dt : glm::vec4(0);
            };
            return hermite(values[lo], slope(lo) * span, values[hi], slope(hi) * span, t);
        }
    }
    return values[lo];
}

glm::quat AnimationChannel::sampleRotation(float time) const {
    // Angles blend per component, so keys of 0 and 360 degrees about one axis make a full turn,
    // which slerp would not.
    if (target == ChannelTarget::Euler) return eulerToQuat(glm::vec3(sample(time)));
    // Identity, because the zero vector sample returns for an empty channel is not a rotation.
    if (times.empty()) return glm::quat(1, 0, 0, 0);
    if (interpolation == KeyInterpolation::Step || times.size() == 1 || time <= times.front() ||
        time >= times.back())
        return toQuat(sample(time));
    const auto hi = static_cast<std::size_t>(std::upper_bound(times.begin(), times.end(), time) -
                                             times.begin());
    const std::size_t lo = hi - 1;
    const float span = times[hi] - times[lo];
    float t = span > 0 ? (time - times[lo]) / span : 1;
    if (interpolation == KeyInterpolation::Smooth) t = t * t * (3 - 2 * t);
    return glm::slerp(toQuat(values[lo]), toQuat(values[hi]), t);
}

float AnimationClip::duration() const {
    // A positive length wins even when keys run past it; otherwise the latest key or event
    // decides.
    float len = length;
    if (len <= 0) {
        for (const AnimationChannel& c : channels)
            if (!c.times.empty()) len = std::max(len, c.times.back());
        for (const AnimationEvent& e : events) len = std::max(len, e.time);
    }
    return std::max(len, 1e-3f);
}

void AnimationClip::sortEvents() {
    std::stable_sort(
        events.begin(), events.end(),
        [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

}  // namespace qv
