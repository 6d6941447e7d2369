/*
 * Evaluates a curve as a chain of cubic Bézier segments and measures it with a table of summed
 * chord lengths. A lookup by distance goes through wrapDistance() and parameterAt() to a
 * parameter, which locate() splits into a segment and a fraction for the cubic. Setters that
 * change the curve end in touch(), which moves the version on and marks the table stale. The table
 * is rebuilt on the next lookup that needs it, so even const lookups can write to the object.
 */
#include "platform/anim/spline.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <limits>

namespace qv {
namespace {

glm::vec3 bezier(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                 float t) {
    const float u = 1 - t;
    return a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t);
}

glm::vec3 bezierDerivative(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                           const glm::vec3& d, float t) {
    const float u = 1 - t;
    return (b - a) * (3 * u * u) + (c - b) * (6 * u * t) + (d - c) * (3 * t * t);
}

glm::vec3 safeNormalize(const glm::vec3& v, const glm::vec3& fallback) {
    const float len = glm::length(v);
    return len > 1e-7f ? v / len : fallback;
}

// With fewer than three points there is no loop to close, so the curve is treated as open even
// when the flag is set.
bool isClosedCurve(SplineType type, bool closed, std::size_t n) {
    return type == SplineType::CatmullRom && closed && n >= 3;
}

}  // namespace

glm::quat lookRotation(const glm::vec3& forward, const glm::vec3& up) {
    const glm::vec3 f = safeNormalize(forward, {0, 0, 1});
    glm::vec3 r = glm::cross(up, f);
    // When `up` is parallel to the facing the cross product vanishes, so another axis stands in:
    // Y, or X if the facing itself is close to Y. With both along +Y, r becomes (1,0,0) x (0,1,0)
    // = (0,0,1).
    if (glm::length(r) < 1e-6f)
        r = glm::cross(std::abs(f.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0), f);
    r = glm::normalize(r);
    const glm::vec3 u = glm::cross(f, r);
    return glm::quat_cast(glm::mat3(r, u, f));
}

Spline::Spline(std::vector<glm::vec3> points, SplineType type)
    : type_(type), points_(std::move(points)) {}

void Spline::setType(SplineType type) {
    type_ = type;
    touch();
}

void Spline::setClosed(bool closed) {
    closed_ = closed;
    touch();
}

void Spline::setPoints(std::vector<glm::vec3> points) {
    points_ = std::move(points);
    touch();
}

void Spline::addPoint(const glm::vec3& point) {
    points_.push_back(point);
    touch();
}

void Spline::setPoint(std::size_t index, const glm::vec3& point) {
    // An index out of range changes nothing and leaves the version alone, so caches built from the
    // curve stay valid.
    if (index >= points_.size()) return;
    points_[index] = point;
    touch();
}

void Spline::clear() {
    points_.clear();
    touch();
}

void Spline::setResolution(int samplesPerSegment) {
    // At least 1, because the table code divides by it; the upper bound limits the table's size
    // per segment.
    resolution_ = std::clamp(samplesPerSegment, 1, 1024);
    touch();
}

void Spline::touch() {
    ++version_;
    tableValid_ = false;
}

std::size_t Spline::segmentCount() const {
    const std::size_t n = points_.size();
    if (n < 2) return 0;
    // Neighbouring segments share an anchor, so 4 points give one segment and 7 give two. Leftover
    // points that don't fill a segment are ignored: 8 or 9 points still give two.
    if (type_ == SplineType::Bezier) return (n - 1) / 3;
    return isClosedCurve(type_, closed_, n) ? n : n - 1;
}

