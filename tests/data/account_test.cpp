// The player's account: package defaults, recounts on later starts, the
// daily re-arm, the star-weapon event and the equipped weapon.

#include <gtest/gtest.h>

#include "core/messages.h"
#include "data/account.h"
#include "data/data_manager.h"
#include "data/shop_skin_data.h"
#include "data/song_data_manager.h"
#include "data/table_error.h"
#include "flow/equipped_weapon_provider.h"
#include "platform/base/files.h"
#include "services/analytics/provide_analytics.h"
#include "state_fixture.h"
#include "ui/ui_root.h"

namespace qv::game::test {
namespace {

// The numbers agree with each other: 124 gems in total less 4 spent leaves 120, and 4 coins less 1
// spent leaves 3. TotalStar is 2 although no song has stars yet, so a recount on the first start
// would show up as 0.
constexpr const char* kAccountJson = R"({"Name": "Vela", "AvatarUrl": "", "Gem": 120,
  "CostGem": 4, "TotalGem": 124, "TotalStar": 2, "ResCoin": 3, "CostResCoin": 1,
  "TotalResCoin": 4})";

// Three songs, two with a hard chart; the star weapon unlocks at 10 stars.
void writeTables(StateGame& game) {
    // The tables have to be in the package before start() runs, because start-up reads them. A
    // test that wants a broken file replaces it after this call.
    game.writePackage("LocalData/Account.json", kAccountJson);
    game.writePackage("Tables/SongData_and_en.txt",
                      "songs\nSongId\tLevel\tExistHardLevel\n9001\t1\t1\n9002\t1\t0\n9003\t2\t1\n");
    // UnlockNum may hold several numbers split by a bar. For weapon 4007 the first one, 10, is the
    // star count that matters to the event test.
    game.writePackage("Tables/WeaponData.txt",
                      "weapons\nId\tUnlockType\tUnlockNum\n4001\t0\t0\n4007\t8\t10|20\n");
    // The position column is the outfit's slot: 8956 goes in slot 0 and 8957 in slot 1.
    game.writePackage("Tables/ShopSkinData.txt",
                      "outfits\nid\tproductID\tposition\n1\t8956\t0\n2\t8957\t1\n");
}

// Plays one launch of the game. Needs a live StateGame with its tables written; a test calls it
// again after game.restart() to play a later launch. Until it succeeds, mAccount() is null.
void start() {
    DataManager::InitAllData();
}

TEST(AccountTest, FreshInstallReadsThePackageDefaults) {
    StateGame game;
    writeTables(game);
    start();
    Account& account = *DataManager::mAccount();
    EXPECT_EQ(account.Name(), "Vela");
    EXPECT_EQ(account.Gem(), 120);
    EXPECT_EQ(account.TotalGem(), 124);
    EXPECT_EQ(account.CostGem(), 4);
    EXPECT_EQ(account.ResCoin(), 3);
    EXPECT_EQ(account.TotalResCoin(), 4);
    EXPECT_EQ(account.CostResCoin(), 1);
    EXPECT_EQ(account.TotalStar(), 2) << "first run: no recount";
    EXPECT_EQ(account.TotalCrown(), 0);
    EXPECT_EQ(account.TotalCup(), 0);
    EXPECT_EQ(account.TotalheadPhone(), 0);
    EXPECT_EQ(account.SelectedWeaponId(), 4001);
    // One entry per slot. Slot 1 reads 0 although the table has an outfit for it, so only slot 0
    // gets a default.
    EXPECT_EQ(account.GetSelectedSkinId(), (std::array<int, 2>{8956, 0}));
    // The maximum is filled by the recount, which the first start skips.
    EXPECT_EQ(account.StarMax, 0);
    // The lookup goes by productID, not by the row's id, which is 1 here.
    const ShopSkinData* outfit = ShopSkinDataManager::Instance().GetItem(8956);
    ASSERT_NE(outfit, nullptr);
    EXPECT_EQ(outfit->IsOwn(), 1);
    EXPECT_TRUE(DataManager::hasInitProfile());
    EXPECT_EQ(account.RecentLoginDate(), game.clock.now());
}

