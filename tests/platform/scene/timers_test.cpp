/*
 * Schedules callbacks on the Timers service of a real World and moves time only with world.step,
 * so what has fired after a given number of steps is exact. The tests cover which clock a timer
 * counts on, how it ends with its owner, and what a callback may do to the timers while they are
 * being walked. Results are gathered in counters or in a journal of names, whose order is the
 * order of firing.
 */
#include "platform/scene/timers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/world.h"

namespace qv {
namespace {

struct Plain : Component {};

TEST(Timers, FireOnTheirClocks) {
    World world;
    Object& o = world.create("o");
    auto& timers = world.service<Timers>();
    int once = 0, unscaled = 0, repeated = 0, endless = 0, frame = 0;
    timers.after(o, 0.25f, [&] { ++once; });
    timers.after(o, 0.25f, [&] { ++unscaled; }, {true});
    timers.every(
        o, 0.1f, [&] { ++repeated; }, 3);
    timers.every(o, 0.1f, [&] { ++endless; }, -1, {.firstDelay = 0});
    timers.nextFrame(
        o, [&] { ++frame; }, 2);
    EXPECT_FALSE(timers.every(
        o, 1, [] {}, 0))
        << "a repeat count of 0 schedules nothing";

    world.setTimeScale(0.5f);
    // Each step adds 0.05 s of game time, so the 0.1 s timer has fired once, while the 0.25 s
    // one-shot is due on the unscaled clock only.
    for (int i = 0; i < 3; ++i) world.step(0.1);  // 0.15 s of game time, 0.3 unscaled
    EXPECT_EQ(once, 0);
    EXPECT_EQ(unscaled, 1);
    // The 2 given to nextFrame is a wait in frames, not a repeat count: three steps give one call
    // and the later five add none.
    EXPECT_EQ(frame, 1);
    EXPECT_EQ(repeated, 1);
    EXPECT_EQ(endless, 2) << "fires at once, then every 0.1 s of game time";
    world.setTimeScale(1);
    // Game time reaches about 0.65 s, room for six periods of 0.1 s, so a count of 3 shows the
    // repeat limit at work.
    for (int i = 0; i < 5; ++i) world.step(0.1);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(unscaled, 1);
    EXPECT_EQ(repeated, 3);
    EXPECT_EQ(frame, 1);
}

TEST(Timers, DroppedWithTheirOwner) {
    World world;
    Object& a = world.create("a");
    Object& b = world.create("b");
    Plain& c = b.addComponent<Plain>();
    Object& d = world.create("d");
    auto lifetime = std::make_unique<Lifetime>();
    Lifetime reopened;
    auto& timers = world.service<Timers>();
    std::vector<std::string> fired;
    auto note = [&](std::string s) { return [&fired, s] { fired.push_back(s); }; };
    timers.every(a, 0, note("object"));
    timers.every(c, 0, note("component"));
    timers.every(*lifetime, 0, note("lifetime"));
    timers.every(reopened, 0, note("reset"));
    timers.every(d, 0, note("inactive"), -1, {.endWhenInactive = true});
    timers.every(b, 0, note("survivor"));

    world.destroy(a);
    world.destroy(c);  // takes effect at the frame's end
    lifetime.reset();
    reopened.reset();
    d.setActive(false);
    world.step(0.1);
    // The timer of the destroyed object is gone at once, but the component is still alive during
    // this step, so its timer fires a last time.
    EXPECT_EQ(fired, (std::vector<std::string>{"component", "survivor"}));
    fired.clear();
    // A reset Lifetime drops its old timers yet can own new ones.
    timers.every(reopened, 0, note("rebound"));
    world.step(0.1);
    EXPECT_EQ(fired, (std::vector<std::string>{"survivor", "rebound"}));
    EXPECT_EQ(timers.count(), 2u);
}

TEST(Timers, WalkIsASnapshotAndCancelWorksFromCallbacks) {
    World world;
    Object& o = world.create("o");
    auto& timers = world.service<Timers>();
    std::vector<std::string> fired;
    // Declared ahead of its timer because the first callback captures it by reference and reads it
    // only when it runs.
    TimerHandle second;
    timers.after(o, 0, [&] {
        fired.push_back("first");
        timers.cancel(second);
        timers.after(o, 0, [&] { fired.push_back("added"); });
    });
    second = timers.after(o, 0, [&] { fired.push_back("second"); });
    TimerHandle self;
    self = timers.every(o, 0, [&] {
        fired.push_back("self");
        timers.cancel(self);
    });
    world.step(0.1);
    EXPECT_EQ(fired, (std::vector<std::string>{"first", "self"}));
    world.step(0.1);
    EXPECT_EQ(fired.back(), "added") << "scheduled during the walk: runs the frame after";
    EXPECT_EQ(timers.count(), 0u);

    timers.every(o, 0, [&] { fired.push_back("x"); });
    timers.after(o.addComponent<Plain>(), 0, [&] { fired.push_back("y"); });
    timers.cancelAll(o);  // the object's own and its components'
    world.step(0.1);
    EXPECT_EQ(fired.back(), "added");
}

}  // namespace
}  // namespace qv
