#include "platform/anim/spline.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qv {
namespace {

TEST(Spline, StraightPathMeasuresExactlyAndMapsDistanceToPosition) {
    // The run path: evenly spaced points along +Z.
    Spline path;
    for (int i = 0; i < 10; ++i) path.addPoint({0, 0, 20.0f * i});
    EXPECT_EQ(path.segmentCount(), 9u);
    EXPECT_NEAR(path.length(), 180, 1e-3);
    for (float d : {0.0f, 7.5f, 100.0f, 180.0f}) {
        const SplineSample s = path.sample(d);
        EXPECT_NEAR(s.position.z, d, 1e-3) << d;
        EXPECT_NEAR(s.tangent.z, 1, 1e-5);
    }
    EXPECT_NEAR(path.position(-5).z, 0, 1e-6) << "clamped before the start";
    EXPECT_NEAR(path.position(500).z, 180, 1e-3) << "and after the end";
    EXPECT_NEAR(path.distanceOfPoint(3), 60, 1e-3);
    EXPECT_NEAR(path.nearestDistance({3, 1, 42}), 42, 1e-2);
}

TEST(Spline, CatmullRomPassesThroughPointsAndArcLengthIsEven) {
    // A quarter circle of radius 10 through five points.
    Spline arc;
    for (int i = 0; i <= 4; ++i) {
        const float a = glm::radians(22.5f * i);
        arc.addPoint({10 * std::sin(a), 0, 10 * std::cos(a)});
    }
    EXPECT_NEAR(arc.length(), 10 * glm::half_pi<float>(), 0.05f);
    for (std::size_t i = 0; i < arc.pointCount(); ++i)
        EXPECT_NEAR(glm::length(arc.positionAtParameter(static_cast<float>(i)) - arc.points()[i]),
                    0, 1e-5);
    // Equal distance steps cover equal arcs: the angle grows evenly.
    const float len = arc.length();
    for (int k = 1; k < 8; ++k) {
        const glm::vec3 p = arc.position(len * k / 8);
        EXPECT_NEAR(glm::degrees(std::atan2(p.x, p.z)), 90.0f * k / 8, 0.3f) << k;
    }
    // Facing follows the tangent with +Y kept up; the arc ends heading to -Z.
    const glm::quat r = arc.rotation(len);
    const glm::vec3 forward = r * glm::vec3(0, 0, 1);
    EXPECT_NEAR(glm::length(forward - arc.tangent(len)), 0, 1e-5);
    EXPECT_LT(forward.z, -0.95f);
    EXPECT_NEAR((r * glm::vec3(0, 1, 0)).y, 1, 1e-4);
}

TEST(Spline, BezierUsesHandlesAndClosedCurvesWrap) {
    // One segment whose handles sit on the chord: a straight line of length 9.
    Spline line({{0, 0, 0}, {0, 0, 1}, {0, 0, 8}, {0, 0, 9}}, SplineType::Bezier);
    EXPECT_EQ(line.segmentCount(), 1u);
    EXPECT_NEAR(line.length(), 9, 1e-3);
    EXPECT_NEAR(line.position(4.5f).z, 4.5f, 1e-2);

    Spline ring({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}});
    ring.setClosed(true);
    EXPECT_EQ(ring.segmentCount(), 4u);
    const float len = ring.length();
    EXPECT_NEAR(glm::length(ring.position(len + 1) - ring.position(1)), 0, 1e-3);
    EXPECT_NEAR(glm::length(ring.position(-1) - ring.position(len - 1)), 0, 1e-3);
    const std::uint64_t before = ring.version();
    ring.setPoint(1, {20, 0, 0});
    EXPECT_NE(ring.version(), before);
    EXPECT_GT(ring.length(), len) << "the table is rebuilt after an edit";
}

}  // namespace
}  // namespace qv
