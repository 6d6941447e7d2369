// The saved state: keys, defaults, flags, device detection, test bucket,
// dates, per-day keys and revenue milestones.

#include <functional>

#include <gtest/gtest.h>

#include "data/data_manager.h"
#include "data/saved_date.h"
#include "services/analytics/provide_analytics.h"
#include "state_fixture.h"

namespace qv::game::test {
namespace {

TEST(DataManagerTest, FreshInstallReadsTheDefaults) {
    StateGame game;
    // Every value here comes from the getter's own default, as a new StateGame has nothing saved.
    EXPECT_EQ(DataManager::IsMusicOn(), 1);
    EXPECT_EQ(DataManager::IsSoundOn(), 1);
    EXPECT_EQ(DataManager::IsVibrate(), 1);
    EXPECT_EQ(DataManager::IsCameraShake(), 1);
    EXPECT_EQ(DataManager::IsHitSoundOn(), 0);
    EXPECT_TRUE(DataManager::IsNeedTutorial());
    EXPECT_EQ(DataManager::MusicDelayTime(), -150);
    EXPECT_EQ(DataManager::IsVisualEffect(), -1);
    EXPECT_EQ(DataManager::IsEffect(), -1);
    EXPECT_EQ(DataManager::VideoQuality(), 1);
    EXPECT_EQ(DataManager::canPopMoreHotSongs(), 1);
    EXPECT_EQ(DataManager::CreatShortScr(), 1);
    EXPECT_FALSE(DataManager::hasInitProfile());
    // The fallback of -1 stands for a missing key: neither device check has stored a result at
    // this point.
    EXPECT_EQ(game.prefs().getInt("IsPad", -1), -1);
    EXPECT_EQ(game.prefs().getInt("IsLowLevel", -1), -1);
    // With no last song saved, the home song is used. This read also writes LastPlaySong, so it is
    // not free of side effects.
    EXPECT_EQ(DataManager::mBackgroundId(), 1001);
}

// The keys are what other versions of the game stored: they stay exactly as
// they are, misspellings included.
TEST(DataManagerTest, EveryPropertyWritesItsOwnKey) {
    // One saved integer: the raw key in the preferences with the setter and getter that must both
    // use it.
    struct Case {
        const char* key;
        std::function<void(int)> set;
        std::function<int()> get;
    };
    using D = DataManager;
    // Some keys differ from the property's name, such as VideoPlayerQuality for VideoQuality,
    // LastPlaySong for LastPlaySongId and TodayReviveTimes for NotReviveTimes. Renaming a key
    // would lose the value players have saved under it.
    const std::vector<Case> cases = {
        {"IsMusicOn", D::SetIsMusicOn, D::IsMusicOn},
        {"IsSoundOn", D::SetIsSoundOn, D::IsSoundOn},
        {"IsVibrate", D::SetIsVibrate, D::IsVibrate},
        {"IsCameraShake", D::SetIsCameraShake, D::IsCameraShake},
        {"IsVisualEffect", D::SetIsVisualEffect, D::IsVisualEffect},
        {"IsEffect", D::SetIsEffect, D::IsEffect},
        {"IsHitSoundOn", D::SetIsHitSoundOn, D::IsHitSoundOn},
        {"HitSoundTouched", D::SetHitSoundTouched, D::HitSoundTouched},
        {"VideoPlayerQuality", D::SetVideoQuality, D::VideoQuality},
        {"DebugLevel", D::SetDebugLevel, D::DebugLevel},
        {"MusicDelayTime", D::SetMusicDelayTime, D::MusicDelayTime},
        {"SelectedTheme", D::SetSelectedTheme, D::SelectedTheme},
        {"CreatShortScr", D::SetCreatShortScr, D::CreatShortScr},
        {"NeedTutorial", D::SetNeedTutorial, D::NeedTutorial},
        {"FirstTutorial", D::SetFirstTutorial, D::FirstTutorial},
        {"EventFirstPlay", D::SetEventFirstPlay, D::EventFirstPlay},
        {"FirstShowAdvSuccess", D::SetEventFirstShowAdvSuccess, D::EventFirstShowAdvSuccess},
        {"WelldoneOrNewbiesReward", D::SetWelldoneOrNewbiesReward, D::WelldoneOrNewbiesReward},
        {"ShowNewUserReward", D::SetShowNewUserReward, D::ShowNewUserReward},
        {"ShowLevelUp", D::SetShowLevelUp, D::ShowLevelUp},
        {"HasFreeTryDIY", D::SetHasFreeTryDIY, D::HasFreeTryDIY},
        {"HasClickDIYInfo", D::SetHasClickDIYInfo, D::HasClickDIYInfo},
        {"hasPopMoreHardModeTip", D::SethasPopMoreHardModeTip, D::hasPopMoreHardModeTip},
        {"canPopMoreHardModeTip", D::SetcanPopMoreHardModeTip, D::canPopMoreHardModeTip},
        {"canPopMoreHotSongs", D::SetcanPopMoreHotSongs, D::canPopMoreHotSongs},
        {"SettlementTimes", D::SetSettlementTimes, D::SettlementTimes},
        {"RecentPopInSettleMentWnd", D::SetRecentPopInSettleMentWnd, D::RecentPopInSettleMentWnd},
        {"RecentPopInSettleSortId", D::SetRecentPopInSettleSortId, D::RecentPopInSettleSortId},
        {"NotClickWeaponBtnInPlayGameWndTimes", D::SetNotClickWeaponBtnInPlayGameWndTimes,
         D::NotClickWeaponBtnInPlayGameWndTimes},
        {"LastPlaySong", D::SetLastPlaySongId, D::LastPlaySongId},
        {"OpenRateUsCount", D::SetOpenRateUsCount, D::OpenRateUsCount},
        {"GameDayofYear", D::SetGameDayofYear, D::GameDayofYear},
        {"DayAchieveThreeStarCount", D::SetDayAchieveThreeStarCount, D::DayAchieveThreeStarCount},
        {"SettlementOccurCount", D::SetSettlementOccurCount, D::SettlementOccurCount},
        {"TodayReviveTimes", D::SetNotReviveTimes, D::NotReviveTimes},
        {"AdLTV_OneDay_Top_Index", D::SetAdLTV_OneDay_Top_Index, D::AdLTV_OneDay_Top_Index},
        {"ShowAdOnSwitchTab10", D::SetDayShowAdOnSwitchTabCount, D::DayShowAdOnSwitchTabCount},
    };
    StateGame game;  // 2024-03-10: the tab-switch counter is the one of day 10
    int value = 1000;
    // Setter and getter are checked apart, so a wrong key used by both cannot pass. The first row
    // sets 1001 and finds it under the raw key, then 6001 is put there by hand and the getter must
    // return it. The value grows with each row, so a property that uses another row's key reads a
    // wrong number; -7 would mean the key was never written.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        c.set(++value);
        EXPECT_EQ(game.prefs().getInt(c.key, -7), value);
        game.prefs().setInt(c.key, value + 5000);
        EXPECT_EQ(c.get(), value + 5000);
    }

