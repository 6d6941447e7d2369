// The reward choice window on the package's templates and reward table:
// which rows fill the cards, a free pick, "get all" after a video, and the
// follow-ups of weapon and song cards.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "data/reward_data.h"
#include "level/hud/register_hud_components.h"
#include "meta/shop/original_reward_wnd.h"
#include "meta/shop/register_shop_components.h"
#include "meta/shop/ui_reward_icon.h"
#include "songlist/entry_fixture.h"
#include "songlist/icon/register_icon_components.h"
#include "ui/ui_root.h"

namespace qv::game::test {
namespace {

class Rewards : public EntryGame {
  protected:
    Rewards() {
        registerHudComponents();
        registerIconComponents();
        registerShopComponents();
        UIRoot::Instance()->CreateCommonComponent();
        UIRoot::Instance()->AddMessageListener();
        account().SetGem(10);
        account().SetResCoin(0);
    }
    OriginalRewardWnd& open(int set) {
        OriginalRewardWnd::ShowWnd(set);
        frame();
        return *OriginalRewardWnd::Instance();
    }
    static bool shown(UIRewardIcon& card, const char* part) {
        Object* o = card.Part(part);
        return o && o->activeSelf();
    }
    static RewardIconType kind(UIRewardIcon& card) { return card.data()->mIconType; }
};

TEST_F(Rewards, EachSetFillsItsCardsFromItsRowsInOrder) {
    OriginalRewardWnd& newbies = open(0);
    EXPECT_EQ(kind(*newbies.Card(0)), RewardIconType::Song);
    EXPECT_EQ(kind(*newbies.Card(1)), RewardIconType::Weapon);
    EXPECT_EQ(kind(*newbies.Card(2)), RewardIconType::ReviveCoin);
    newbies.Close();
    frame();
    OriginalRewardWnd& welldone = open(1);
    EXPECT_EQ(kind(*welldone.Card(0)), RewardIconType::Diamond);
    EXPECT_EQ(welldone.Card(0)->data()->mNum, 50);
    EXPECT_EQ(welldone.Card(1)->data()->mNum, 80);
    EXPECT_EQ(kind(*welldone.Card(2)), RewardIconType::ReviveCoin);
}

TEST_F(Rewards, AFreePickPaysOnceAndCoversTheOthersUntilGetAll) {
    OriginalRewardWnd& wnd = open(0);
    UIRewardIcon& coins = *wnd.Card(2);
    coins.OnClickIcon();
    EXPECT_EQ(account().ResCoin(), 2);  // at once, before the flyers land
    EXPECT_TRUE(shown(coins, "GetFlag"));
    coins.OnClickIcon();  // a second tap does nothing
    EXPECT_EQ(account().ResCoin(), 2);
    for (int i : {0, 1}) {
        EXPECT_TRUE(shown(*wnd.Card(i), "DisableMask"));
        EXPECT_FALSE(shown(*wnd.Card(i), "GetBtn"));
    }
    wnd.OnAdRewarded();  // "get all": the other two, the picked one not again
    EXPECT_EQ(account().ResCoin(), 2);
    for (int i : {0, 1, 2}) EXPECT_FALSE(shown(*wnd.Card(i), "DisableMask"));
    EXPECT_TRUE(shown(*wnd.Card(0), "QuickEventBtn"));  // the song offers Play
    EXPECT_TRUE(shown(*wnd.Card(1), "QuickEventBtn"));  // the weapon offers Equip
    Object* all = wnd.Control("BtnAdGetAll");
    ASSERT_TRUE(all);
    EXPECT_FALSE(all->activeSelf());
    wnd.Card(1)->OnQuickEventBtn();
    EXPECT_EQ(account().SelectedWeaponId(), 4002);
    EXPECT_TRUE(shown(*wnd.Card(1), "Equipped"));
    EXPECT_FALSE(shown(*wnd.Card(1), "QuickEventBtn"));
}

TEST_F(Rewards, ARowThatNamesNothingIsLoggedAndItsCardLeftEmpty) {
    // The newbies rows made to name a song and a weapon that do not exist and
    // a kind that is none; the rows are the table's own, so they are put back.
    struct Broken {
        int row, reward, id;
    };
    const Broken broken[] = {
        {1, RewardData::kSong, 99999}, {2, RewardData::kWeapon, 9999}, {3, 7, 0}};
    std::vector<RewardData> kept;
    for (const Broken& b : broken) {
        auto* row = const_cast<RewardData*>(RewardDataManager::Instance().GetItem(b.row));
        ASSERT_TRUE(row);
        kept.push_back(*row);
        row->Reward = b.reward;
        row->RewardID = b.id;
    }
    OriginalRewardWnd& wnd = open(0);
    for (const RewardData& row : kept)
        *const_cast<RewardData*>(RewardDataManager::Instance().GetItem(row.ID)) = row;
    for (const Broken& b : broken)
        EXPECT_EQ(logged(fmt::format("reward row {} (kind {}, id {}) shows nothing", b.row,
                                     b.reward, b.id)),
                  1u);
    for (int i : {0, 1, 2}) {
        UIRewardIcon& card = *wnd.Card(i);
        EXPECT_FALSE(card.data()) << i;
        EXPECT_FALSE(shown(card, "GetBtn")) << i;
        card.OnClickIcon();  // nothing to claim, nothing covered
        EXPECT_FALSE(shown(card, "QuickEventBtn")) << i;
        EXPECT_FALSE(shown(card, "GetFlag")) << i;
    }
    wnd.OnAdRewarded();  // "get all" pays nothing either
    EXPECT_EQ(account().ResCoin(), 0);
    EXPECT_EQ(account().Gem(), 10);
}

TEST_F(Rewards, ClosingMarksTheRewardShownEvenWhenNothingWasClaimed) {
    DataManager::SetWelldoneOrNewbiesReward(0);
    int closed = 0;
    OriginalRewardWnd& wnd = open(1);
    wnd.SetCloseEvent([&] { ++closed; });
    wnd.Close();
    frame();
    EXPECT_EQ(DataManager::WelldoneOrNewbiesReward(), 1);
    EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace qv::game::test
