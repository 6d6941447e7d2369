/*
 * Exercises single tweens from creation to their end: value types, delays, loops, callbacks, time
 * scaling, lifetimes and bulk kills. A tween reads its start through a getter, writes through a
 * setter as the world steps, and is gone once finished or killed. The tests therefore create
 * tweens, step the world by exact amounts, and compare the written values and the callbacks that
 * fired. Several of them destroy a target or callback owner between steps to see what stops and
 * what carries on.
 */
#include "platform/anim/tweens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/lifetime.h"
#include "platform/scene/world.h"

namespace qv {
namespace {

struct TweensTest : ::testing::Test {
    World world;
    Tweens& tweens = world.service<Tweens>();
    // Shared by all tweenValue calls, so two of those tweens alive at once would write over each
    // other.
    float value = 0;

    // Starts from whatever value holds when the tween begins, not from 0, so a test that needs
    // another start sets value first.
    TweenHandle tweenValue(float end, float duration) {
        return tweens.to([this] { return value; }, [this](float v) { value = v; }, end, duration)
            .setEase(Ease::Linear);
    }
    // Steps of 1/8 s keep the sums exact.
    void run(float seconds) {
        for (float t = 0; t < seconds; t += 0.125f) world.step(0.125);
    }
};

TEST_F(TweensTest, EveryValueTypeEndsExactlyOnItsEndValue) {
    glm::vec2 v2{0};
    glm::vec3 v3{1, 2, 3};
    glm::vec4 v4{0};
    Color c = Color::black();
    glm::quat q{1, 0, 0, 0};
    const glm::quat qEnd = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    tweenValue(5, 0.5f);
    tweens.to([&] { return v2; }, [&](glm::vec2 v) { v2 = v; }, glm::vec2(2, -2), 0.5f);
    tweens.to([&] { return v3; }, [&](glm::vec3 v) { v3 = v; }, glm::vec3(-1), 0.5f);
    tweens.to([&] { return v4; }, [&](glm::vec4 v) { v4 = v; }, glm::vec4(4), 0.5f);
    tweens.to([&] { return c; }, [&](Color v) { c = v; }, Color(1, 0.5f, 0, 0), 0.5f);
    tweens.to([&] { return q; }, [&](glm::quat v) { q = v; }, qEnd, 0.5f).setEase(Ease::Linear);
    // Only value and q are checked half-way, as only these two set linear easing: 5 / 2 = 2.5 and
    // 90 / 2 = 45 degrees.
    run(0.25f);
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_NEAR(glm::degrees(glm::angle(q)), 45, 1e-3);
    run(0.25f);
    EXPECT_EQ(value, 5);
    EXPECT_EQ(v2, glm::vec2(2, -2));
    EXPECT_EQ(v3, glm::vec3(-1));
    EXPECT_EQ(v4, glm::vec4(4));
    EXPECT_EQ(c, Color(1, 0.5f, 0, 0));
    // For unit quaternions a dot product of 1 means the same rotation, which leaves room for
    // rounding in the components.
    EXPECT_NEAR(glm::dot(q, qEnd), 1, 1e-6);
    EXPECT_EQ(tweens.activeCount(), 0u) << "finished tweens are gone";
}

TEST_F(TweensTest, DelayWaitsAndTheStartValueIsReadWhenItEnds) {
    std::vector<std::string> journal;
    tweenValue(10, 0.5f).setDelay(0.25f).onStart([&] { journal.push_back("start"); });
    run(0.125f);
    value = 6;  // moved while the tween waits: the tween starts from here
    run(0.125f);
    EXPECT_EQ(journal, std::vector<std::string>{"start"});
    EXPECT_EQ(value, 6);
    // Half of the 0.5 s duration from 6 to 10 gives 8. Had the start been read at creation, it
    // would be 0 and the result 5.
    run(0.25f);
    EXPECT_FLOAT_EQ(value, 8);
}

TEST_F(TweensTest, LoopsCountAndEndWhereTheirKindSays) {
    // end is the value left after the last loop: Yoyo is back at the start after an even count,
    // and Incremental adds 1 per loop, so three loops give 3.
    struct Case {
        LoopType type;
        int loops;
        float end;
    };
    // From 0 to 1, one loop per 1/4 s.
    const Case cases[] = {
        {LoopType::Restart, 3, 1},
        {LoopType::Yoyo, 2, 0},
        {LoopType::Yoyo, 3, 1},
        {LoopType::Incremental, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.loops);
        // The previous case leaves its end value behind, and the next tween would take that as its
        // start.
        value = 0;
        int loopsSeen = 0;
        std::vector<float> afterFirstLoop;
        TweenHandle h = tweenValue(1, 0.25f).setLoops(c.loops, c.type).onLoop([&] { ++loopsSeen; });
        run(0.375f);  // half-way through the second loop
        afterFirstLoop.push_back(value);
        // Runs past the end on purpose: with 3 loops the total is 0.375 + 0.75 = 1.125 s against
        // 0.75 s of tween, so a surplus onLoop would show.
        run(c.loops * 0.25f);
        EXPECT_EQ(loopsSeen, c.loops);
        EXPECT_FLOAT_EQ(value, c.end);
        EXPECT_FALSE(h.isActive());
        // The second incremental loop goes from 1 to 2, so its middle is 1.5; the other kinds stay
        // between 0 and 1.
        const float secondLoopMiddle =
            c.type == LoopType::Incremental ? 1.5f : 0.5f;  // yoyo runs back through 0.5 too
        EXPECT_FLOAT_EQ(afterFirstLoop[0], secondLoopMiddle);
    }
}

TEST_F(TweensTest, EndlessLoopsRunUntilKilledAndCompleteAtTheEndOfTheirLoop) {
    int completes = 0;
    TweenHandle h =
        tweenValue(1, 0.5f).setLoops(-1, LoopType::Yoyo).onComplete([&] { ++completes; });
    run(2.25f);  // loop 4 (going up) a quarter in
    EXPECT_TRUE(h.isPlaying());
    // 2.25 / 0.5 = 4.5, so four loops are complete. Counted from 0, even loops run up and odd ones
    // run down.
    EXPECT_EQ(h.completedLoops(), 4);
    EXPECT_FLOAT_EQ(value, 0.5f);
    run(0.5f);  // loop 5 runs backwards
    EXPECT_FLOAT_EQ(value, 0.5f);
    h.complete();
    EXPECT_EQ(value, 0) << "the end of a backwards loop is the start value";
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(h.isActive());
}

TEST_F(TweensTest, KillFiresOnlyOnKillCompleteJumpsToTheEndFirst) {
    std::vector<std::string> journal;
    // The callbacks run after this lambda has returned, so each keeps its own copy of tag; journal
    // lives in the test body and can be held by reference.
    auto watch = [&](TweenHandle h, std::string tag) {
        h.onComplete([&journal, tag] {
             journal.push_back(tag + ":complete");
         }).onKill([&journal, tag] { journal.push_back(tag + ":kill"); });
    };
    float other = 0;
    TweenHandle a = tweenValue(4, 1);
    TweenHandle b = tweens.to([&] { return other; }, [&](float v) { other = v; }, 8.0f, 1);
    watch(a, "a");
    watch(b, "b");
    run(0.25f);
    a.kill();
    b.complete();
    EXPECT_EQ(journal, (std::vector<std::string>{"a:kill", "b:complete", "b:kill"}));
    EXPECT_FLOAT_EQ(value, 1) << "a killed tween stays where it was";
    EXPECT_EQ(other, 8);
    // On a live tween this would jump value to 4 and log two more entries; both are ruled out
    // below.
    a.kill(true);  // a stale handle does nothing
    run(0.25f);
    EXPECT_EQ(journal.size(), 3u);
    EXPECT_FLOAT_EQ(value, 1);
}

TEST_F(TweensTest, TweensDieWithTheirTargetAndCallbacksWithTheirOwner) {
    Object& card = world.create("card");
    Object& listener = world.create("listener");
    int completes = 0, kills = 0;
    // The target is card, but onKill belongs to listener. Destroying card therefore ends the tween
    // while the kill callback still has a living owner.
    TweenHandle move = tweens.localPosition(card, {10, 0, 0}, 1)
                           .setEase(Ease::Linear)
                           .onComplete([&] { ++completes; })
                           .onKill(listener, [&] { ++kills; });
    Lifetime window;
    TweenHandle fade = tweenValue(1, 1).setTarget(window);
    int ownedCalls = 0;
    Lifetime caller;
    float counter = 0;
    tweens.to([&] { return counter; }, [&](float v) { counter = v; }, 1.0f, 0.5f)
        .onComplete(caller, [&] { ++ownedCalls; });

    run(0.25f);
    world.destroy(card);
    // No step has run since the destroy, so the handle itself must notice the dead target.
    EXPECT_FALSE(move.isActive()) << "reads as dead as soon as the target is";
    window = Lifetime();  // the window's token is replaced: bound tweens die
    caller.reset();
    // The counter tween ends at 0.5 s, after caller was reset at 0.25 s but within the 0.75 s run
    // in total.
    run(0.5f);
    EXPECT_FALSE(fade.isActive());
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(kills, 1) << "onKill of a live owner still runs";
    EXPECT_EQ(ownedCalls, 0) << "the owner of onComplete is gone";
    EXPECT_EQ(counter, 1) << "but the tween itself had no target and finished";
}

TEST_F(TweensTest, ScaledTimePausesUnscaledAndTimeScaleDoNot) {
    float menu = 0, fast = 0;
    tweenValue(1, 1);
    tweens.to([&] { return menu; }, [&](float v) { menu = v; }, 1.0f, 1)
        .setEase(Ease::Linear)
        .setUnscaled();
    TweenHandle f = tweens.to([&] { return fast; }, [&](float v) { fast = v; }, 1.0f, 1)
                        .setEase(Ease::Linear)
                        .setTimeScale(2);
    // A tween's own scale multiplies the world's, so 2 * 0 = 0: fast stands still as well, and
    // only the unscaled tween moves.
    world.setTimeScale(0);
    run(0.25f);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(fast, 0);
    EXPECT_FLOAT_EQ(menu, 0.25f);
    world.setTimeScale(1);
    run(0.25f);
    EXPECT_FLOAT_EQ(value, 0.25f);
    // 0.25 s at scale 2 counts as 0.5 s of the one-second tween.
    EXPECT_FLOAT_EQ(fast, 0.5f);
    f.pause();
    run(0.25f);
    EXPECT_FLOAT_EQ(fast, 0.5f);
    EXPECT_FALSE(f.isPlaying());
    EXPECT_TRUE(f.isActive());
}

TEST_F(TweensTest, RelativeMovesAndTurnsStartFromWhereTheObjectIs) {
    Object& o = world.create("o");
    o.transform().setLocalPosition({1, 1, 1});
    tweens.moveBy(o, {0, 2, 0}, 0.5f).setEase(Ease::Linear);
    // A 360 degree turn ends in the orientation it started from, so blending between the two end
    // rotations would show no motion; the angle itself has to be animated.
    tweens.rotateBy(o, {0, 360, 0}, 1).setEase(Ease::Linear);
    run(0.5f);
    EXPECT_EQ(o.transform().localPosition(), glm::vec3(1, 3, 1));
    const glm::vec3 forward = o.transform().localRotation() * glm::vec3(0, 0, 1);
    EXPECT_NEAR(forward.z, -1, 1e-5) << "half of a full turn faces backwards";
    run(0.5f);
    // w = 1 and w = -1 both mean no rotation, and a full turn can end on either.
    EXPECT_NEAR(std::abs(o.transform().localRotation().w), 1, 1e-5);
}

TEST_F(TweensTest, KillByTargetAndById) {
    Object& a = world.create("a");
    Object& b = world.create("b");
    tweens.localScale(a, glm::vec3(2), 1);
    tweens.localPosition(a, glm::vec3(2), 1);
    TweenHandle keep = tweens.localScale(b, glm::vec3(2), 1);
    tweenValue(1, 1).setId("pulse");
    EXPECT_TRUE(tweens.isTweening(a.id()));
    // Passing true completes each tween before killing it, so the scale reaches 2 although no step
    // has run. The count covers only the two tweens bound to a.
    EXPECT_EQ(tweens.kill(a, true), 2);
    EXPECT_EQ(a.transform().localScale(), glm::vec3(2)) << "completed on the way out";
    EXPECT_EQ(tweens.killById("pulse"), 1);
    EXPECT_FALSE(tweens.isTweening(a.id()));
    EXPECT_TRUE(keep.isActive());
    tweens.killAll();
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweensTest, DelayedCallRunsOnceAfterItsDelayUnlessItsOwnerIsGone) {
    Object& owner = world.create("owner");
    int calls = 0, orphanCalls = 0;
    tweens.delayedCall(0.25f, owner, [&] { ++calls; });
    Object& gone = world.create("gone");
    tweens.delayedCall(0.25f, gone, [&] { ++orphanCalls; });
    world.destroy(gone);
    run(0.125f);
    EXPECT_EQ(calls, 0);
    // The total of 0.625 s is more than twice the delay, so a call that repeated would be counted.
    run(0.5f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(orphanCalls, 0);
}

}  // namespace
}  // namespace qv