TEST(AccountTest, LaterStartsRecountTheTotalsFromTheSongs) {
    StateGame game;
    writeTables(game);
    start();
    const auto& songs = SongDataManager::Instance().GetAllItem();
    // The sums are 3 + 2 = 5 stars, 1 crown and 3 cups. The package's TotalStar of 2 must be
    // replaced by the 5, not added to it.
    songs[0].SetStarNum(3);
    songs[2].SetStarNum(2);
    songs[0].SetCrownNum(1);
    songs[1].SetCupNum(3);
    // Progress has to come back from the saved state, as the restart stands between the setters
    // and the recount.
    game.restart();
    start();
    Account& account = *DataManager::mAccount();
    EXPECT_EQ(account.TotalStar(), 5);
    EXPECT_EQ(account.TotalCrown(), 1);
    EXPECT_EQ(account.TotalCup(), 3);
    EXPECT_EQ(account.StarMax, 9);
    EXPECT_EQ(account.CrownMax, 6);
    EXPECT_EQ(account.CupMax, 6);
    account.UpdateCrowns();  // the profile recounts again: no double counting
    EXPECT_EQ(account.CrownMax, 6);
}

TEST(AccountTest, OnlyTheFirstStartOfANewDayReArmsTheDailyOffers) {
    // What counts is the calendar day, not the time passed: 14 hours within one day change
    // nothing, while two minutes across midnight re-arm.
    const struct {
        WallTime first, second;
        bool rearmed;
    } cases[] = {
        {utc(2024, 3, 10, 8, 0), utc(2024, 3, 10, 22, 0), false},
        {utc(2024, 3, 10, 23, 59), utc(2024, 3, 11, 0, 1), true},
        {utc(2024, 3, 10, 12, 0), utc(2024, 3, 9, 12, 0), false},  // the clock went back
    };
    for (const auto& c : cases) {
        StateGame game(c.first);
        writeTables(game);
        start();
        // Both values differ from their re-armed state, 1 and 0, so a reset can be told from a
        // value left alone.
        DataManager::SetcanPopMoreHotSongs(0);
        DataManager::SetSettlementTimes(4);
        game.restart();
        // The date moves before start(), which compares it with the login date saved by the first
        // launch.
        game.clock.setDate(c.second);
        start();
        EXPECT_EQ(DataManager::canPopMoreHotSongs(), c.rearmed ? 1 : 0);
        EXPECT_EQ(DataManager::SettlementTimes(), c.rearmed ? 0 : 4);
        // The new date is stored in every case, even when it lies before the old one.
        EXPECT_EQ(DataManager::mAccount()->RecentLoginDate(), c.second);
    }
}

TEST(AccountTest, ReachingTheStarWeaponsNumberIsReportedOnce) {
    StateGame game;
    ProvideGameAnalytics();  // as the game's start-up does
    writeTables(game);
    start();
    Account& account = *DataManager::mAccount();
    // One star short of the 10 that unlocks weapon 4007.
    account.SetTotalStar(9);
    EXPECT_EQ(game.eventCount("main_future_complete"), 0u);
    // The total jumps from 9 to 12 without ever being 10, so the check must be for reaching or
    // passing the number. The later 20 and 10 are also at or above it and must add no second
    // event.
    account.SetTotalStar(12);
    account.SetTotalStar(20);
    account.SetTotalStar(10);
    EXPECT_EQ(game.eventCount("main_future_complete"), 1u);
    EXPECT_EQ(account.TotalStar(), 10);
}

