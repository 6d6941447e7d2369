// Start-up of the real game: from the start scene to the song library, the
// faults that must end it visibly, the visits counted across starts, and the
// loading screen across quick scene changes.

#include <fstream>
#include <sstream>

#include "data/data_manager.h"
#include "data/saved_date.h"
#include "flow/scenes/home_scene.h"
#include "flow/scenes/level_scene.h"
#include "meta/settings/setting_wnd.h"
#include "meta/shop/shop_wnd.h"
#include "platform/audio/audio_system.h"
#include "platform/base/preferences.h"
#include "startup_fixture.h"
#include "ui/dialogs/loading_wnd.h"
#include "ui/dialogs/loading_wnd_first.h"
#include "ui/dialogs/message_box_wnd.h"
#include "ui/ui_root.h"

namespace qv::game::test {
namespace {

bool loadingShows() {
    return Window<LoadingWnd>::Exist() && LoadingWnd::Instance()->Visible();
}

// How often the analytics event went out, from the data folder's event file.
int eventCount(const fs::path& dataDir, std::string_view event) {
    std::ifstream in(dataDir / "events.jsonl");
    const std::string quoted = "\"" + std::string(event) + "\"";
    int n = 0;
    for (std::string line; std::getline(in, line);)
        n += line.find(quoted) != std::string::npos &&
             line.find("\"analytics\"") != std::string::npos;
    return n;
}

TEST(StartupFlow, FreshDataFolderReachesTheLibraryOnce) {
    Scratch data;
    StartedGame game(data.path());  // the first-run lesson counts as done
    ASSERT_TRUE(game.app);
    // The first loading screen covers start-up.
    game.frame();
    EXPECT_TRUE(Window<LoadingWndFirst>::Exist());

    ASSERT_TRUE(game.runToLibrary());
    EXPECT_TRUE(MainScript::existing()->Ready());
    EXPECT_EQ(game.activeScene(), "Home");
    EXPECT_FALSE(Window<LoadingWndFirst>::Exist());
    // No loading screen is left over the library, and Home stays.
    game.run(1);
    EXPECT_FALSE(loadingShows());
    game.run(5);
    EXPECT_EQ(game.activeScene(), "Home");
    EXPECT_TRUE(UIRoot::Instance()->CommonComponentExists());

    // The first start is booked, its date in the one saved form.
    Preferences& prefs = game.app->preferences();
    EXPECT_TRUE(MainScript::newUser());
    EXPECT_EQ(prefs.getInt(MainScript::kFirstEnterKey, 1), 0);
    EXPECT_TRUE(parseSavedDate(prefs.getString(MainScript::kFirstPlayTimeKey)));
    EXPECT_EQ(prefs.getString(MainScript::kFirstPlayTimeKey), "2026-03-10T12:00:00Z");
    // The daily reset key: year * 1000 + day of the year.
    EXPECT_EQ(DataManager::GameDayofYear(), 2026069);

    // Keys and ids of the outside services are never written to the log.
    EXPECT_FALSE(game.log.has("Qm4Zp8TnXc2LrVw7KdHsYb"));
    EXPECT_FALSE(game.log.has("c1e8d2f4a7"));
    EXPECT_FALSE(game.log.has("QV7RANK2026SEASON1"));
    EXPECT_FALSE(game.log.has("crash reports off"));
}

TEST(StartupFlow, CrashReportsNeedTheirIdSetting) {
    Scratch data;
    StartedGame game(data.path(), {}, "2026-03-10T12:00:00", {{"crash_report_app_id", ""}});
    ASSERT_TRUE(game.app);
    ASSERT_TRUE(game.runToLibrary());  // the rest of start-up goes on
    EXPECT_EQ(game.log.count("crash reports off"), 1u);
}

TEST(StartupFlow, VisitsAreCountedByDayOfTheYear) {
    Scratch data;
    struct Start {
        std::string date;
        int second, third;  // user_homevisit_2nd / _3rd sent so far
        bool startedBefore;
    };
    // First start, the day after (twice), two days later; then a first start
    // on 31 December whose next day is no visit.
    const Start starts[] = {
        {"2026-03-10T12:00:00", 0, 0, false},
        {"2026-03-11T09:00:00", 1, 0, true},
        {"2026-03-11T20:00:00", 1, 0, true},
        {"2026-03-13T12:00:00", 1, 1, true},
    };
    for (const Start& s : starts) {
        StartedGame game(data.path(), {}, s.date);
        ASSERT_TRUE(game.app);
        ASSERT_TRUE(game.runUntil([] { return MainScript::existing()->Ready(); }));
        game.frame();
        EXPECT_EQ(MainScript::existing()->IsNoFirstGame(), s.startedBefore) << s.date;
        EXPECT_EQ(DataManager::IsNoFirstGame(), s.startedBefore) << s.date;
        EXPECT_EQ(eventCount(data.path(), "user_homevisit_2nd"), s.second) << s.date;
        EXPECT_EQ(eventCount(data.path(), "user_homevisit_3rd"), s.third) << s.date;
    }

    Scratch newYear;
    for (const char* date : {"2026-12-31T12:00:00", "2027-01-01T12:00:00"}) {
        StartedGame game(newYear.path(), {}, date);
        ASSERT_TRUE(game.runUntil([] { return MainScript::existing()->Ready(); }));
        game.frame();
    }
    EXPECT_EQ(eventCount(newYear.path(), "user_homevisit_2nd"), 0);
}

TEST(StartupFlow, UnreadableFirstPlayDateCountsFromTheDefault) {
    Scratch data;
    {
        StartedGame game(data.path());
        ASSERT_TRUE(game.runUntil([] { return MainScript::existing()->Ready(); }));
        game.frame();
        // A date in the form of some locale: it reads back as 1 January 2000.
        game.app->preferences().setString(MainScript::kFirstPlayTimeKey, "10/03/2026");
    }
    StartedGame game(data.path(), {}, "2026-01-02T12:00:00");
    ASSERT_TRUE(game.runUntil([] { return MainScript::existing()->Ready(); }));
    game.frame();
    EXPECT_EQ(eventCount(data.path(), "user_homevisit_2nd"), 1);
}

TEST(StartupFlow, PlayTimeCountsTheForegroundAndAnAdMutesOnce) {
    Scratch data;
    StartedGame game(data.path());
    ASSERT_TRUE(game.runUntil([] { return MainScript::existing()->Ready(); }));
    MainScript& main = *MainScript::existing();
    const float before = DataManager::PlayDuration();
    game.run(2);
    EXPECT_NEAR(DataManager::PlayDuration() - before, 2.0f, 0.05f);
    // Half a minute away from the app is not play time.
    game.app->setPaused(true);
    game.clock->advance(30);
    game.app->setPaused(false);
    EXPECT_NEAR(DataManager::PlayDuration() - before, 2.0f, 0.05f);
    game.run(1);
    EXPECT_NEAR(DataManager::PlayDuration() - before, 3.0f, 0.05f);
    // Leaving the app does not go through the ad's mute.
    EXPECT_FALSE(game.log.has("App was paused."));
    EXPECT_FALSE(game.log.has("(Pause Override)"));

    // An ad: each call logs, only a change of state changes the volume.
    AudioSystem& audio = game.app->world().service<AudioSystem>();
    main.PauseOverride(true);
    audio.setVolume(0.5f);  // anything the second call would overwrite
    main.PauseOverride(true);
    EXPECT_EQ(game.log.count("(Pause Override) Pause game while ad is shown."), 2u);
    EXPECT_EQ(audio.volume(), 0.5f);
    main.PauseOverride(false);
    EXPECT_EQ(audio.volume(), 1.0f);
    EXPECT_EQ(game.log.count("(Pause Override) Resume game after ad is closed."), 1u);
}

struct BrokenContent {
    const char* name;
    std::vector<ContentChange> changes;
    const char* named;  // the file the message names
};

void PrintTo(const BrokenContent& content, std::ostream* out) {
    *out << content.name;
}

class StartupFault : public ::testing::TestWithParam<BrokenContent> {};

TEST_P(StartupFault, EndsVisiblyAndNonZero) {
    Scratch where;
    const fs::path content = makeContent(where.path(), GetParam().changes);
    StartedGame game(where.path() / "data", content);
    ASSERT_TRUE(game.app);
    ASSERT_TRUE(game.runUntil([] { return Window<MessageBoxWnd>::Exist(); }, 10));

    const std::string named = GetParam().named;
    EXPECT_NE(MessageBoxWnd::Instance()->Content().find(named), std::string::npos)
        << MessageBoxWnd::Instance()->Content();
    EXPECT_TRUE(MessageBoxWnd::Instance()->Visible());
    EXPECT_TRUE(game.log.has(named));
    EXPECT_FALSE(MainScript::existing()->Ready());
    ASSERT_TRUE(MainScript::existing()->StartupError());
    // It stays up until it is confirmed; then the game ends with an error code.
    game.run(2);
    EXPECT_FALSE(game.app->exitCode());
    MessageBoxWnd::Instance()->OnClickedOk(nullptr);
    EXPECT_EQ(game.app->exitCode(), MainScript::kStartupFailedExitCode);
    EXPECT_FALSE(game.app->frame());
}

INSTANTIATE_TEST_SUITE_P(
    Files, StartupFault,
    ::testing::Values(
        BrokenContent{"MissingTable", {{"Tables/SongConfig.txt", std::nullopt}}, "SongConfig"},
        BrokenContent{"BadCell",
                      {{"Tables/RemoteData1.txt",
                        "Tuning\nId\tDefaultHitSoundData\tShakeTime\tShakeAmount\t"
                        "ShakeDecreaseFactor\tShakeX\tShakeY\tShakeZ\n1\t0\tfast\t0.4\t1.5\t0.2\t0."
                        "6\t0\n"}},
                      "RemoteData1"},
        // The song table is set up no earlier than the others: its bad cell
        // stops start-up the same way.
        BrokenContent{"BadSongCell",
                      {{"Tables/SongData_and_en.txt",
                        "Songs\nSongId\tSortId\tName\n1001\t1\tFirst Light\nfirst\t2\tTwo\n"}},
                      "SongData_and_en"},
        BrokenContent{"NoTuningRow",
                      {{"Tables/RemoteData1.txt", "Tuning\nId\tShakeTime\n2\t0.25\n"}},
                      "RemoteData1"},
        BrokenContent{"MissingTableList", {{"LocalData/Tables.json", std::nullopt}}, "Tables.json"},
        BrokenContent{
            "MalformedTableList", {{"LocalData/Tables.json", "[\"SongConfig\","}}, "Tables.json"},
        BrokenContent{"MalformedFileList", {{"LocalData/Local.json", "{\"a\": 1}"}}, "Local.json"},
        BrokenContent{
            "MissingAccountFile", {{"LocalData/Account.json", std::nullopt}}, "Account.json"},
        BrokenContent{
            "MalformedAccountFile", {{"LocalData/Account.json", "{\"Gem\": 1,"}}, "Account.json"}),
    [](const auto& param) { return std::string(param.param.name); });

// A folder where the preferences file belongs: the start stops with an error
// that says so (not one about free space), and leaves the folder alone.
TEST(StartupFlow, APreferencesFileThatIsAFolderStopsTheStartAndSaysSo) {
    Scratch data;
    const fs::path blocked = data.path() / "prefs.sqlite";
    fs::create_directories(blocked / "inside");
    AppMode mode;
    mode.offscreen = true;
    mode.simulatedAudio = true;
    mode.contentRoot = sourceContent();
    AppOptions options;
    options.dataDir = data.path().string();
    std::string error;
    EXPECT_FALSE(App::create(options, mode, error));
    EXPECT_NE(error.find(blocked.string() + " is a folder"), std::string::npos) << error;
    EXPECT_EQ(error.find("space"), std::string::npos) << error;
    EXPECT_TRUE(fs::is_directory(blocked / "inside"));
}

// The daily reset at the next day's start zeroes the prompt counter of the
// day, but a rating once confirmed (the rate window's 999) stays given.
TEST(StartupFlow, TheDailyResetKeepsAGivenRating) {
    struct Case {
        int counter, afterReset;
    };
    for (const Case c : {Case{2, 0}, Case{DataManager::kRatedCount, DataManager::kRatedCount}}) {
        SCOPED_TRACE(c.counter);
        Scratch data;
        {
            StartedGame game(data.path());
            ASSERT_TRUE(game.runUntil([] { return MainScript::existing()->Ready(); }));
            game.frame();
            DataManager::SetOpenRateUsCount(c.counter);
            DataManager::SetDayAchieveThreeStarCount(2);
        }
        StartedGame game(data.path(), {}, "2026-03-11T09:00:00");
        ASSERT_TRUE(game.runUntil([] { return MainScript::existing()->Ready(); }));
        game.frame();
        EXPECT_EQ(DataManager::OpenRateUsCount(), c.afterReset);
        EXPECT_EQ(DataManager::DayAchieveThreeStarCount(), 0);
        EXPECT_EQ(DataManager::HasRated(), c.counter == DataManager::kRatedCount);
    }
}

TEST(StartupFlow, AFinishOfAGoneSceneLeavesTheNextLoadingScreen) {
    Scratch data;
    StartedGame game(data.path());
    ASSERT_TRUE(game.runToLibrary());
    game.run(1);
    // Home again; before its set-up's 0.5 s are over a level starts and shows
    // the loading screen, which must stay while the level builds.
    GlobalFunc::LoadScene("Home");
    game.run(0.1);
    ASSERT_NE(HomeScene::Instance(), nullptr);
    GlobalFunc::LoadScene("Game");
    game.frame();
    ASSERT_EQ(game.activeScene(), "Game");
    EXPECT_TRUE(loadingShows());
    game.run(1);
    EXPECT_TRUE(loadingShows());
    // The build fails ("Home" after its hint), and Home hides it.
    ASSERT_TRUE(game.runUntil([&] { return game.activeScene() == "Home"; }, 5));
    game.run(1);
    EXPECT_FALSE(loadingShows());
}

TEST(StartupFlow, TheMenuPagesOfHomeCloseWhenALevelStarts) {
    Scratch data;
    StartedGame game(data.path());
    ASSERT_TRUE(game.runToLibrary());
    // The bottom menu opens these pages outside the window list.
    ShopWnd::Instance()->OpenWithOutSign();
    SettingWnd::Instance()->OpenWithOutSign();
    game.frame();
    ASSERT_TRUE(ShopWnd::Exist() && SettingWnd::Exist());
    GlobalFunc::LoadScene("Game");
    game.run(0.2);
    ASSERT_EQ(game.activeScene(), "Game");
    EXPECT_FALSE(ShopWnd::Exist());
    EXPECT_FALSE(SettingWnd::Exist());
}

}  // namespace
}  // namespace qv::game::test
