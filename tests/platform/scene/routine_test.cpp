/*
 * Checks when routines run, how they nest, what ends them and which clock their waits follow. A
 * routine belongs to a host component: startRoutine runs it up to its first wait, and world.step
 * resumes it after the host's onStep. Host, the routines and FrameGuard write into one shared
 * Journal, so the order of its entries is what most checks compare. A Journal has to outlive the
 * World and the routine frames that write to it.
 */
#include "platform/scene/routine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/world.h"

namespace qv {
namespace {

using Journal = std::vector<std::string>;

// Writes into the journal when the routine frame holding it is destroyed.
struct FrameGuard {
    Journal* journal;
    std::string tag;
    // Runs both when a routine finishes and when its frame is destroyed at a wait, so one entry
    // means one freed frame. A copied guard would write a second one.
    ~FrameGuard() { journal->push_back(tag + " freed"); }
};

struct Host : Component {
    Journal* journal = nullptr;
    void onStep() override { journal->push_back("step"); }
};

Routine inner(Journal* j) {
    j->push_back("inner start");
    co_await nextFrame();
    j->push_back("inner end");
}

Routine outer(Journal* j) {
    FrameGuard guard{j, "outer"};
    j->push_back("outer start");
    // Starts inner within the same call and waits for it to finish, which is why "inner start" is
    // in the journal before the first step.
    co_await inner(j);
    j->push_back("outer after inner");
    co_await waitSeconds(0.5f);
    j->push_back("outer end");
}

struct RoutineTest : ::testing::Test {
    Journal journal;  // outlives the world, whose teardown may still write
    World world;
    Object& object = world.create("host");
    Host& host = object.addComponent<Host>();
    void SetUp() override { host.journal = &journal; }
};

TEST_F(RoutineTest, RunsAtOnceNestsAndResumesAfterStep) {
    RoutineHandle h = startRoutine(host, outer(&journal));
    EXPECT_EQ(journal, (Journal{"outer start", "inner start"})) << "runs to its first wait";
    world.step(0.1);
    EXPECT_EQ(journal,
              (Journal{"outer start", "inner start", "step", "inner end", "outer after inner"}))
        << "resumes after onStep; the caller goes on in the frame its callee ends";
    // The wait began during the previous step, whose 0.1 s does not count. Four steps give 0.4 s
    // of the 0.5 s; the fifth ends the wait.
    for (int i = 0; i < 4; ++i) world.step(0.1);  // 0.4 s into the wait
    EXPECT_TRUE(h.running());
    world.step(0.1);
    EXPECT_EQ(journal.back(), "outer freed");
    EXPECT_EQ(journal[journal.size() - 2], "outer end");
    EXPECT_FALSE(h.running());
}

TEST_F(RoutineTest, EndsWithItsHost) {
    struct Case {
        const char* what;
        std::function<void(World&, Object& parent, Object& hostObject, Host& host)> end;
    };
    // The hosts end in different ways: destroyed with the frame, destroyed at once, switched off
    // through the parent, or losing only the component.
    std::vector<Case> cases{
        {"destroy", [](World& w, Object&, Object& o, Host&) { w.destroy(o); }},
        {"destroy now", [](World& w, Object&, Object& o, Host&) { w.destroyImmediate(o); }},
        {"parent inactive", [](World&, Object& p, Object&, Host&) { p.setActive(false); }},
        {"component destroyed", [](World& w, Object&, Object&, Host& h) { w.destroy(h); }},
    };
    for (auto& c : cases) {
        // Declared before the world, so that frames freed in the world's teardown still find it.
        Journal j;
        World w;
        Object& parent = w.create("parent");
        Object& o = w.create("host", &parent);
        Host& h = o.addComponent<Host>();
        h.journal = &j;
        RoutineHandle handle = startRoutine(h, outer(&j));
        c.end(w, parent, o, h);
        w.step(0.1);
        // A routine that survived would start its 0.5 s wait in the step before and pass it in
        // this one, leaving an "outer end" entry.
        w.step(1.0);
        EXPECT_FALSE(handle.running()) << c.what;
        EXPECT_EQ(std::count(j.begin(), j.end(), "outer end"), 0) << c.what;
        // Exactly one entry: the frame is neither leaked nor destroyed twice.
        EXPECT_EQ(std::count(j.begin(), j.end(), "outer freed"), 1) << c.what;
    }
}

// Takes a pointer to the handle because the handle is assigned only after startRoutine returns.
// The first nextFrame puts the use of it after that assignment.
Routine stopsItself(Journal* j, RoutineHandle* self) {
    FrameGuard guard{j, "self"};
    co_await nextFrame();
    self->stop();
    j->push_back("after stop");  // runs: the frame goes on to its next wait
    EXPECT_FALSE(self->running());
    co_await nextFrame();
    j->push_back("never");
}

// Runs nested in the routine it stops. Its own code goes on to the next wait, and there the whole
// chain ends, caller included.
Routine stopsCaller(Journal* j, RoutineHandle* caller) {
    caller->stop();
    j->push_back("callee goes on");
    co_await nextFrame();
    j->push_back("never");
}

Routine caller(Journal* j, RoutineHandle* self) {
    FrameGuard guard{j, "caller"};
    co_await nextFrame();
    co_await stopsCaller(j, self);
    j->push_back("never");
}

// Has no wait before the destroy, so the host goes away while startRoutine is still running. The
// frame must last until the nextFrame below, since the journal pointer is read from it.
Routine destroysHost(Journal* j, World* w, Object* host) {
    FrameGuard guard{j, "host killer"};
    w->destroyImmediate(*host);
    j->push_back("after destroy");
    co_await nextFrame();
    j->push_back("never");
}

TEST_F(RoutineTest, StoppedWhileRunningEndsAtItsNextWait) {
    RoutineHandle a;
    a = startRoutine(host, stopsItself(&journal, &a));
    RoutineHandle b;
    b = startRoutine(host, caller(&journal, &b));
    world.step(0.1);
    // Routines resume in the order they were started, and a stopped one is freed at its wait,
    // before the next one runs.
    EXPECT_EQ(journal,
              (Journal{"step", "after stop", "self freed", "callee goes on", "caller freed"}));
    EXPECT_FALSE(a.running());
    EXPECT_FALSE(b.running());

    journal.clear();
    // From here on object and host refer to something destroyed, so nothing below may use them.
    startRoutine(host, destroysHost(&journal, &world, &object));
    EXPECT_EQ(journal, (Journal{"after destroy", "host killer freed"}));
    world.step(0.1);
    EXPECT_EQ(world.findService<Routines>()->count(), 0u);
}

TEST_F(RoutineTest, WaitsFollowTheirClocks) {
    // Each routine notes the frame it resumed in.
    struct Waiter {
        // The wait is a parameter and so lives in the routine's frame until it is moved into
        // co_await.
        static Routine run(RoutineWait wait, World* w, std::uint64_t* resumedAt) {
            co_await std::move(wait);
            *resumedAt = w->time().frameCount;
        }
    };
    bool flag = false;
    // Zero means not resumed yet. The last one starts at 99 because 0 is its expected result: it
    // goes on before the first step, in frame 0.
    std::uint64_t scaled = 0, unscaled = 0, until = 0, whileSet = 0, endOfFrame = 0, already = 99;
    world.setTimeScale(0);  // game time stands still
    startRoutine(host, Waiter::run(waitSeconds(0.15f), &world, &scaled));
    startRoutine(host, Waiter::run(waitUnscaled(0.15f), &world, &unscaled));
    startRoutine(host, Waiter::run(waitUntil([&] { return flag; }), &world, &until));
    startRoutine(host, Waiter::run(waitWhile([&] { return !flag; }), &world, &whileSet));
    startRoutine(host, Waiter::run(waitEndOfFrame(), &world, &endOfFrame));
    startRoutine(host, Waiter::run(waitUntil([] { return true; }), &world, &already));
    EXPECT_EQ(already, 0u) << "a condition that holds goes on at once";
    world.step(0.1);  // frame 1
    EXPECT_EQ(endOfFrame, 1u);
    world.step(0.1);  // frame 2: 0.2 s unscaled
    flag = true;
    world.step(0.1);  // frame 3
    // 0.1 s after frame 1 is short of 0.15 s, 0.2 s after frame 2 is past it.
    EXPECT_EQ(unscaled, 2u);
    // The flag was set between frames 2 and 3, so frame 3 is the first to see it.
    EXPECT_EQ(until, 3u);
    EXPECT_EQ(whileSet, 3u);
    EXPECT_EQ(scaled, 0u);
    world.setTimeScale(1);
    world.step(0.1);
    world.step(0.1);
    // Frames 1 to 3 added no game time. Frame 4 brings it to 0.1 s and frame 5 to 0.2 s, past the
    // 0.15 s.
    EXPECT_EQ(scaled, 5u);
}

}  // namespace
}  // namespace qv
