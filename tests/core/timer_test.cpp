/*
 * Drives the singleton Timer frame by frame and checks when its events fire and how they leave the
 * schedule. A frame is 0.1 s of game time, so an interval of 0.1 means one call per frame. Time
 * events follow scaled game time, while daily listeners follow the calendar date of a clock that
 * is moved by hand. Each test builds its Game before it first asks for the Timer.
 */
#include "core/timer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "game_fixture.h"

namespace qv::game {
namespace {

using test::Game;

// `times` is the number of calls: 0 gives none and -1 has no end. `interval` comes last so that
// one-shots can leave it out.
std::shared_ptr<TimeEvent> event(const Lifetime& owner, float delay, std::function<void()> action,
                                 int times, float interval = 0) {
    return std::make_shared<TimeEvent>(owner, delay, std::move(action), times, interval);
}

TEST(Timer, OneShotFiresOnceOnGameTimeAndNotWhileTimeStandsStill) {
    Game game;
    Lifetime owner;
    int fired = 0;
    auto e = event(
        owner, 2.3f, [&] { ++fired; }, 1);
    Timer::Instance().AddTimeEvent(e);
    EXPECT_EQ(Timer::Instance().object().name(), "Timer(Singleton) ");

    game.world.setTimeScale(0);
    game.frames(40);
    EXPECT_EQ(fired, 0) << "time scale 0";
    game.world.setTimeScale(1);
    // One frame short of the 2.3 s delay: the 40 frames at scale 0 added nothing to it, so the
    // 23rd frame at scale 1 is the one that fires.
    game.frames(22);  // 2.2 s of game time
    EXPECT_EQ(fired, 0);
    game.frame();
    EXPECT_EQ(fired, 1) << "due at 2.3 s";
    EXPECT_FALSE(Timer::Instance().isScheduled(*e));
    game.frames(30);
    EXPECT_EQ(fired, 1);
}

TEST(Timer, CountsRepeatsSkipsTimesZeroAndDropsEventsOfGoneOwners) {
    Game game;
    auto& timer = Timer::Instance();
    Lifetime owner;
    int never = 0, thrice = 0, endless = 0, orphan = 0;
    timer.AddTimeEvent(event(
        owner, 0, [&] { ++never; }, 0, 0.1f));
    EXPECT_EQ(timer.timeEventCount(), 0u) << "times 0 is never scheduled";
    timer.AddTimeEvent(event(
        owner, 0, [&] { ++thrice; }, 3, 0.1f));
    auto loop = event(
        owner, 0, [&] { ++endless; }, -1, 0.1f);
    timer.AddTimeEvent(loop);
    {
        // Its lifetime ends with this block, before the first frame, so the endless event has no
        // living owner when it falls due.
        Lifetime window;
        timer.AddTimeEvent(event(
            window, 0, [&] { ++orphan; }, -1, 0.1f));
    }
    game.frames(10);
    EXPECT_EQ(never, 0);
    EXPECT_EQ(thrice, 3);
    EXPECT_EQ(endless, 10);
    EXPECT_EQ(orphan, 0) << "its owner went before it fired";
    timer.RemoveTimeEvent(loop);
    game.frames(3);
    EXPECT_EQ(endless, 10);
    // All gone by different ways: three calls used up, owner gone, and removed by hand.
    EXPECT_EQ(timer.timeEventCount(), 0u);
}

TEST(Timer, AnActionRemovingItsOwnEventIsNotRunAgainAndLaterEventsStillFire) {
    Game game;
    auto& timer = Timer::Instance();
    Lifetime owner;
    std::vector<std::string> journal;
    // Declared ahead of its event because the action refers to it. The capture is by reference, so
    // the event holds no shared pointer to itself.
    std::shared_ptr<TimeEvent> countdown;
    int left = 3;
    countdown = event(
        owner, 0,
        [&] {
            journal.push_back("tick");
            if (--left == 0) timer.RemoveTimeEvent(countdown);
        },
        -1, 0.1f);
    timer.AddTimeEvent(countdown);
    timer.AddTimeEvent(event(
        owner, 0, [&] { journal.push_back("behind"); }, -1, 0.1f));
    game.frames(5);
    // The third tick removes its own event, yet "behind" still fires in that frame. Frames 4 and 5
    // hold "behind" alone: 3 ticks and 5 others make 8 entries.
    const std::vector<std::string> expected{"tick", "behind", "tick",   "behind",
                                            "tick", "behind", "behind", "behind"};
    EXPECT_EQ(journal, expected);
}

TEST(Timer, AnEventAddedByAnActionIsDueInTheSameFrame) {
    Game game;
    auto& timer = Timer::Instance();
    Lifetime owner;
    std::vector<std::string> journal;
    timer.AddTimeEvent(event(
        owner, 0,
        [&] {
            journal.push_back("first");
            timer.AddTimeEvent(event(
                owner, 0, [&] { journal.push_back("now"); }, 1));
            timer.AddTimeEvent(event(
                owner, 1, [&] { journal.push_back("later"); }, 1));
        },
        1));
    game.frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "now"}));
    // Only "later" is left, with its 1 s delay still running.
    EXPECT_EQ(timer.timeEventCount(), 1u);
}

struct DailyTask : IDailyRefresh {
    void OnDailyRefresh() override {
        ++refreshes;
        // Registering from inside the call must work, since a listener is dropped after one
        // refresh.
        if (again) Timer::Instance().AddDailyRefreshEvent(*this, owner);
    }
    Lifetime owner;
    int refreshes = 0;
    bool again = false;
};

WallTime at(const char* iso) {
    return *parseIsoDateTime(iso);
}

TEST(Timer, DailyListenerIsCalledOnceAfterMidnightThenUnregistered) {
    // The day change is a local one: in a zone an hour ahead, 23:59 UTC would already be 1
    // January.
    setenv("TZ", "UTC", 1);  // local dates below are UTC dates
    tzset();
    Game game(at("2020-12-31T23:59:00"));
    auto& timer = Timer::Instance();
    DailyTask once, daily;
    daily.again = true;
    timer.AddDailyRefreshEvent(once, once.owner);
    timer.AddDailyRefreshEvent(daily, daily.owner);
    EXPECT_EQ(once.AddTime, at("2020-12-31T23:59:00"));

    game.clock.advance(30);
    timer.AddDailyRefreshEvent(once, once.owner);
    EXPECT_EQ(once.AddTime, at("2020-12-31T23:59:00")) << "a second registration moves nothing";
    game.frames(10);
    EXPECT_EQ(once.refreshes, 0);

    game.clock.setDate(at("2021-01-01T00:01:00"));
    // Three frames, but one refresh each: `daily` registers again with a time on the new day, so
    // it is not due until the next date.
    game.frames(3);
    EXPECT_EQ(once.refreshes, 1);
    EXPECT_FALSE(timer.isRegistered(once));
    EXPECT_EQ(daily.refreshes, 1);
    EXPECT_TRUE(timer.isRegistered(daily)) << "registered again from its own call";
    EXPECT_GE(daily.AddTime, at("2021-01-01T00:01:00"));

    game.clock.setDate(at("2021-01-02T08:00:00"));
    game.frame();
    EXPECT_EQ(daily.refreshes, 2);
    EXPECT_EQ(once.refreshes, 1);
}

}  // namespace
}  // namespace qv::game