    DataManager::SetSoungDelay(2.5f);
    EXPECT_EQ(game.prefs().getFloat("SoungDelay"), 2.5f);
    DataManager::SetLanguage("Thai");
    DataManager::SetPlayerCountry("VN");
    DataManager::SetFinalSignPushDateTime("123");
    EXPECT_EQ(game.prefs().getString("Language"), "Thai");
    EXPECT_EQ(game.prefs().getString("PlayerCountry"), "VN");
    EXPECT_EQ(game.prefs().getString("FinalSignPushDateTime"), "123");
    // The key is the word DIYPath followed directly by the id. The dash is the minus sign of -42,
    // not a separator.
    game.prefs().setString("DIYPath-42", "/music/a.ogg");
    EXPECT_EQ(DataManager::GetDIYPath(-42), "/music/a.ogg");
    // The writer keys the path by the id of the song's name ("abc": -1099313834).
    DataManager::SetDIYPath("abc", "/music/abc.mp3");
    // The writer takes the song's name and the reader takes the id, so both must arrive at the
    // same number for a path to be found again.
    EXPECT_EQ(game.prefs().getString("DIYPath-1099313834"), "/music/abc.mp3");
    EXPECT_EQ(DataManager::GetDIYPath(-1099313834), "/music/abc.mp3");
}

TEST(DataManagerTest, GuardFlagsCanOnlyBeSet) {
    StateGame game;
    // Passing false does nothing: it neither clears a flag that is set nor creates a key for one
    // that is not.
    DataManager::SethasInitProfile(true);
    DataManager::SethasInitProfile(false);
    EXPECT_TRUE(DataManager::hasInitProfile());
    DataManager::Sethasloadingtut(false);
    EXPECT_FALSE(DataManager::hasloadingtut());
    EXPECT_FALSE(game.prefs().hasKey("hasloadingtut"));
    game.prefs().setInt("hasloadingtut", 5);  // anything above 0 is set
    EXPECT_TRUE(DataManager::hasloadingtut());
}

TEST(DataManagerTest, ClearingThePendingTutorialReportsItOnce) {
    StateGame game;
    ProvideGameAnalytics();  // as the game's start-up does
    // A fresh install has the tutorial pending, so the first call goes from 1 to 0 and reports;
    // the second goes from 0 to 0 and stays silent.
    DataManager::SetNeedTutorial(0);
    DataManager::SetNeedTutorial(0);
    EXPECT_EQ(game.eventCount("level_finish"), 1u);
    // The level is sent as text, in quotes, and the tutorial's number is -1.
    EXPECT_NE(game.events().at(0).find("\"level\":\"-1\""), std::string::npos);
    // Only the step from exactly 1 to 0 reports. Here the value passes through 2 first, so the
    // count stays at 1.
    DataManager::SetNeedTutorial(1);
    DataManager::SetNeedTutorial(2);
    DataManager::SetNeedTutorial(0);  // from 2, not a pending tutorial
    EXPECT_EQ(game.eventCount("level_finish"), 1u);
}

TEST(DataManagerTest, FreeVideoSearchReadsTrueAndStoresTheNegation) {
    StateGame game;
    // The setter stores the opposite of its argument: false gives 1 and true gives 0. The getter
    // returns true for both, so only the raw key shows what was set.
    DataManager::SetGetFreeYouTubeSearch(false);
    EXPECT_EQ(game.prefs().getInt("GetFreeYouTubeSearch", -1), 1);
    EXPECT_TRUE(DataManager::GetFreeYouTubeSearch());
    DataManager::SetGetFreeYouTubeSearch(true);
    EXPECT_EQ(game.prefs().getInt("GetFreeYouTubeSearch", -1), 0);
    EXPECT_TRUE(DataManager::GetFreeYouTubeSearch());
}

TEST(DataManagerTest, HomeSongReplacesAMissingLastSong) {
    const struct {
        int stored;
        // Zero and negative ids count as no song and give way to 1001; a positive id is kept.
        int expected;
    } cases[] = {{0, 1001}, {-3, 1001}, {1005, 1005}};
    for (const auto& c : cases) {
        StateGame game;
        DataManager::SetLastPlaySongId(c.stored);
        // This read must come first: it is what writes the replacement, and the next line sees
        // 1001 only because of that.
        EXPECT_EQ(DataManager::mBackgroundId(), c.expected);
        EXPECT_EQ(DataManager::LastPlaySongId(), c.expected) << "stored back";
    }
}

// The first seed whose first draw from 0..99 is `draw`.
std::uint64_t seedDrawing(int draw) {
    // The loop has no upper limit and ends only on a match, so draw has to lie within 0..99.
    for (std::uint64_t seed = 0;; ++seed)
        if (Random(seed).rangeInclusive(0, 99) == draw) return seed;
}

TEST(DataManagerTest, TestBucketIsDrawnOnceAndKept) {
    // The cases sit on both sides of the split: draws 0 to 50 give default2 and 51 to 99 give
    // Revive.
    const struct {
        int draw;
        const char* bucket;
    } cases[] = {{0, "default2"}, {50, "default2"}, {51, "Revive"}, {99, "Revive"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.draw);
        // The seed decides the bucket only if the bucket is the first thing drawn from the game's
        // generator. Code that draws a number earlier would shift these cases.
        StateGame game(utc(2024, 3, 10), seedDrawing(c.draw));
        EXPECT_EQ(DataManager::OtherChannel(), c.bucket);
        EXPECT_EQ(game.prefs().getString("OtherChannel"), c.bucket);
        // Copies of the generator are compared, so looking at the next number does not advance the
        // game's own one. Equal next numbers mean the second and third reads drew nothing.
        const Random before = game.random;
        EXPECT_EQ(DataManager::OtherChannel(), c.bucket);
        EXPECT_EQ(DataManager::isReviveNear(), std::string(c.bucket) == "Revive");
        Random after = game.random;
        EXPECT_EQ(Random(before).nextU32(), after.nextU32()) << "no second draw";
    }
}

TEST(DataManagerTest, LowEndDeviceIsDetectedOnceByMemoryAndModel) {
    // The memory limit is included in the low side: 3000 MB is low and 3001 is not. For a model
    // with huawei in its name, in any mix of upper and lower case, the limit is 4000. The last row
    // stays off the low side with only 1000 MB.
    const struct {
        const char* model;
        int memoryMb;
        const char* bucket;
        bool low;
    } cases[] = {
        {"Pixel 7", 3000, "default2", true},    {"Pixel 7", 3001, "default2", false},
        {"huawei P30", 4000, "default2", true}, {"HuAwEi Mate", 4001, "Revive", false},
        {"Desktop", 1000, "VisualOpen", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        StateGame game;
        game.device.deviceModel = c.model;
        game.device.memoryMb = c.memoryMb;
        // Storing the bucket beforehand keeps the random draw out of this test.
        game.prefs().setString("OtherChannel", c.bucket);
        EXPECT_EQ(DataManager::IsLowLevel(), c.low);
        EXPECT_EQ(game.prefs().getInt("IsLowLevel", -1), c.low ? 1 : 0);
        // Memory now points to the opposite answer, so a repeated detection would flip the result.
        game.device.memoryMb = c.low ? 16000 : 100;  // no second detection
        EXPECT_EQ(DataManager::IsLowLevel(), c.low);
    }
    StateGame game;
    game.device.memoryMb = 100;
    // An explicit choice wins over detection, which would call a device with 100 MB low.
    DataManager::SetIsLowLevel(false);
    EXPECT_FALSE(DataManager::IsLowLevel());
    // The choice is also held in the run-time statics, not only in the saved state.
    EXPECT_EQ(DataManager::statics().isLowLevel, 0);
}

TEST(DataManagerTest, TabletIsDetectedFromTheDiagonalUnlessStored) {
    StateGame game;
    // The diagonal is the root of 1080² + 1920², about 2203 pixels. Divided by 320 dpi that is 6.9
    // inches, by 300 dpi 7.3, and the limit lies between the two.
    game.device.screenWidth = 1080;
    game.device.screenHeight = 1920;
    game.device.dpi = 300;  // 7.3 inches, but a desktop is no tablet
    game.device.isTablet = false;
    EXPECT_FALSE(DataManager::isPad());
    game.device.isTablet = true;
    game.device.dpi = 320;  // 6.9 inches
    EXPECT_FALSE(DataManager::isPad());
    game.device.dpi = 300;  // 7.3 inches
    EXPECT_TRUE(DataManager::isPad());
    EXPECT_FALSE(game.prefs().hasKey("IsPad")) << "detection stores nothing";
    // The device still measures as a tablet here, so the false can only come from the stored
    // value.
    DataManager::SetisPad(false);
    EXPECT_FALSE(DataManager::isPad());
}

TEST(DataManagerTest, LanguageDefaultsToTheDevicesLanguage) {
    StateGame game;
    // Plain Chinese becomes ChineseSimplified, while the other names pass through unchanged.
    const struct {
        const char* device;
        const char* language;
    } cases[] = {{"Chinese", "ChineseSimplified"},
                 {"ChineseTraditional", "ChineseTraditional"},
                 {"German", "German"}};
    for (const auto& c : cases) {
        // One game serves all the cases because the device's language is read afresh each time. If
        // the default were saved, the second case would still see the first one's answer.
        game.device.language = c.device;
        EXPECT_EQ(DataManager::Language(), c.language);
    }
    EXPECT_FALSE(game.prefs().hasKey("Language"));
    DataManager::SetLanguage("Thai");
    EXPECT_EQ(DataManager::Language(), "Thai");
    EXPECT_EQ(DataManager::SystemLanguage(), "Thai");
    // A name that is not a known language makes SystemLanguage fall back to English.
    DataManager::SetLanguage("Klingon");
    EXPECT_EQ(DataManager::SystemLanguage(), "English");
}

TEST(DataManagerTest, DatesAreStoredAsIsoTextAndUnreadableTextGivesTheDefault) {
    StateGame game;
    DataManager::SetLastDayReviveTime(utc(2024, 5, 1, 18, 30, 5));
    // The key is LastReviveTime, without the Day of the property's name. The text is UTC and goes
    // down to whole seconds.
    EXPECT_EQ(game.prefs().getString("LastReviveTime"), "2024-05-01T18:30:05Z");
    EXPECT_EQ(DataManager::LastDayReviveTime(), utc(2024, 5, 1, 18, 30, 5));

    // Besides empty text, words and regional formats, the list has dates that look right but do
    // not exist, such as month 13 and 30 February. The first and last representable years are
    // refused too and give the default.
    const char* unreadable[] = {
        "",
        "never",
        "5/1/2024 6:30:00 PM",
        "01.05.2024 18:30:00",
        "2024-13-01T00:00:00Z",
        "2024-02-30T00:00:00Z",
        "0001-01-01T00:00:00Z",
        "9999-12-31T23:59:59Z",
    };
    for (const char* text : unreadable) {
        SCOPED_TRACE(text);
        game.prefs().setString("LastReviveTime", text);
        EXPECT_EQ(DataManager::LastDayReviveTime(), utc(2000, 1, 1));
        // The same text under a touched-today key must read as not touched: the fallback date is
        // never today.
        game.prefs().setString("RecentClickShopTime", text);
        EXPECT_FALSE(DataManager::HasClickShopTab()) << "never touched";
    }
}

TEST(DataManagerTest, TouchedTodayHoldsUntilTheNextCalendarDay) {
    StateGame game(utc(2024, 3, 10, 9, 0));
    EXPECT_FALSE(DataManager::HasClickInGameWeapon());
    DataManager::SetHasClickInGameWeapon(false);  // the argument does not matter
    DataManager::SetHasClickShopTab(false);
    // Almost 15 hours after the touch, but still the same date. Two seconds later the date changes
    // and both flags drop, so this is no 24-hour window.
    game.clock.setDate(utc(2024, 3, 10, 23, 59, 59));
    EXPECT_TRUE(DataManager::HasClickInGameWeapon());
    EXPECT_TRUE(DataManager::HasClickShopTab());
    game.clock.setDate(utc(2024, 3, 11, 0, 0, 1));
    EXPECT_FALSE(DataManager::HasClickInGameWeapon());
    EXPECT_FALSE(DataManager::HasClickShopTab());
}

TEST(DataManagerTest, SignReminderTimeDefaultsToYesterdayInTicks) {
    StateGame game(utc(2024, 3, 10, 12, 34, 56));
    // Ticks are tenths of a microsecond counted from the year 1. This number is 2024-03-09
    // 12:34:56, exactly one day before the clock, with the time of day kept.
    EXPECT_EQ(DataManager::FinalSignPushDateTime(), "638455844960000000");
    // The default is worked out on each read and not saved, so it moves along with the clock.
    EXPECT_FALSE(game.prefs().hasKey("FinalSignPushDateTime"));
}

TEST(DataManagerTest, PerDayKeysFollowTheCalendar) {
    StateGame game(utc(2024, 2, 10));
    // The key ends in the day of the month, so 10 February and 10 March share ShowAdOnSwitchTab10
    // and the old 3 is still there. Day 11 has a key of its own and starts at 0.
    DataManager::SetDayShowAdOnSwitchTabCount(3);
    game.clock.setDate(utc(2024, 3, 10));  // the same day number, a month later
    EXPECT_EQ(DataManager::DayShowAdOnSwitchTabCount(), 3);
    game.clock.setDate(utc(2024, 3, 11));
    EXPECT_EQ(DataManager::DayShowAdOnSwitchTabCount(), 0);

    game.clock.setDate(utc(2024, 12, 31));  // day 366 of a leap year
    // Revenue is keyed by the day of the year instead, so two months never share a key, and the
    // number can go up to 366.
    game.prefs().setString("PlayerRevenue366", "0.5");
    EXPECT_EQ(DataManager::PlayerRevenue(), "0.5");
}

TEST(DataManagerTest, RevenueMilestonesAreReportedOneAtATime) {
    StateGame game;
    ProvideGameAnalytics();  // as the game's start-up does
    DataManager::SetPlayerCountry("US");
    // The thresholds depend on the country, so it has to be set first. 0.08 passes the first one
    // and moves the index from 0 to 1.
    DataManager::SetPlayerRevenue("0.08");  // past 0.073
    EXPECT_EQ(game.eventCount("AdLTV_OneDay_Top50Percent"), 2u) << "analytics and attribution";
    EXPECT_EQ(DataManager::AdLTV_OneDay_Top_Index(), 1);
    DataManager::SetPlayerRevenue("0.09");  // below 0.1
    // Text that is no number must not count as passing a threshold; the index stays at 1.
    DataManager::SetPlayerRevenue("not a number");
    EXPECT_EQ(DataManager::AdLTV_OneDay_Top_Index(), 1);
    // Each call moves the index by one step at most: from 1 to 2 here, although 0.5 is beyond the
    // later thresholds as well.
    DataManager::SetPlayerRevenue("0.5");  // past all of them: one step per report
    EXPECT_EQ(game.eventCount("AdLTV_OneDay_Top40Percent"), 2u);
    EXPECT_EQ(DataManager::AdLTV_OneDay_Top_Index(), 2);
    EXPECT_EQ(DataManager::PlayerRevenue(), "0.5");

    // Revenue and index both belong to the day. If only one of them started afresh, the milestones
    // would no longer match the money earned.
    game.clock.setDate(utc(2024, 3, 11));  // a new day starts at "0" and index 0
    EXPECT_EQ(DataManager::PlayerRevenue(), "0");
    EXPECT_EQ(DataManager::AdLTV_OneDay_Top_Index(), 0);

    DataManager::SetPlayerCountry("FR");  // no thresholds
    // A large amount moves nothing when the country has no thresholds.
    DataManager::SetPlayerRevenue("5");
    EXPECT_EQ(DataManager::AdLTV_OneDay_Top_Index(), 0);
}

TEST(DataManagerTest, RunTimeValuesBelongToTheGame) {
    {
        // This game ends with the inner block, before the next one is made, so whatever the second
        // game sees cannot come from the first.
        StateGame game;
        // These accessors return references, so callers change the value in place without a
        // setter, and nothing is saved.
        DataManager::mAuditionId() = 9001;
        DataManager::PlayCount() += 2;
        DataManager::dirtySongs().push_back(5);
        EXPECT_EQ(DataManager::mAuditionId(), 9001);
    }
    StateGame game;
    EXPECT_EQ(DataManager::mAuditionId(), -1);
    EXPECT_EQ(DataManager::PlayCount(), 0);
    EXPECT_TRUE(DataManager::dirtySongs().empty());
    EXPECT_TRUE(DataManager::IsFirstOpen());
    // The account exists only after InitAllData has run; code that may run earlier has to expect
    // null.
    EXPECT_EQ(DataManager::mAccount(), nullptr);
    // Before start-up there is no run to measure.
    EXPECT_EQ(DataManager::PlayDuration(), 0.0f);
    EXPECT_FALSE(DataManager::IsNoFirstGame());
}

}  // namespace
}  // namespace qv::game::test