// Needs i < segmentCount(); the index isn't checked here.
Spline::Segment Spline::segment(std::size_t i) const {
    if (type_ == SplineType::Bezier)
        return {points_[3 * i], points_[3 * i + 1], points_[3 * i + 2], points_[3 * i + 3]};
    // Catmull-Rom in Bézier form; open ends mirror their neighbour.
    const std::size_t n = points_.size();
    const bool loop = isClosedCurve(type_, closed_, n);
    auto at = [&](std::ptrdiff_t k) -> glm::vec3 {
        // The remainder of a negative k is negative, hence adding n and reducing again: with 4
        // points, k = -1 gives 3, the last point.
        if (loop)
            return points_[static_cast<std::size_t>((k % static_cast<std::ptrdiff_t>(n) + n) % n)];
        // The mirrored point makes the end tangent equal the first chord. Two points therefore
        // give handles at one and two thirds of the way, a straight line at even pace.
        if (k < 0) return points_[0] * 2.0f - points_[1];
        if (k >= static_cast<std::ptrdiff_t>(n)) return points_[n - 1] * 2.0f - points_[n - 2];
        return points_[static_cast<std::size_t>(k)];
    };
    const auto k = static_cast<std::ptrdiff_t>(i);
    // The handle offsets of a sixth give a derivative of (c - a) / 2 at b. The segment before
    // computes the same value for its end, which keeps the joint smooth.
    const glm::vec3 a = at(k - 1), b = at(k), c = at(k + 1), d = at(k + 2);
    return {b, b + (c - a) / 6.0f, c - (d - b) / 6.0f, c};
}

std::size_t Spline::locate(float parameter, float& fraction) const {
    // Callers must rule out a curve without segments first, since count - 1 would wrap round at
    // zero.
    const std::size_t count = segmentCount();
    const float max = static_cast<float>(count);
    if (isClosedCurve(type_, closed_, points_.size())) {
        parameter = std::fmod(parameter, max);
        if (parameter < 0) parameter += max;
    }
    parameter = std::clamp(parameter, 0.0f, max);
    std::size_t index = static_cast<std::size_t>(parameter);
    // The very end belongs to the last segment: with 3 segments, parameter 3 becomes index 2 with
    // fraction 1.
    if (index >= count) index = count - 1;
    fraction = parameter - static_cast<float>(index);
    return index;
}

glm::vec3 Spline::positionAtParameter(float parameter) const {
    if (points_.empty()) return glm::vec3(0);
    if (segmentCount() == 0) return points_[0];
    float f;
    const Segment s = segment(locate(parameter, f));
    return bezier(s.p0, s.p1, s.p2, s.p3, f);
}

glm::vec3 Spline::tangentAtParameter(float parameter) const {
    if (segmentCount() == 0) return {0, 0, 1};
    float f;
    const Segment s = segment(locate(parameter, f));
    glm::vec3 d = bezierDerivative(s.p0, s.p1, s.p2, s.p3, f);
    // A handle on its anchor has no derivative there: look a little further.
    if (glm::length(d) < 1e-7f)
        d = bezierDerivative(s.p0, s.p1, s.p2, s.p3, f < 0.5f ? f + 1e-3f : f - 1e-3f);
    // If the derivative is still too short, the segment's chord gives the direction, and +Z does
    // when both ends coincide.
    return safeNormalize(d, safeNormalize(s.p3 - s.p0, {0, 0, 1}));
}

void Spline::buildTable() const {
    if (tableValid_) return;
    table_.clear();
    const std::size_t count = segmentCount();
    table_.reserve(count * static_cast<std::size_t>(resolution_) + 1);
    // The leading zero is there even without segments, so length() can read back() on an empty
    // curve. A table of size 1 thus means there is nothing to measure.
    table_.push_back(0);
    float total = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Segment s = segment(i);
        glm::vec3 last = s.p0;
        for (int k = 1; k <= resolution_; ++k) {
            const glm::vec3 p = bezier(s.p0, s.p1, s.p2, s.p3, static_cast<float>(k) / resolution_);
            // Straight chords are summed, so the stored distances can fall slightly short of the
            // true arc. The running total carries on over segments, which keeps the entries from
            // ever decreasing.
            total += glm::length(p - last);
            table_.push_back(total);
            last = p;
        }
    }
    tableValid_ = true;
}

float Spline::length() const {
    buildTable();
    return table_.back();
}

