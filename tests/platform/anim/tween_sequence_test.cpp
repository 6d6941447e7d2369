/*
 * Checks how a sequence plays tweens and callbacks placed on one shared timeline: order, loops,
 * killing and a lost target. Linear tweens drive the fixture's floats and callbacks write tags to
 * its journal, so after a run the test can compare values and firing order with the timeline.
 * Stepping the world is what advances the sequences.
 */
#include "platform/anim/tween_sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/tweens.h"
#include "platform/scene/world.h"

namespace qv {
namespace {

struct SequenceTest : ::testing::Test {
    World world;
    Tweens& tweens = world.service<Tweens>();
    float a = 0, b = 0, c = 0;
    std::vector<std::string> journal;

    // v is captured by reference, so it must outlive each step that plays the tween. Linear easing
    // from 0 to 1 makes the value simply elapsed time over duration.
    TweenHandle drive(float& v, float end, float duration) {
        return tweens.to([&v] { return v; }, [&v](float x) { v = x; }, end, duration)
            .setEase(Ease::Linear);
    }
    void run(float seconds) {
        for (float t = 0; t < seconds; t += 0.125f) world.step(0.125);
    }
    void note(const std::string& tag) { journal.push_back(tag); }
};

// Timeline:  a 0..0.5 | interval 0.25 | b 0.75..1.25, c joined 0.75..1.0,
// callbacks at 0.5 and at the end (1.25), a marker inserted at 0.25.
TEST_F(SequenceTest, PlacesTweensAndCallbacksOnItsTimeline) {
    SequenceHandle s = tweens.sequence();
    s.append(drive(a, 1, 0.5f))
        .appendCallback([&] { note("after a"); })
        .appendInterval(0.25f)
        .append(drive(b, 1, 0.5f))
        .join(drive(c, 1, 0.25f))
        .appendCallback([&] { note("end"); })
        .insertCallback(0.25f, [&] { note("quarter"); });
    s.onComplete([&] { note("done"); });
    EXPECT_FLOAT_EQ(s.timelineLength(), 1.25f);

    run(0.25f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_EQ(b, 0);
    run(0.5f);  // 0.75: a done, b and c just starting
    EXPECT_EQ(a, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"quarter", "after a"}));
    // b is 0.125 / 0.5 of the way and c 0.125 / 0.25, as both started at 0.75.
    run(0.125f);
    EXPECT_FLOAT_EQ(b, 0.25f);
    EXPECT_FLOAT_EQ(c, 0.5f);
    run(0.375f);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(c, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"quarter", "after a", "end", "done"}));
    EXPECT_FALSE(s.isActive());
}

TEST_F(SequenceTest, RestartLoopsRewindAndYoyoLoopsPlayBackwards) {
    SequenceHandle restart = tweens.sequence();
    restart.append(drive(a, 1, 0.25f)).append(drive(b, 1, 0.25f)).appendCallback([&] {
        note("r");
    });
    restart.setLoops(2, LoopType::Restart);
    SequenceHandle yoyo = tweens.sequence();
    yoyo.append(drive(c, 1, 0.5f)).setLoops(2, LoopType::Yoyo);

    run(0.625f);  // restart: second pass, a half-way again, b back at its start
    // One pass lasts 0.5 s, so this is 0.125 s into the second: a = 0.125 / 0.25.
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_EQ(b, 0);
    // The way back has run for 0.125 of its 0.5 s: 1 - 0.25 = 0.75.
    EXPECT_FLOAT_EQ(c, 0.75f);  // yoyo: on its way back
    EXPECT_EQ(journal, std::vector<std::string>{"r"});
    run(0.5f);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(c, 0);
    EXPECT_EQ(journal, (std::vector<std::string>{"r", "r"}));
}

TEST_F(SequenceTest, NestedTweensCannotBeKilledAloneAndDieWithTheirSequence) {
    SequenceHandle s = tweens.sequence();
    TweenHandle inner = drive(a, 1, 1);
    inner.onKill([&] { note("inner killed"); });
    s.append(inner);
    // The second sequence refuses a tween that already has a place, so its timeline stays empty.
    EXPECT_FALSE(tweens.sequence().append(inner).timelineLength() > 0) << "placed only once";
    run(0.25f);
    // A placed tween is ruled by its sequence: this call leaves it running, and a still reaches
    // 0.5 below.
    inner.kill();
    EXPECT_TRUE(inner.isActive());
    run(0.25f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    s.kill();
    EXPECT_EQ(journal, std::vector<std::string>{"inner killed"});
    EXPECT_FALSE(inner.isActive());
}

TEST_F(SequenceTest, APlacedTweenWhoseTargetDiesIsSkippedTheRestPlaysOn) {
    Object& gone = world.create("gone");
    SequenceHandle s = tweens.sequence();
    s.append(tweens.localPosition(gone, glm::vec3(1), 0.25f)).append(drive(a, 1, 0.25f));
    world.destroy(gone);
    // Long enough for both places on the timeline, whether or not the lost tween's 0.25 s still
    // passes.
    run(0.5f);
    EXPECT_EQ(a, 1);
}

}  // namespace
}  // namespace qv
