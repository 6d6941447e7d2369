/*
 * Tests the daily reminder from its config file to the notification shown. DailyPush reads the
 * time from the config, schedules a reminder when the game loses focus and clears it when the
 * focus returns; LocalNotifications keeps the schedule in a file and shows what falls due as
 * frames are stepped. The game's date is set by the test, so the checks can name exact due times.
 * Since the schedule file outlives a game, tests also relaunch over it or write it by hand.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <fstream>

#include "platform/base/files.h"
#include "services/push/android_callback.h"
#include "services/push/daily_push.h"
#include "services/push/push_config.h"
#include "services/sdk/service_backends.h"
#include "services_fixture.h"

namespace qv::game::test {
namespace {

TEST(PushConfigTest, ReadsValuesBeforeTheTabAndNeedsSevenLines) {
    // The literal is split before B because a hex escape takes in all the hex digits that follow
    // it, and B is one. The eighth line, "extra", is ignored.
    const auto config = PushConfig::Parse(
        "3\tversion\r\n08:30\tdaily\n09:00\n21:00\nA\xEF\xBC\x8C"
        "B\nB\nC\nextra\n");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->version, "3");
    EXPECT_EQ(config->pushtimeA, "08:30");
    EXPECT_EQ(config->PushC, "C");
    // Six lines are one short, and the whole config is refused rather than filled in part.
    EXPECT_FALSE(PushConfig::Parse("1\n08:30\n09:00\n21:00\nA\nB\n"));
}

TEST(PushConfigTest, OnlyTheFirstValidTimeCounts) {
    struct Case {
        const char* line;
        int hour, minute;  // -1: no time
    };
    // One-digit hours and minutes and blanks around the time are accepted. 24:00 and 08:60 are
    // just out of range, and 0830 lacks the colon.
    for (const Case& c : {Case{"21:05,09:00", 21, 5}, Case{" 08:30 ", 8, 30}, Case{"7:5", 7, 5},
                          Case{"24:00", -1, 0}, Case{"08:60", -1, 0}, Case{"0830", -1, 0},
                          Case{"ab:cd", -1, 0}, Case{"", -1, 0}}) {
        const auto time = FirstTimeOf(c.line);
        if (c.hour < 0) {
            EXPECT_FALSE(time) << c.line;
            continue;
        }
        // Must stop the test on failure, as the lines below read through the optional.
        ASSERT_TRUE(time) << c.line;
        EXPECT_EQ(time->hour, c.hour) << c.line;
        EXPECT_EQ(time->minute, c.minute) << c.line;
    }
}

class DailyPushTest : public ServicesTest {
  protected:
    DailyPushTest() {
        // tzset makes the C library take up the new zone. Under another zone the due times checked
        // in UTC below would be shifted by its offset.
        setenv("TZ", "UTC", 1);  // the reminder time is local time
        tzset();
    }
    // A game started at `date` whose data folder carries this reminder time.
    DailyPush& startAt(WallTime date, const std::string& times = "08:30\tdaily reminder") {
        // The config has to be in place before the component starts. The parameter fills the
        // second line, which is the time DailyPush uses; the other six lines are fixed.
        std::filesystem::create_directories(dataDir / "_assets");
        std::ofstream(dataDir / "_assets" / "pushconfig.txt")
            << "1\n"
            << times << "\n09:00\n21:00\nA\nB\nC\n";
        start(date);
        Object& o = game->world.create("DailyPush");
        auto& push = o.addComponent<DailyPush>();
        frame();
        return push;
    }
    LocalNotifications& service() {
        // The cast is unchecked, so it holds only while the game runs with the local notification
        // backend.
        return static_cast<LocalNotifications&>(ServiceBackends::Instance().notifications());
    }
    // Reads through the parse result without a check, so the text must be a valid ISO date and
    // time.
    WallTime at(const char* iso) { return *parseIsoDateTime(iso); }
};

TEST_F(DailyPushTest, BeforeTheHourOneReminderTodayThenNoneOnReturn) {
    DailyPush& push = startAt(at("2026-03-02T07:59:00"));
    // Losing the focus is what schedules the reminder; until then the list is empty.
    push.onAppFocus(false);
    auto list = service().scheduled();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].id, DailyPush::UniversalPushID);
    EXPECT_EQ(list[0].eventId, "Music");
    // An interval of zero marks a reminder that is shown once and does not repeat.
    EXPECT_EQ(list[0].interval.count(), 0);
    // 31 minutes after leaving (the game clock moved one frame meanwhile).
    EXPECT_EQ(formatIsoDateTime(list[0].due), "2026-03-02T08:30:00Z");
    push.onAppFocus(true);
    EXPECT_TRUE(service().scheduled().empty());
}

TEST_F(DailyPushTest, InOrAfterTheHourItRepeatsDailyFromTomorrow) {
    // The choice goes by the hour, not the minute: 08:10 is still before 08:30, yet it already
    // counts as the reminder's hour and moves the first showing to the next day.
    for (const char* leave :
         {"2026-03-02T08:10:00", "2026-03-02T08:45:00", "2026-03-02T21:00:00"}) {
        // Without this the game of the next round would read back the reminder left by the
        // previous one.
        std::filesystem::remove(dataDir / LocalNotifications::kFileName);
        DailyPush& push = startAt(at(leave));
        push.onAppFocus(false);
        auto list = service().scheduled();
        ASSERT_EQ(list.size(), 1u) << leave;
        EXPECT_EQ(list[0].eventId, "Reward") << leave;
        EXPECT_EQ(list[0].interval, std::chrono::hours(24)) << leave;
        EXPECT_EQ(formatIsoDateTime(list[0].due), "2026-03-03T08:30:00Z") << leave;
    }
}

TEST_F(DailyPushTest, ADueReminderIsShownOnceAndTheShownOnesGoOnReturn) {
    DailyPush& push = startAt(at("2026-03-02T08:59:00"), "09:00");
    game->world.create("AndroidCallback").addComponent<AndroidCallback>();
    std::vector<std::string> shown;
    service().show = [&](const std::string& title, const std::string&) {
        shown.push_back(title);
        return true;
    };
    push.onAppFocus(false);
    // Brings the clock to about 08:59:59, just short of the due time; the next 2 s carry it past
    // 09:00.
    frames(59.0);
    EXPECT_TRUE(shown.empty());
    frames(2.0);  // past 09:00
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_TRUE(service().scheduled().empty());  // a one-shot
    // A shown reminder leaves the schedule but stays in the list of shown ones until the focus
    // returns.
    EXPECT_EQ(service().shown(), std::vector<int>{DailyPush::UniversalPushID});
    EXPECT_EQ(logged("[AndroidCallback-OnPushMsgReceive]Music"), 1u);
    push.onAppFocus(true);
    EXPECT_TRUE(service().shown().empty());
}

TEST_F(DailyPushTest, ABadTimeOrAShortFileSchedulesNothing) {
    DailyPush& bad = startAt(at("2026-03-02T07:00:00"), "8h30");
    // "8h30" has no colon, so the time cannot be read. The game logs this and leaves the schedule
    // empty rather than falling back to a default time.
    bad.onAppFocus(false);
    EXPECT_TRUE(service().scheduled().empty());
    EXPECT_GE(logged("holds no time"), 1u);

    // Opening the stream empties the old file, which leaves two lines where seven are needed.
    std::ofstream(dataDir / "_assets" / "pushconfig.txt") << "1\n08:30\n";
    start(at("2026-03-02T07:00:00"));
    auto& push = game->world.create("DailyPush").addComponent<DailyPush>();
    frame();
    // A refused config leaves pushConfig empty, and losing the focus must cope with that.
    EXPECT_FALSE(push.pushConfig);
    push.onAppFocus(false);
    EXPECT_TRUE(service().scheduled().empty());
}

TEST_F(DailyPushTest, TheScheduleOutlivesTheGameAndADamagedFileStartsAfresh) {
    DailyPush& push = startAt(at("2026-03-02T07:59:00"));
    push.onAppFocus(false);
    // 08:00 is still before the due time of 08:30, so the reminder is waiting and not yet shown.
    restart(at("2026-03-02T08:00:00"));
    EXPECT_EQ(service().scheduled().size(), 1u);  // read back from the file
    // The JSON itself is well formed, but the id is text instead of a number. One such entry makes
    // the whole file count as damaged, and the schedule starts empty.
    ASSERT_TRUE(writeFileAtomic(
        dataDir / LocalNotifications::kFileName,
        std::string(R"({"scheduled": [{"id": "six", "due": "2026-03-02T08:30:00Z"}]})")));
    restart(at("2026-03-02T08:00:00"));
    EXPECT_TRUE(service().scheduled().empty());
    EXPECT_EQ(logged("is damaged"), 1u);
}

TEST_F(DailyPushTest, ADamagedIntervalCostsNoLoopAndABadOneIsRefused) {
    // A hand-edited file: a reminder every second, due years ago (stepping it
    // one interval at a time would take some 10^9 steps), and a negative one.
    ASSERT_TRUE(writeFileAtomic(dataDir / LocalNotifications::kFileName, std::string(R"({
        "scheduled": [{"id": 4, "event": "Reward", "due": "1996-01-01T00:00:00Z", "interval_s": 1},
                      {"id": 5, "event": "Music", "due": "2026-03-02T09:00:00Z", "interval_s": -3}]
    })")));
    start(at("2026-03-02T08:00:00"));
    std::size_t shown = 0;
    // The comma operator counts the showing and then returns true.
    service().show = [&](const std::string&, const std::string&) { return ++shown, true; };
    game->world.create("DailyPush").addComponent<DailyPush>();
    frame();
    // Read after the frame, because the due time was moved on against the clock of that frame.
    const WallTime now = game->clock.now();
    auto list = service().scheduled();
    ASSERT_EQ(list.size(), 1u);  // (the start-up clears 2, 3, 5 and 6, not 4)
    EXPECT_EQ(list[0].id, 4);
    EXPECT_GT(list[0].due, now);  // the first showing after now, on the 1 s grid
    EXPECT_LE(list[0].due, now + std::chrono::seconds(1));
    // The due time began on a whole second and moves by whole seconds, so a remainder would mean
    // it had been reset from the current time.
    EXPECT_EQ(list[0].due - std::chrono::floor<std::chrono::seconds>(list[0].due),
              WallTime::duration::zero());
    // Decades of missed showings are made up by a single one.
    EXPECT_EQ(shown, 1u);
    // The reminder with the negative interval is dropped with a log line, while the other entry of
    // the file is kept.
    EXPECT_EQ(logged("interval_s -3"), 1u);
    EXPECT_GE(logged(LocalNotifications::kFileName), 1u);

    // A daily one long overdue lands on its own time of day.
    const WallTime set = game->clock.now();
    // Reuses id 4, which replaces the one-second reminder. The first due time is 400 days before
    // set, so whole days lead back to set itself; 0.1 s later that moment has passed, and the next
    // one is set + 24 h.
    service().scheduleRepeating({.eventId = "Reward",
                                 .id = 4,
                                 .delay = -std::chrono::hours(24 * 400),
                                 .interval = std::chrono::hours(24)});
    frames(0.1);
    list = service().scheduled();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].due, set + std::chrono::hours(24));
    EXPECT_EQ(shown, 2u);

    // Asked in code for a repeating reminder that never steps: refused.
    service().scheduleRepeating(
        {.eventId = "Reward", .id = 7, .interval = std::chrono::seconds(0)});
    // What remains is the daily reminder alone. Adding a zero interval would never bring a due
    // time past the present, so such a request is not stored.
    EXPECT_EQ(service().scheduled().size(), 1u);
    EXPECT_EQ(logged("repeating reminder 7 refused"), 1u);
}

}  // namespace
}  // namespace qv::game::test
