// The shop on the package's templates: equipping weapons, outfits and
// accessories re-renders exactly the cards concerned, and a promotion reward
// pays whether or not the shop is still open.

#include <gtest/gtest.h>

#include "data/shop_data.h"
#include "data/shop_skin_data.h"
#include "data/weapon_data.h"
#include "level/hud/register_hud_components.h"
#include "meta/currency/resource_track_mover_manager.h"
#include "meta/shop/register_shop_components.h"
#include "meta/shop/shop_wnd.h"
#include "meta/shop/ui_diam_and_coin_group.h"
#include "meta/shop/ui_equ_item.h"
#include "meta/shop/ui_promotion_card.h"
#include "meta/shop/ui_shop_outfit_list.h"
#include "songlist/entry_fixture.h"
#include "songlist/icon/register_icon_components.h"
#include "ui/ui_root.h"

namespace qv::game::test {
namespace {

// The constructor does what each test relies on: component types are registered first, then the
// common UI and its message listener are set up, and no window exists until a test calls open().
// The refreshes counter is for tests that need to know whether a balance change was announced;
// they reset it themselves.
class Shop : public EntryGame {
  protected:
    Shop() {
        registerHudComponents();
        registerIconComponents();
        registerShopComponents();
        UIRoot::Instance()->CreateCommonComponent();
        UIRoot::Instance()->AddMessageListener();
        // Immediate timing matters here: the video reward test reads refreshes straight after the
        // callback, with no frame() in between.
        GlobalFunc::addListener(
            EMessageType::UpdateResource, kFilterUI, this, [this](const Message&) { ++refreshes; },
            ListenerTiming::Immediate);
    }
    std::shared_ptr<ShopWnd> open() {
        auto shop = ShopWnd::Instance();
        shop->OpenWithOutSign();
        // The window gets one frame before a test looks up its cards.
        frame();
        return shop;
    }
    // Searches by product id and returns null when no card carries it, so callers assert on the
    // result before using it.
    UIEquItem* weaponCard(ShopWnd& shop, int id) {
        for (UIEquItem* card : shop.weaponCards())
            if (card->GetProductId() == id) return card;
        return nullptr;
    }
    int refreshes = 0;
};

TEST_F(Shop, EquippingAWeaponSwapsTheTwoCardsLooks) {
    // Selected before the window opens, so the first look of the cards already has to reflect it.
    account().SetSelectedWeaponId(4001);
    auto shop = open();
    UIEquItem* a = weaponCard(*shop, 4001);
    UIEquItem* b = weaponCard(*shop, 4002);
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(a->ShowsEquipped());
    EXPECT_FALSE(b->ShowsEquipped());
    a->OnClickBlockCast();  // the equipped card ignores taps
    EXPECT_EQ(account().SelectedWeaponId(), 4001);
    b->OnClickBlockCast();
    EXPECT_EQ(account().SelectedWeaponId(), 4002);
    EXPECT_FALSE(a->ShowsEquipped());
    EXPECT_TRUE(b->ShowsEquipped());
    // Malformed refreshes change nothing.
    for (const char* bad : {"", "4002", "x/4001", "4002/"})
        GlobalFunc::SendMessage(nullptr, "", EMessageType::UpdataShop, std::string(bad));
    // The four texts are empty, lack the slash, have a non-number on its left, and have nothing on
    // its right.
    EXPECT_TRUE(b->ShowsEquipped());
}

TEST_F(Shop, ARowWithoutAWeaponLeavesTheCardAsItWas) {
    auto shop = open();
    UIEquItem* card = weaponCard(*shop, 4002);
    ASSERT_TRUE(card);
    ShopData notANumber;
    notANumber.productID = "4x";
    ShopData noWeapon;
    noWeapon.productID = "9999";
    // Two different refusals: "4x" starts with a digit but is not a number as a whole, while
    // "9999" is a number with no weapon behind it. Both rows go to the same card, so the second
    // also shows that the first left it usable.
    for (const ShopData* row : {&notANumber, &noWeapon}) {
        card->ResetData(*row);
        EXPECT_EQ(card->GetProductId(), 4002) << row->productID;
        ASSERT_TRUE(card->weapon());
        EXPECT_EQ(card->weapon()->Id, 4002);
    }
    // One line per refused row, each with its own wording.
    EXPECT_EQ(logged("Wrong productID:  4x"), 1u);
    EXPECT_EQ(logged("no weapon row 9999"), 1u);
}

TEST_F(Shop, OutfitsAndAccessoriesFollowTheirSlots) {
    auto shop = open();
    shop->SetScrollH(ShopWnd::kWeapons);  // as the bottom menu does: the outfit page too
    shop->InitJewData();
    UIShopSkinGroup* outfits = shop->skinList();
    UIShopJeweGroup* accessories = shop->jeweList();
    ASSERT_TRUE(outfits && accessories);
    // Two cards of each kind are the minimum, since the steps below move the choice from one index
    // to another.
    ASSERT_GE(outfits->CardCount(), 2u);
    ASSERT_GE(accessories->CardCount(), 2u);
    EXPECT_TRUE(outfits->Card(0)->ShowsWorn());  // the default body outfit
    for (std::size_t i = 0; i < accessories->CardCount(); ++i)
        EXPECT_FALSE(accessories->Card(i)->ShowsWorn());
    outfits->Card(1)->OnClickEquip();
    // Slot 0 of the selected skins holds the body outfit and slot 1 the accessory, where 0 means
    // that none is worn.
    EXPECT_EQ(account().GetSelectedSkinId()[0], outfits->Card(1)->GetProductId());
    EXPECT_FALSE(outfits->Card(0)->ShowsWorn());
    // Both accessories share slot 1, so equipping the second has to take the first off.
    accessories->Card(0)->OnClickEquip();
    accessories->Card(1)->OnClickEquip();
    EXPECT_FALSE(accessories->Card(0)->ShowsWorn());
    EXPECT_TRUE(accessories->Card(1)->ShowsWorn());
    accessories->Card(1)->OnClickTakeOff();
    EXPECT_EQ(account().GetSelectedSkinId()[1], 0);
    EXPECT_FALSE(accessories->Card(1)->ShowsWorn());
    outfits->Card(1)->OnClickTakeOff();  // a body outfit stays on
    EXPECT_TRUE(outfits->Card(1)->ShowsWorn());
}

TEST_F(Shop, AVideoRewardPaysWithFlyersWhileOpenAndWithoutThemOnceClosed) {
    auto shop = open();
    shop->InitCurrencyData();
    // Known balances make the rewards readable: gems go from 5 to 25, a reward of 20, and coins
    // from 1 to 3, a reward of 2.
    account().SetGem(5);
    account().SetResCoin(1);
    const AdRewardSource gems = UIPromotionCard::RewardSource(kGemPromotion);
    GlobalFunc::OnAdDidCallback(AdType::FreeDiamonds, gems);
    EXPECT_EQ(account().Gem(), 25);  // at once, before the flyers land
    EXPECT_EQ(shop->lastFlyerStart(), shop->gemGroup()->PromotionRoot());
    shop->Close();
    frame();
    // Flyers left from the gem reward are cleared and the counter is zeroed, so the checks below
    // speak for the coin reward alone.
    ResourceTrackMoverManager::Instance().ClearAllTrackMover();
    refreshes = 0;
    GlobalFunc::OnAdDidCallback(AdType::FreeReviveCoin,
                                UIPromotionCard::RewardSource(kCoinPromotion));
    EXPECT_EQ(account().ResCoin(), 3);
    // With the window closed the new balance is still announced, exactly once.
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(ResourceTrackMoverManager::Instance().FlyersInFlight(), 0u);
}

}  // namespace
}  // namespace qv::game::test
