#pragma once
// A smooth curve through control points, measured by arc length so that
// things can move along it at a steady speed. Catmull-Rom curves pass through
// every point; Bézier curves take anchors and handles in turn
// (anchor, handle out, handle in, anchor, ...: 3n + 1 points).
//
// Distances are in the points' units. A parameter counts segments: 2.5 is
// half-way along the third segment. Lookups clamp to the ends (a closed
// Catmull-Rom curve wraps instead).

#include <cstdint>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace qv {

enum class SplineType { CatmullRom, Bezier };

struct SplineSample {
    glm::vec3 position{0};
    glm::vec3 tangent{0, 0, 1};  // unit length, in the direction of growing distance
    float distance = 0;
};

class Spline {
  public:
    Spline() = default;
    explicit Spline(std::vector<glm::vec3> points, SplineType type = SplineType::CatmullRom);

    SplineType type() const { return type_; }
    void setType(SplineType type);
    // Catmull-Rom only: the last point runs on into the first.
    bool closed() const { return closed_; }
    void setClosed(bool closed);

    const std::vector<glm::vec3>& points() const { return points_; }
    std::size_t pointCount() const { return points_.size(); }
    void setPoints(std::vector<glm::vec3> points);
    void addPoint(const glm::vec3& point);
    void setPoint(std::size_t index, const glm::vec3& point);
    void clear();
    std::size_t segmentCount() const;

    // Samples per segment in the arc-length table (more: truer distances on
    // tight curves). Default 24.
    void setResolution(int samplesPerSegment);
    // Moves on with every change, for caches built from the curve.
    std::uint64_t version() const { return version_; }

    float length() const;
    SplineSample sample(float distance) const;
    glm::vec3 position(float distance) const { return sample(distance).position; }
    glm::vec3 tangent(float distance) const { return sample(distance).tangent; }
    // Facing along the curve (local +Z on the tangent), rolled so that local +Y
    // is as close to `up` as it can be.
    glm::quat rotation(float distance, const glm::vec3& up = {0, 1, 0}) const;

    float parameterAt(float distance) const;
    float distanceAt(float parameter) const;
    glm::vec3 positionAtParameter(float parameter) const;
    glm::vec3 tangentAtParameter(float parameter) const;
    // Distance at control point `index` (Bézier: at anchor index / 3).
    float distanceOfPoint(std::size_t index) const;
    // Distance of the curve point nearest to `point`.
    float nearestDistance(const glm::vec3& point) const;

  private:
    struct Segment {
        glm::vec3 p0, p1, p2, p3;  // cubic Bézier form
    };
    Segment segment(std::size_t index) const;
    // Splits a parameter into a segment index and a fraction, clamped (or wrapped).
    std::size_t locate(float parameter, float& fraction) const;
    void touch();
    void buildTable() const;
    float wrapDistance(float distance) const;

    SplineType type_ = SplineType::CatmullRom;
    bool closed_ = false;
    int resolution_ = 24;
    std::vector<glm::vec3> points_;
    std::uint64_t version_ = 1;

    // Arc-length table: distance at parameter i / resolution_.
    mutable std::vector<float> table_;
    mutable bool tableValid_ = false;
};

// Rotation whose +Z is `forward` and whose +Y leans to `up`.
glm::quat lookRotation(const glm::vec3& forward, const glm::vec3& up = {0, 1, 0});

}  // namespace qv
