/*
 * Feeds finger events to a TouchTracker between frames and checks the phases that nextFrame
 * reports. Events may arrive in any number per poll, while a reader sees one state per finger and
 * frame, so the tracker spreads quick taps over several frames and merges moves into one. Each
 * test reports all its events first and only then asks for the next frame.
 */
#include "platform/host/touch_tracker.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// Lists the phases of one finger in frame order and stops at the first frame without it. The cap
// of five frames ends the run for a finger that is never lifted.
std::vector<TouchPhase> phases(TouchTracker& tracker, int id) {
    std::vector<TouchPhase> out;
    for (int frame = 0; frame < 5; ++frame) {
        bool seen = false;
        for (const Touch& t : tracker.nextFrame())
            if (t.id == id) {
                out.push_back(t.phase);
                seen = true;
            }
        if (!seen) break;
    }
    return out;
}

TEST(TouchTracker, BeginAndEndNeverShareAFrame) {
    using P = TouchPhase;
    struct Case {
        const char* name;
        std::function<void(TouchTracker&)> events;  // all in one poll
        std::vector<TouchPhase> expected;
    };
    const Case cases[] = {
        {"press and release",
         [](TouchTracker& t) {
             t.down(0, {10, 10});
             t.up(0, {10, 10});
         },
         {P::Began, P::Ended}},
        {"press, drag, release",
         [](TouchTracker& t) {
             t.down(0, {10, 10});
             t.move(0, {20, 10});
             t.up(0, {30, 10});
         },
         {P::Began, P::Ended}},  // the drag and the end share the second frame
        {"tap twice",
         [](TouchTracker& t) {
             // Both taps use the same id, so the second has to wait until the first has ended:
             // four frames in all.
             t.down(0, {10, 10});
             t.up(0, {10, 10});
             t.down(0, {50, 50});
             t.up(0, {50, 50});
         },
         {P::Began, P::Ended, P::Began, P::Ended}},
        {"held",
         [](TouchTracker& t) {
             // With no release the cap in phases() decides the length: one Began and four
             // Stationary.
             t.down(0, {10, 10});
         },
         {P::Began, P::Stationary, P::Stationary, P::Stationary, P::Stationary}},
        {"cancelled",
         [](TouchTracker& t) {
             // The finger was never reported before the cancel, so its Began still comes first.
             t.down(0, {10, 10});
             t.cancelAll();
         },
         {P::Began, P::Canceled}},
    };
    for (const Case& c : cases) {
        // A new tracker per case, because the held finger would otherwise carry over into the next
        // one.
        TouchTracker tracker;
        c.events(tracker);
        EXPECT_EQ(phases(tracker, 0), c.expected) << c.name;
    }
}

TEST(TouchTracker, DragsCarryDeltaAndFingersAreIndependent) {
    TouchTracker t;
    t.down(0, {100, 100});
    t.laneDown(Lane::Right);
    auto first = t.nextFrame();
    ASSERT_EQ(first.size(), 2u);
    t.move(0, {110, 100});
    t.move(0, {130, 90});
    t.laneUp(Lane::Right);  // not held up by the mouse's frames
    auto second = t.nextFrame();
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[0].phase, TouchPhase::Moved);
    // Measured from the last reported position, not the last move: (130, 90) - (100, 100) = (30,
    // -10).
    EXPECT_EQ(second[0].delta, glm::vec2(30, -10));
    EXPECT_EQ(second[1].phase, TouchPhase::Ended);
    EXPECT_TRUE(second[1].laneOnly);
    // The lane finger has gone after its Ended frame; the mouse finger is still down.
    EXPECT_EQ(t.nextFrame().size(), 1u);
}

}  // namespace
}  // namespace qv
