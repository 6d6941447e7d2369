/*
 * Drives a helper component attached to a world object and checks when its callbacks, delayed
 * calls and routines run, counted in frames of 0.1 seconds. Work is handed over together with a
 * Lifetime owner, and the tests end that owner, or deactivate the object, to see the pending work
 * stop. Callbacks append to a journal or vector, so one comparison covers both order and number of
 * runs. Nothing advances until the fixture steps a frame, so the number of frames between two
 * checks is part of what is tested.
 */
#include "core/control_helper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_fixture.h"

namespace qv::game {
namespace {

using test::Game;

TEST(ControlHelper, AttachFindsOrAddsTheHelper) {
    Game game;
    Object& window = game.world.create("window");
    ControlHelper* helper = ControlHelper::Attach(&window);
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(ControlHelper::Attach(&window), helper);
    EXPECT_EQ(ControlHelper::Attach(nullptr), nullptr);
}

TEST(ControlHelper, NextFrameCallRunsOnTheSecondStepThenItsCompletion) {
    Game game;
    Object& window = game.world.create("window");
    ControlHelper& helper = *ControlHelper::Attach(&window);
    Lifetime owner;
    std::vector<std::string> journal;
    game.frame();  // the helper has started
    // A count of 1 lets one whole frame pass and fires in the one after it, hence the empty
    // journal after the first step and both entries after the second.
    helper
        .DoOnNextFrame(
            owner, [&] { journal.push_back("call"); }, 1)
        .OnComplete([&] { journal.push_back("complete"); });
    game.frame();
    EXPECT_TRUE(journal.empty());
    game.frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"call", "complete"}));
    game.frames(5);
    EXPECT_EQ(journal.size(), 2u);

    // Only one countdown is kept. The count of 3 would fire in the fourth frame, but the next call
    // replaces it, and its count of 2 fires in the third. The five extra frames below run well
    // past the fourth.
    helper.DoOnNextFrame(
        owner, [&] { journal.push_back("replaced"); }, 3);
    helper.DoOnNextFrame(
        owner, [&] { journal.push_back("latest"); }, 2);
    game.frames(2);
    EXPECT_EQ(journal.size(), 2u);
    game.frame();
    EXPECT_EQ(journal.back(), "latest");
    game.frames(5);
    EXPECT_EQ(journal.size(), 3u) << "the replaced countdown never runs";
}

TEST(ControlHelper, FrameCallbacksRunWhileTheirOwnerLives) {
    Game game;
    Object& window = game.world.create("window");
    ControlHelper& helper = *ControlHelper::Attach(&window);
    std::vector<std::string> journal;
    // Held by pointer so that the test can end the owner's life halfway while the helper lives on.
    auto owner = std::make_unique<Lifetime>();
    helper.OnUpdate.set(*owner, [&] { journal.push_back("update"); });
    helper.OnLateUpdate.set(*owner, [&] { journal.push_back("late"); });
    game.frames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"update", "late", "update", "late"}));
    owner.reset();
    game.frames(2);
    EXPECT_EQ(journal.size(), 4u);
    EXPECT_FALSE(helper.OnUpdate) << "forgotten once its owner went";
}

TEST(ControlHelper, DelayedCallsRunTheLatestFunctionAndStopWithTheObject) {
    Game game;
    Object& window = game.world.create("window");
    ControlHelper& helper = *ControlHelper::Attach(&window);
    Lifetime owner;
    std::vector<std::string> journal;
    // The two timers run separately but share one stored function. Twelve frames make 1.2 seconds,
    // so the timers of 0.5 and 1.0 both fire, and both find "second".
    helper.DoInvoke(
        owner, [&] { journal.push_back("first"); }, 1.0f);
    helper.DoInvoke(
        owner, [&] { journal.push_back("second"); }, 0.5f);
    game.frames(12);
    EXPECT_EQ(journal, (std::vector<std::string>{"second", "second"}))
        << "both firings run the function stored last";

    journal.clear();
    helper.DoInvoke(
        owner, [&] { journal.push_back("invoke"); }, 0.3f);
    helper.DoCoroutine(
        owner, [&] { journal.push_back("post"); }, 0.3f);
    // Off and on again with no frame between: switching off is enough to drop the work, and
    // switching on does not bring it back. Six frames, 0.6 seconds, would have covered both 0.3
    // second delays.
    window.setActive(false);
    window.setActive(true);
    game.frames(6);
    EXPECT_TRUE(journal.empty()) << "deactivation ended the pending call and the routine";
}

// The vector is taken by reference and used after each suspension, so it must outlive the routine;
// n is copied into the coroutine's own frame.
Routine countTo(std::vector<int>& out, int n) {
    for (int i = 1; i <= n; ++i) {
        out.push_back(i);
        co_await nextFrame();
    }
}

TEST(ControlHelper, RoutinesRunOnTheHelperAndEndWithTheirOwner) {
    Game game;
    Object& window = game.world.create("window");
    ControlHelper& helper = *ControlHelper::Attach(&window);
    std::vector<int> counted;
    auto owner = std::make_unique<Lifetime>();
    // The routine runs up to its first co_await inside this call, so 1 is there before any frame.
    // One frame adds 2, then the owner goes and 3 never comes.
    RoutineHandle plain = helper.DoCoroutine(*owner, countTo(counted, 5));
    EXPECT_EQ(counted, (std::vector<int>{1}));
    game.frame();
    owner.reset();
    game.frames(5);
    EXPECT_EQ(counted, (std::vector<int>{1, 2}));
    EXPECT_FALSE(plain.running());

    std::vector<int> custom;
    Lifetime kept;
    int base = 10;
    // The lambda is no coroutine itself: it builds and returns one, so its captures are read just
    // once, when 10 / 5 gives a count to 2.
    helper.DoCoroutine(kept, ControlHelper::CustomCorutineAction([&custom, base]() -> Routine {
                           return countTo(custom, base / 5);
                       }));
    game.frames(3);
    EXPECT_EQ(custom, (std::vector<int>{1, 2}));

    bool posted = false;
    // Two frames make 0.2 seconds, short of 0.25; the third reaches 0.3 and runs the function.
    helper.DoCoroutine(
        kept, [&] { posted = true; }, 0.25f);
    game.frames(2);
    EXPECT_FALSE(posted);
    game.frame();
    EXPECT_TRUE(posted);
}

}  // namespace
}  // namespace qv::game