TEST(AccountTest, SelectingAWeaponStoresItAndTellsTheSongList) {
    StateGame game;
    ProvideEquippedWeaponView();  // as the game's start-up does
    writeTables(game);
    start();
    std::vector<int> equipped;
    // Immediate timing lets the test look at the list right after the setter returns, with no
    // frame run in between.
    GlobalFunc::addListener(
        EMessageType::EquipWeapon, kFilterLevel, &equipped,
        [&](const Message& m) { equipped.push_back(*m.get<int>()); }, ListenerTiming::Immediate);

    DataManager::mAccount()->SetSelectedWeaponId(4007);  // no UI root yet
    EXPECT_EQ(game.prefs().getInt("SelectedWeapon"), 4007);
    EXPECT_TRUE(equipped.empty());

    // The message goes out only once a UIRoot exists. The list then holds just 4001: the earlier
    // choice of 4007 was stored but is not announced late.
    game.world->create("UIRoot").addComponent<UIRoot>();
    DataManager::mAccount()->SetSelectedWeaponId(4001);
    EXPECT_EQ(DataManager::mAccount()->SelectedWeaponId(), 4001);
    EXPECT_EQ(equipped, std::vector<int>{4001});

    // The slot number becomes the end of the key, so each slot keeps its own choice.
    DataManager::mAccount()->SetSelectedSkinId(8957, 1);
    EXPECT_EQ(game.prefs().getInt("SelectedSkin_1"), 8957);
}

TEST(AccountTest, ABrokenPackageFileNamesItselfAndKeepsTheSavedWallet) {
    // Four ways to fail: no file, JSON cut off in the middle, an array where an object is needed,
    // and text where a number is needed.
    const char* files[] = {nullptr, "{\"Gem\": ", "[1, 2]", "{\"Gem\": \"many\"}"};
    for (const char* file : files) {
        SCOPED_TRACE(file ? file : "(missing)");
        StateGame game;
        writeTables(game);
        if (file)
            game.writePackage("LocalData/Account.json", file);
        else
            std::filesystem::remove(game.package() / "LocalData/Account.json");
        // 77 differs from the 120 in the good package file, so any write from the defaults would
        // be noticed.
        game.prefs().setInt("Gem", 77);
        try {
            start();
            // Reached only if start() returns normally; without this line a start that throws
            // nothing would go unnoticed here.
            ADD_FAILURE() << "a broken account file must stop start-up";
        } catch (const TableError& error) {
            EXPECT_EQ(error.info().file, "LocalData/Account.json");
            EXPECT_FALSE(error.info().reason.empty());
        }
        // Nothing was written and no half-made account is left.
        EXPECT_EQ(DataManager::mAccount(), nullptr);
        EXPECT_EQ(game.prefs().getInt("Gem"), 77);
        EXPECT_FALSE(DataManager::hasInitProfile());
        EXPECT_EQ(game.prefs().getString("RecentLoginDate"), "");
    }
}

// Reads the real file from the source tree instead of the small one above, so a bad edit to the
// game's content fails here.
TEST(AccountTest, ThePackagesAccountFileIsComplete) {
    const auto text = readFileText(std::filesystem::path(QV_SOURCE_DIR) / "content" / "LocalData" /
                                   "Account.json");
    ASSERT_TRUE(text);
    std::string error;
    const auto data = AccountData::fromJson(*text, &error);
    ASSERT_TRUE(data) << error;
    // The names are searched for in the raw text, because the parsed struct does not tell whether
    // a value was written in the file or is just the member's default.
    for (const char* member :
         {"\"Name\"", "\"AvatarUrl\"", "\"Gem\"", "\"CostGem\"", "\"TotalGem\"", "\"TotalStar\"",
          "\"ResCoin\"", "\"CostResCoin\"", "\"TotalResCoin\""})
        EXPECT_NE(text->find(member), std::string::npos) << member;
    EXPECT_GE(data->Gem, 0);
    // The wallet rule: total less spent equals what is left. Change one of the three numbers in
    // the file and another has to follow.
    EXPECT_EQ(data->TotalGem - data->CostGem, data->Gem);
    EXPECT_EQ(data->TotalResCoin - data->CostResCoin, data->ResCoin);
}

}  // namespace
}  // namespace qv::game::test
