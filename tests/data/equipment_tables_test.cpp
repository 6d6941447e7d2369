// Weapons, outfits, shop rows, gifts, reward icons and the scene tables.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "data/buff_data.h"
#include "data/gift_data.h"
#include "data/reward_icon_data.h"
#include "data/saved_date.h"
#include "data/scene_data.h"
#include "data/scenery_data.h"
#include "data/shop_data.h"
#include "data/shop_skin_data.h"
#include "data/song_data_manager.h"
#include "data/weapon_data.h"
#include "platform/base/preferences.h"
#include "tables_fixture.h"

namespace qv::game::test {
namespace {

using namespace std::chrono_literals;

TEST(WeaponData, TrialsLastTheirMinutesAndOnlyForTrialWeapons) {
    TablesGame game;
    const WallTime now = game.clock.now();
    const WeaponDataManager& weapons = WeaponDataManager::Instance();
    const WeaponData& trial = *weapons.GetItem(3002);  // UnlockType 6, 30 minutes
    const WeaponData& plain = *weapons.GetItem(3001);  // UnlockType 0
    // The default start is the year 2000, so a weapon that was never tried needs no special case:
    // its 30 minutes are long over.
    EXPECT_FALSE(trial.IsTrying());  // never started: the default date is long past
    struct Case {
        std::chrono::milliseconds ago;
        bool trying;
    };
    // The cases close in on the end of the 30 minutes. With 2 seconds left the trial still runs,
    // but with half a second left it already reads as over.
    for (const Case c : {Case{10min, true}, Case{30min - 2s, true}, Case{30min - 500ms, false},
                         Case{31min, false}}) {
        SCOPED_TRACE(c.ago.count());
        trial.SetLastTryDateTime(now - c.ago);
        // The plain weapon gets the same start time, so the only thing that keeps it from being on
        // trial is its UnlockType.
        plain.SetLastTryDateTime(now - c.ago);
        EXPECT_EQ(trial.IsTrying(), c.trying);
        EXPECT_FALSE(plain.IsTrying());
    }
}

TEST(WeaponData, SavedDatesAreIsoTextWithTheirDefaults) {
    TablesGame game;
    const WeaponData& weapon = *WeaponDataManager::Instance().GetItem(3002);
    // Dereferenced without a check because the text is a fixed valid date; for unreadable text
    // parseIsoDateTime has no value to give.
    const WallTime year2000 = *parseIsoDateTime("2000-01-01T00:00:00Z");
    EXPECT_EQ(weapon.TryWeaponShowTime(), year2000);
    weapon.SetTryWeaponShowTime(game.clock.now());
    // The weapon's id is part of the key, so each weapon has its own dates and counters.
    EXPECT_EQ(game.preferences.getString("Weapon_3002_TryWeaponShowTime"), "2024-05-01T12:00:00Z");
    // Written past the setter, to stand for text in another format. It is not guessed at but read
    // as the default.
    game.preferences.setString("Weapon_3002_LastTryDateTime", "01.05.2024 12:00");
    EXPECT_EQ(weapon.LastTryDateTime(), year2000);
    weapon.SetTryTimes(2);
    EXPECT_EQ(game.preferences.getInt("Weapon_3002_TryTimes"), 2);
}

TEST(WeaponDataManager, FindsWeaponsAndTheirBuffs) {
    TablesGame game;
    const WeaponDataManager& weapons = WeaponDataManager::Instance();
    EXPECT_EQ(weapons.GetItem(3001)->GetBuffIds(), (std::vector<int>{6002, 6005}));
    EXPECT_TRUE(weapons.GetItem(3001)->ExistBuff());
    EXPECT_FALSE(weapons.GetItem(3002)->ExistBuff());
    EXPECT_EQ(weapons.GetItem(3003)->GetUnlockNum(1), 1000);
    EXPECT_EQ(weapons.GetItem(9999), nullptr);
    // An unknown id returns null and also leaves a line in the log, so callers must check the
    // pointer.
    EXPECT_TRUE(game.log.has("wData为空"));
    EXPECT_EQ(weapons.GetInsertWeapon()->Id, 3004);
    // An ASSERT, since the next line takes the first element and an empty list has none.
    ASSERT_EQ(weapons.GetVIPWeapons().size(), 1u);
    EXPECT_EQ(weapons.GetVIPWeapons()[0]->Id, 3003);
    // Both calls give the same rows in the same order.
    EXPECT_EQ(weapons.GetTypeThreeWeapons(), weapons.GetVIPWeapons());
    EXPECT_EQ(BuffDataManager::Instance().GetItem(6006)->LifeCount, 2);
}

TEST(ShopTables, FindOutfitsByProductIdAndShopRowsByKind) {
    TablesGame game;
    const ShopSkinData& outfit = *ShopSkinDataManager::Instance().GetItem(8956);
    EXPECT_EQ(outfit.id, 1);  // the row whose productID is 8956, not the row with id 8956
    // Outfits fall back to the earliest date, not to the year 2000 used for weapons. Either way an
    // untouched item is not on trial.
    EXPECT_EQ(outfit.tryPlayTime(), earliestDate());
    EXPECT_FALSE(outfit.IsTrying());
    // Five of the ten minutes have passed.
    outfit.SettryPlayTime(game.clock.now() - 5min);
    EXPECT_TRUE(outfit.IsTrying());  // 10-minute trial
    outfit.SetIsOwn(1);
    // The key uses the row's id, 1, although the outfit was looked up by its productID, 8956.
    // Changing ids in the table would therefore detach what players own.
    EXPECT_EQ(game.preferences.getInt("Skin_1_IsOwn"), 1);

    const shopDataManager& shop = shopDataManager::Instance();
    // Two shop rows share id 2, so the two lookups answer differently: the first row sells 3001
    // and the last 3003. Choose the one that fits when an id may repeat.
    EXPECT_EQ(shop.GetFirstOfId(2)->productID, "3001");             // the first row of the id...
    EXPECT_EQ(shop.GetItem(2)->productID, "3003");                  // ...the key map keeps the last
    EXPECT_EQ(shop.GetItem(2)->dataType, ShopDataType::equipment);  // written as 1
    EXPECT_EQ(shop.GetShopDataByType(ShopDataType::character).size(), 3u);
    const auto slot1 = shop.GetSkinByPart(1);
    ASSERT_EQ(slot1.size(), 1u);
    // Only the outfit of slot 1 comes back, not the other characters' rows.
    EXPECT_EQ(slot1[0]->productID, "8957");
    EXPECT_EQ(shop.GetShopDataByProductId("3003")->id, 2);
}

TEST(RewardIconData, DescribesEachKindOfItem) {
    TablesGame game;
    // The third argument is the amount, shown behind a multiplication sign, and the fourth is the
    // show type, which ends the icon's name. Gems and coins have no table row, so null is passed
    // for it.
    const RewardIconData gems(RewardIconType::Diamond, nullptr, 20, 1);
    EXPECT_EQ(gems.mName, "Diamond");
    EXPECT_EQ(gems.mInfo, "\u00D720");
    EXPECT_EQ(gems.mIconImgName, "icon_diamond_1");
    const RewardIconData coins(RewardIconType::ReviveCoin, nullptr, 3, 2);
    EXPECT_EQ(coins.mIconImgName, "icon_revive-coin_2");

    const WeaponData* blade = WeaponDataManager::Instance().GetItem(3001);
    // For a weapon the info line shows its name instead of the amount, and the id comes from the
    // table row.
    const RewardIconData weapon(RewardIconType::Weapon, blade, 1, 1);
    EXPECT_EQ(weapon.mName, "new_weapon");
    EXPECT_EQ(weapon.mInfo, "Light Blade");
    EXPECT_EQ(weapon.mId, 3001);
    EXPECT_EQ(weapon.mShowType, 1);
    // The icon keeps the pointer to the row itself, so the row must live at least as long as the
    // icon uses it.
    EXPECT_EQ(weapon.mTableData, blade);

    const RewardIconData song(RewardIconType::Song, SongDataManager::Instance().GetItem(1002), 1,
                              1);
    EXPECT_EQ(song.mInfo, "Paper Comets");
    // A song's picture is named after its id, not after the show type.
    EXPECT_EQ(song.mIconImgName, "cover_1002");
    EXPECT_EQ(song.mId, 1002);
}

TEST(GiftData, ADailyGiftReceivedOnAnEarlierDayReadsAsNotReceived) {
    TablesGame game;
    const GiftData& daily = *GiftDataManager::Instance().GetItem(1);
    const GiftData& once = *GiftDataManager::Instance().GetItem(2);
    EXPECT_EQ(daily.ReceivedTime(), earliestDate());
    // Both gifts get the same state, received 24 hours ago, so the different answers below can
    // only come from their kind.
    for (const GiftData* gift : {&daily, &once}) {
        gift->SetIsReceived(1);
        gift->SetReceivedTime(game.clock.now() - 24h);
    }
    // Reading the daily gift has a side effect: when the receipt is from an earlier day it also
    // writes 0 to the saved flag, which the next line finds.
    EXPECT_EQ(daily.IsReceived(), 0);
    EXPECT_EQ(game.preferences.getInt("Gift_1_IsReceived", -1), 0);
    EXPECT_EQ(once.IsReceived(), 1);

    daily.SetIsReceived(1);
    // Flag and time are set separately and both are needed. With yesterday's time left in place,
    // the next read would clear the flag again.
    daily.SetReceivedTime(game.clock.now());
    EXPECT_EQ(daily.IsReceived(), 1);
}

TEST(SceneData, SplitsObstaclesAndLeavesOutTheVideoScene) {
    TablesGame game;
    const SceneDataManager& scenes = SceneDataManager::Instance();
    // An empty part between two bars is kept as an empty name, so the names after it keep their
    // positions.
    EXPECT_EQ(scenes.GetItem(2013)->Obstacles(), (std::vector<std::string>{"a", "", "b"}));
    std::vector<int> ids;
    for (const SceneData* scene : scenes.GetScenesWithOutYTB()) ids.push_back(scene->Id);
    // Scene 2013 can be found by its id but is missing from this list.
    EXPECT_EQ(ids, (std::vector<int>{2001, 2004}));
}

TEST(SceneData, WithoutAVideoSceneEverySceneIsOffered) {
    // Declared before the game, so the folder is removed only after the game that reads from it is
    // gone.
    ScratchDir package;
    package.write("Tables/SceneData_NewPd.txt", "scenes\nId\tName\n2001\tCity\n2004\tDesert\n");
    TablesGame game(package.path());
    // With no video scene in the table there is nothing to leave out, and the filter must not drop
    // an ordinary scene instead.
    EXPECT_EQ(SceneDataManager::Instance().GetScenesWithOutYTB().size(), 2u);
}

TEST(SceneryData, RowsAreFoundByTheScenesNameAndSplitIntoTheirRoles) {
    TablesGame game;
    const SceneryDataManager& scenery = SceneryDataManager::Instance();
    const SceneryData* city = scenery.Find("CityNight");
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(city->MiddleNames(), (std::vector<std::string>{"CityMiddle_Lights"}));
    EXPECT_TRUE(city->CameraNames().empty());  // an empty cell is no template, not one empty name
    EXPECT_EQ(city->IntervalMax, 6);
    EXPECT_FLOAT_EQ(city->CreatedDistance, 75);
    EXPECT_TRUE(city->Problems().empty());
    EXPECT_EQ(scenery.Find("cityNight"), nullptr);  // names are exact, as the scene table's
}

TEST(SceneryData, EachNumberOutOfItsRangeAndEachEmptyNameIsAProblemOfItsField) {
    // A row with nothing wrong, from which each case below spoils one field. Camera and Static
    // stay empty, which is allowed: only an empty name beside a bar is a problem, as in A||B, A|
    // or |A.
    SceneryData sound;
    sound.Name = "City";
    sound.Middle = "A|B";
    sound.HighDeltaTime = 18;
    sound.IntervalMin = 2;
    sound.IntervalMax = 3;
    sound.LongestLength = 1300;
    sound.CreatedDistance = 75;
    // If the starting row had a problem of its own, the count of one below would prove nothing.
    ASSERT_TRUE(sound.Problems().empty());
    // Numbers are tried on both sides of their range, for example a HighDeltaTime of 0 and of 1e7.
    // An IntervalMax of 2 is fine by itself but equals IntervalMin, and the problem is reported on
    // the maximum.
    const struct {
        const char* field;
        std::function<void(SceneryData&)> spoil;
    } cases[] = {
        {"Name", [](SceneryData& r) { r.Name.clear(); }},
        {"Middle", [](SceneryData& r) { r.Middle = "A||B"; }},
        {"Camera", [](SceneryData& r) { r.Camera = "A|"; }},
        {"Static", [](SceneryData& r) { r.Static = "|A"; }},
        {"HighDeltaTime", [](SceneryData& r) { r.HighDeltaTime = 0; }},
        {"HighDeltaTime", [](SceneryData& r) { r.HighDeltaTime = 1e7f; }},
        {"IntervalMin", [](SceneryData& r) { r.IntervalMin = -1; }},
        {"IntervalMax", [](SceneryData& r) { r.IntervalMax = 2; }},  // the draw needs min < max
        {"IntervalMax", [](SceneryData& r) { r.IntervalMax = 90; }},
        {"LongestLength", [](SceneryData& r) { r.LongestLength = -5; }},
        {"CreatedDistance", [](SceneryData& r) { r.CreatedDistance = 0; }},
        {"CreatedDistance", [](SceneryData& r) { r.CreatedDistance = 5000; }},
    };
    for (const auto& c : cases) {
        // Each case works on a fresh copy, so one spoiled field does not carry over to the next.
        SceneryData row = sound;
        c.spoil(row);
        const auto problems = row.Problems();
        // Exactly one problem: the bad field is found and no sound field is blamed with it. It
        // also guards the access to the first element below.
        ASSERT_EQ(problems.size(), 1u) << c.field;
        EXPECT_EQ(problems[0].field, c.field);
        EXPECT_FALSE(problems[0].reason.empty());
    }
}

}  // namespace
}  // namespace qv::game::test
