/*
 * Sends events through AnalyticHelper and reads them back from the fixture's record with named()
 * and eventNames(), which can also pick out one receiving service. Most checks compare whole
 * parameter lists, so an extra, missing or reordered parameter fails as surely as a wrong value.
 * The current page, the new-player flag and the session number carry over from one call to the
 * next, so the order of steps inside a test matters. Tests about days and time away move the
 * game's clock by hand and restart or pause the game between readings.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "platform/base/preferences.h"
#include "services/analytic_helper.h"
#include "services/remote/cloud_suite.h"
#include "services_fixture.h"

namespace qv::game::test {
namespace {

using Params = std::vector<std::pair<std::string, std::string>>;

// Keeps the parameters in the order they were sent, which ordered_json preserves, so a comparison
// with Params checks order too. get<std::string>() throws on any other JSON type, so a number or
// bool sent without conversion to text fails the test.
Params paramsOf(const nlohmann::ordered_json& event) {
    Params out;
    for (const auto& [key, value] : event["params"].items())
        out.emplace_back(key, value.get<std::string>());
    return out;
}

class AnalyticsTest : public ServicesTest {};

TEST_F(AnalyticsTest, EventsCarryTheUserFlagAndThePageOnlyWhenPagedAndKnown) {
    start();
    struct Case {
        const char* name;
        bool paged;
        bool pageKnown;
        Params expected;
    } cases[] = {
        {"e_plain", false, false, {{"k", "v"}, {"u", "1"}}},
        {"e_paged_no_page", true, false, {{"k", "v"}, {"u", "1"}}},
        {"e_unpaged_with_page", false, true, {{"k", "v"}, {"u", "1"}}},
        {"e_paged_with_page", true, true, {{"k", "v"}, {"u", "1"}, {"p", "show_levelwnd"}}},
    };
    // The rows with no known page have to run first: once a later row sets the page, it stays set
    // for the rest of the run.
    for (const Case& c : cases) {
        if (c.pageKnown) AnalyticHelper::SetLocaltion("LevelWnd");
        AnalyticHelper::FireEvent(c.name, {{"k", std::string("v")}}, c.paged);
        const auto sent = named(c.name);
        ASSERT_EQ(sent.size(), 1u) << c.name;
        EXPECT_EQ(paramsOf(sent[0]), c.expected) << c.name;
        EXPECT_EQ(sent[0]["service"], "analytics");
    }
    // The instance's own setter moves the page that "p" reports.
    AnalyticHelper helper;
    // The setter stores the name as given, while "p" carries it in lower case. The event that
    // follows leaves out the paged argument and still gets "p", so paged is the default.
    helper.SetCurrentLocation("Show_ShopWnd");
    EXPECT_EQ(AnalyticHelper::CurrentPage(), "Show_ShopWnd");
    AnalyticHelper::FireEvent("e_after_set", {});
    EXPECT_EQ(paramsOf(named("e_after_set").at(0)), (Params{{"u", "1"}, {"p", "show_shopwnd"}}));
    // No map at all and unpaged: exactly one parameter.
    AnalyticHelper::FireEvent("e_bare", {}, false);
    EXPECT_EQ(paramsOf(named("e_bare").at(0)), (Params{{"u", "1"}}));
}

// Setting the location does two things: it remembers the page and sends an event named after it,
// in lower case. Unlike events from FireEvent, these two carry not even "u".
TEST_F(AnalyticsTest, PagesAndFirstShowsAreSentWithoutParameters) {
    start();
    AnalyticHelper::SetLocaltion("LevelWnd");
    AnalyticHelper::FirstShowWndEvnet("LevelWnd");
    EXPECT_EQ(AnalyticHelper::CurrentPage(), "show_levelwnd");
    ASSERT_EQ(named("show_levelwnd").size(), 1u);
    EXPECT_TRUE(named("show_levelwnd")[0]["params"].empty());
    ASSERT_EQ(named("show_LevelWnd_first").size(), 1u);  // the class name's case kept
    EXPECT_TRUE(named("show_LevelWnd_first")[0]["params"].empty());

    // Page timing goes to its own record, with the time the page was open.
    AnalyticHelper::PageBegin("ShopWnd");
    // The 2.5 seconds that pass here come back as "2.500": the duration is text with three
    // decimals, beside the page's lower-case name.
    game->clock.advance(2.5);
    AnalyticHelper::PageEnd("ShopWnd");
    const auto pages = named("page_end");
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(paramsOf(pages[0]), (Params{{"page", "show_shopwnd"}, {"seconds", "2.500"}}));
}

TEST_F(AnalyticsTest, SongAndEquipmentEventsPutTheirIdFirstAndSendEveryValueAsText) {
    start();
    const AnalyticParams caller{{"n", 3}, {"ok", true}, {"x", 0.25}};
    AnalyticHelper::SongEvent(Event_Type::btn_listen, 1001, caller);
    // The id goes before the caller's parameters and "u" after them. There is no "p" because this
    // run has set no page.
    EXPECT_EQ(paramsOf(named("btn_listen").at(0)),
              (Params{{"sid", "1001"}, {"n", "3"}, {"ok", "true"}, {"x", "0.25"}, {"u", "1"}}));
    EXPECT_FALSE(caller.contains("sid"));  // the caller's map is left as it was
    AnalyticHelper::EquipEvent(Event_Type::btn_shop_equip, "Guitar");
    EXPECT_EQ(paramsOf(named("btn_shop_equip").at(0)), (Params{{"eid", "Guitar"}, {"u", "1"}}));
}

TEST_F(AnalyticsTest, EventValuesAreSentUnderTheirExactNames) {
    start();
    EXPECT_EQ(kEventTypeCount, 274);
    // The round trip needs the values to run from 0 without gaps and each name to be unique: if
    // two values shared a name, the lookup could return only one of them and the other would fail.
    for (int i = 0; i < kEventTypeCount; ++i) {
        const auto type = static_cast<Event_Type>(i);
        EXPECT_EQ(eventTypeFromName(eventName(type)), type) << eventName(type);
    }
    const struct {
        Event_Type type;
        const char* name;
    } spellings[] = {
        {Event_Type::system_memory_size, "system_memory_size"},
        {Event_Type::btn_back, "btn_back"},
        {Event_Type::show_Youtbe_neterror, "show_Youtbe_neterror"},
        {Event_Type::xmax_snowflakes_count, "xmax_snowflakes_count"},
        {Event_Type::btn_poptip_visualeffect_colse_1, "btn_poptip_visualeffect_colse_1"},
        {Event_Type::show_gamebagin_difficulty, "show_gamebagin_difficulty"},
        {Event_Type::xmas_click__snowflakes_double, "xmas_click__snowflakes_double"},
        {Event_Type::xmas_btn_gift_, "xmas_btn_gift_"},
        {Event_Type::btn_settlement_pelkad, "btn_settlement_pelkad"},
    };
    // The round trip would still pass if a name were respelled, so these are pinned letter by
    // letter, with their odd spellings and doubled or trailing underscores.
    for (const auto& s : spellings) EXPECT_EQ(eventName(s.type), s.name);
    // Pins a position as well: a value inserted ahead of this one would shift its number.
    EXPECT_EQ(static_cast<int>(Event_Type::btn_back), 35);
    AnalyticHelper::FireEvent(Event_Type::xmas_click__snowflakes_double);
    EXPECT_EQ(named("xmas_click__snowflakes_double").size(), 1u);
}

// What is saved is the day of the year without the year: 10 March 2025 is 31 + 28 + 10 = 69. 1
// January still gives u = 1 against a saved 365 or 366, so the flag is not a plain test for equal
// days.
TEST_F(AnalyticsTest, ThePlayerIsNewOnTheDayOfTheFirstRunAndOnTheSameDaysOfLaterYears) {
    const struct {
        WallTime firstRun;
        WallTime later;
        int savedDay;
        int u;
    } cases[] = {
        {testDate(2025, 3, 10, 8), testDate(2025, 3, 10, 20), 69, 1},
        {testDate(2025, 3, 10), testDate(2025, 3, 11), 69, 0},
        {testDate(2025, 12, 31), testDate(2026, 1, 1), 365, 1},
        {testDate(2024, 12, 31), testDate(2025, 1, 1), 366, 1},  // a leap year
    };
    for (const auto& c : cases) {
        // Each case needs a true first run; a user_type left by the case before would be kept
        // instead of the new day.
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        start(c.firstRun);
        AnalyticHelper::FireEvent("first_day");
        EXPECT_EQ(game->preferences->getInt("user_type"), c.savedDay);
        restart(c.later);
        EXPECT_EQ(AnalyticHelper::mUseType(), c.u);
        AnalyticHelper::FireEvent("later_day");
        EXPECT_EQ(named("later_day").at(0)["params"]["u"], std::to_string(c.u));
        EXPECT_EQ(game->preferences->getInt("user_type"), c.savedDay);  // saved once
    }
}

TEST_F(AnalyticsTest, AReturnAfterMoreThanThirtyMinutesStartsANewSession) {
    start();
    makeServices();
    frame();
    AnalyticHelper* helper = AnalyticHelper::instance();
    ASSERT_NE(helper, nullptr);
    // Stored before GameStart, which takes the running session number from here.
    game->preferences->setInt("session_id", 4);
    helper->GameStart(false);
    EXPECT_EQ(AnalyticHelper::sessionID(), 4);

    using std::chrono::seconds;
    const struct {
        seconds away;
        int sessionAfter;
    } cases[] = {{seconds(30 * 60), 4}, {seconds(30 * 60 + 1), 5}, {seconds(10), 5}};
    // The cases share one run and build on each other. The limit is strict: exactly 1800 seconds
    // away keeps session 4, 1801 starts session 5, and the short trip after that stays in 5.
    for (const auto& c : cases) {
        game->clock.setDate(game->clock.now() + seconds(90));  // in the foreground
        // Going to the background is what saves the time played so far.
        game->world.broadcastAppPause(true);
        EXPECT_GT(game->preferences->getFloat("session_duration"), 0.0f);
        game->clock.setDate(game->clock.now() + c.away);
        game->world.broadcastAppPause(false);
        EXPECT_EQ(AnalyticHelper::sessionID(), c.sessionAfter) << c.away.count();
        EXPECT_EQ(game->preferences->getInt("session_id"), c.sessionAfter);
    }
    // Each case adds 90 seconds in the foreground. The return after 1801 seconds starts the count
    // again, so only the last case's 90 remain, not the sum of all three.
    EXPECT_EQ(helper->sessionDuration, 90.0f);  // the new session's first stretch only
}

TEST_F(AnalyticsTest, TheCloudSuitesAnalyticsHearOnlyWhileItIsReadyAndAttributionOnlyWhenAsked) {
    start();
    makeServices();
    frame();
    // The last argument asks for attribution as well. That service gets the event although the
    // suite is not ready yet.
    AnalyticHelper::FireEvent("before_ready", {{"a", 1}}, true, true);
    AnalyticHelper::FirstShowWndEvnet("ShopWnd");
    EXPECT_TRUE(eventNames("cloud_analytics").empty());
    EXPECT_EQ(eventNames("attribution"), (std::vector<std::string>{"before_ready"}));

    CloudSuite* suite = CloudSuite::Instance();
    ASSERT_NE(suite, nullptr);
    EXPECT_EQ(suite->suiteStatus, CloudSuiteStatus::INIT);
    suite->InitializeSuite();
    EXPECT_EQ(suite->suiteStatus, CloudSuiteStatus::READY);
    AnalyticHelper::FireEvent("after_ready", {{"a", 1}}, true, false);
    AnalyticHelper::FirstShowWndEvnet("SettingWnd");
    // Events sent before the suite was ready are dropped, not queued: neither of the earlier two
    // turns up here.
    EXPECT_EQ(eventNames("cloud_analytics"),
              (std::vector<std::string>{"after_ready", "show_SettingWnd_first"}));
    EXPECT_EQ(eventNames("attribution"), (std::vector<std::string>{"before_ready"}));
    // The suite's start names the player to the analytics profile.
    EXPECT_EQ(eventNames("game_analytics"), (std::vector<std::string>{"profile_sign_in"}));
}

// The service keys and ids that used to be written into the program are
// settings with the same values, and appear in no log line and no record.
TEST_F(AnalyticsTest, ServiceKeysAreSecretSettingsThatAreNeverWrittenOut) {
    start();
    const struct {
        const char* key;
        const char* value;
    } keys[] = {
        {"analytics_app_key", "a39ce33eb8a68af9e0a4884b"},
        {"attribution_dev_key", "Qm4Zp8TnXc2LrVw7KdHsYb"},
        {"attribution_app_id", "com.quorvel"},
        {"crash_report_app_id", "c1e8d2f4a7"},
        {"ads_app_key", "7e91f03b"},
        {"ads_app_key_other", "9d06e4a8"},
    };
    // Logs all settings, then starts the services and sends an event to attribution too, so a key
    // that leaked on any of these paths would be in the log or the record by the time of the
    // checks.
    game->settings.logAll();
    makeRoot();
    makeServices();
    frames(1.5);
    AnalyticHelper::FireEvent("any_event", {}, true, true);
    // Reads the record as raw text, so a key is found in whatever field it might sit.
    std::ifstream in(dataDir / "events.jsonl");
    const std::string record((std::istreambuf_iterator<char>(in)), {});
    for (const auto& k : keys) {
        // The program itself still gets the real value; only describe() replaces it with "(set)".
        EXPECT_EQ(game->settings.getString(k.key), k.value);
        EXPECT_EQ(game->settings.describe(k.key), std::string(k.key) + " = (set)");
        EXPECT_EQ(logged(k.value), 0u) << k.key;
        EXPECT_EQ(record.find(k.value), std::string::npos) << k.key;
    }
}

}  // namespace
}  // namespace qv::game::test