float Spline::wrapDistance(float distance) const {
    const float len = length();
    // On a closed curve of length 100, -10 becomes 90 and 100 becomes 0; on an open one they
    // become 0 and 100.
    if (isClosedCurve(type_, closed_, points_.size()) && len > 0) {
        distance = std::fmod(distance, len);
        if (distance < 0) distance += len;
    }
    return std::clamp(distance, 0.0f, len);
}

float Spline::parameterAt(float distance) const {
    buildTable();
    if (table_.size() < 2) return 0;
    distance = wrapDistance(distance);
    // Finds the first entry beyond the distance. Entry 0 is 0 and the distance isn't negative, so
    // there is an entry before it to serve as `lo`. With resolution 4 and entries 0, 1, 2, 3, 5,
    // distance 4 falls half-way between entries 3 and 4, giving parameter 3.5 / 4 = 0.875.
    auto it = std::upper_bound(table_.begin(), table_.end(), distance);
    if (it == table_.end()) return static_cast<float>(segmentCount());
    const std::size_t hi = static_cast<std::size_t>(it - table_.begin());
    const std::size_t lo = hi - 1;
    const float span = table_[hi] - table_[lo];
    const float f = span > 0 ? (distance - table_[lo]) / span : 0;
    return (static_cast<float>(lo) + f) / static_cast<float>(resolution_);
}

float Spline::distanceAt(float parameter) const {
    buildTable();
    if (table_.size() < 2) return 0;
    float f;
    const std::size_t seg = locate(parameter, f);
    const float scaled = (static_cast<float>(seg) + f) * static_cast<float>(resolution_);
    // Stops one short of the last entry so that lo + 1 exists; at the end of the curve frac is
    // then 1.
    const std::size_t lo = std::min(static_cast<std::size_t>(scaled), table_.size() - 2);
    const float frac = scaled - static_cast<float>(lo);
    return table_[lo] + (table_[lo + 1] - table_[lo]) * frac;
}

SplineSample Spline::sample(float distance) const {
    SplineSample out;
    if (points_.empty()) return out;
    // Reports the distance after clamping or wrapping, which can differ from the one asked for.
    out.distance = wrapDistance(distance);
    const float t = parameterAt(out.distance);
    out.position = positionAtParameter(t);
    out.tangent = tangentAtParameter(t);
    return out;
}

glm::quat Spline::rotation(float distance, const glm::vec3& up) const {
    return lookRotation(sample(distance).tangent, up);
}

float Spline::distanceOfPoint(std::size_t index) const {
    // Bézier anchors sit at every third point, so index 6 is parameter 2. A handle's index gives a
    // fraction between anchors, not the handle's own place.
    const float parameter =
        type_ == SplineType::Bezier ? static_cast<float>(index) / 3.0f : static_cast<float>(index);
    return distanceAt(parameter);
}

float Spline::nearestDistance(const glm::vec3& point) const {
    buildTable();
    if (table_.size() < 2) return 0;
    // Coarse pass over the table's samples, then a few halving steps around the best.
    const std::size_t samples = table_.size();
    std::size_t best = 0;
    float bestDist = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < samples; ++i) {
        // Table entry i belongs to parameter i / resolution_, so the samples need no search by
        // distance.
        const glm::vec3 v = positionAtParameter(static_cast<float>(i) / resolution_) - point;
        const float d2 = glm::dot(v, v);
        if (d2 < bestDist) {
            bestDist = d2;
            best = i;
        }
    }
    float lo = table_[best > 0 ? best - 1 : 0];
    float hi = table_[std::min(best + 1, samples - 1)];
    // Each pass drops the outer third on the farther side. After 24 passes about 0.00006 of the
    // bracket is left, which assumes a single minimum between the neighbouring samples.
    for (int k = 0; k < 24; ++k) {
        const float a = lo + (hi - lo) / 3, b = hi - (hi - lo) / 3;
        const glm::vec3 pa = position(a) - point, pb = position(b) - point;
        if (glm::dot(pa, pa) < glm::dot(pb, pb))
            hi = b;
        else
            lo = a;
    }
    return (lo + hi) / 2;
}

}  // namespace qv
