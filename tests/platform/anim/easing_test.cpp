/*
 * Checks the easing curves by properties they share instead of tables of values: fixed end points,
 * mirror symmetry inside each family, and which curves may leave the range 0 to 1. Names are
 * checked through a round trip between easeName and parseEase.
 */
#include "platform/anim/easing.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(Easing, EveryCurveStartsAtZeroEndsAtOneAndParsesItsName) {
    for (int i = 0; i < kEaseCount; ++i) {
        const Ease e = static_cast<Ease>(i);
        SCOPED_TRACE(std::string(easeName(e)));
        // Exact, not near: a tween that ends on a rounded value would miss its target.
        EXPECT_EQ(ease(e, 0), 0.0f);
        EXPECT_EQ(ease(e, 1), 1.0f);
        EXPECT_EQ(parseEase(easeName(e)), e);
    }
    // Parsing ignores case, and an unknown name gives an empty optional, not a default curve.
    EXPECT_EQ(parseEase("OUTBACK"), Ease::OutBack);
    EXPECT_EQ(parseEase("wobble"), std::nullopt);
}

// Out curves mirror in curves, and in-out curves are point-symmetric about the
// middle: a wrong sign or constant in any formula breaks one of these.
TEST(Easing, FamiliesMirrorEachOther) {
    // The column order matters, since the loop reads index 0 as in, 1 as out and 2 as in-out.
    const Ease families[][3] = {
        {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
        {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},
        {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
        {Ease::InSine, Ease::OutSine, Ease::InOutSine},
        {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
        {Ease::InBack, Ease::OutBack, Ease::InOutBack},
        {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic},
        {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
    };
    for (auto& f : families) {
        SCOPED_TRACE(std::string(easeName(f[0])));
        for (float t = 0.05f; t < 1; t += 0.1f) {
            EXPECT_NEAR(ease(f[1], t), 1 - ease(f[0], 1 - t), 2e-4f);
            EXPECT_NEAR(ease(f[2], t), 1 - ease(f[2], 1 - t), 2e-4f);
        }
        // Follows from the symmetry: f(0.5) = 1 - f(0.5) leaves 0.5 as the sole answer.
        EXPECT_NEAR(ease(f[2], 0.5f), 0.5f, 1e-3f);
    }
    // A pair of wrong curves could still mirror each other, so two values are pinned: 0.5 squared
    // is 0.25, and 4 * 0.25 cubed is 0.0625.
    EXPECT_NEAR(ease(Ease::InQuad, 0.5f), 0.25f, 1e-6f);
    EXPECT_NEAR(ease(Ease::InOutCubic, 0.25f), 0.0625f, 1e-6f);
}

TEST(Easing, BackAndElasticLeaveTheRangeBounceDoesNot) {
    // The bounce limits start at the opposite ends, so the first samples replace them.
    float backPeak = 0, elasticPeak = 0, bounceMin = 1, bounceMax = 0;
    for (float t = 0; t <= 1; t += 0.01f) {
        backPeak = std::max(backPeak, ease(Ease::OutBack, t));
        elasticPeak = std::max(elasticPeak, ease(Ease::OutElastic, t));
        bounceMin = std::min(bounceMin, ease(Ease::OutBounce, t));
        bounceMax = std::max(bounceMax, ease(Ease::OutBounce, t));
    }
    EXPECT_NEAR(backPeak, 1.1f, 0.01f) << "the default overshoot swings about 10 % past the end";
    EXPECT_GT(elasticPeak, 1.2f);
    EXPECT_GE(bounceMin, 0.0f);
    EXPECT_LE(bounceMax, 1.0f);
    // A larger overshoot swings further.
    EXPECT_GT(ease(Ease::OutBack, 0.6f, {.overshoot = 4}), ease(Ease::OutBack, 0.6f));
}

}  // namespace
}  // namespace qv
