#pragma once
// The shop: four pages side by side (weapons, outfits, accessories, free gems
// and revive coins) under a tab strip. Nothing in it costs anything: every
// weapon and outfit is the player's from the start, so the shop equips, and
// its currency page pays gems and revive coins for watching a video.
//
// At home the bottom menu opens it outside the window registry and slides it
// on screen (it rests at local x = -width/2, like the library); over a run's
// results or revive window the currency bar opens it as a window of its own,
// with the back button instead of the menu. Each page is built once per
// window, when it or a neighbour page first becomes current.

#include <memory>
#include <string_view>
#include <vector>

#include "platform/scene/component_ref.h"
#include "ui/common/returnable.h"
#include "ui/lists/all_root_ui_view.h"
#include "ui/lists/infinite_scroll.h"
#include "ui/lists/ui_tab_menus.h"
#include "ui/window.h"

namespace qv {
class Object;
class Toggle;
struct Message;
}  // namespace qv

namespace qv::game {

class ShopData;
class UIShopSkinGroup;
class UIShopJeweGroup;
class UIDiamAndCoinGroup;
class UIEquItem;

class ShopWnd : public Window<ShopWnd>, public IReturnable {
  public:
    enum Tab { kWeapons = 0, kOutfits = 1, kAccessories = 2, kCurrency = 3, kTabCount = 4 };
    static constexpr int kWeaponRowHeight = 244;  // canvas units, every row of the weapon list
    // Bottom inset of the page strip while the bottom menu shows (the menu is
    // 192 units tall), and without it.
    static constexpr float kMenuInset = 200;
    // Left inset of the tab strip, and beside the back button.
    static constexpr float kTabInset = 24;
    static constexpr float kTabInsetBesideBack = 176;
    static constexpr int kWindowStyle = 22;  // ShowResources | Background | MainMenu

    // Tab 0 builds the weapon and outfit pages without touching the tabs;
    // another tab turns its toggle on (nothing past the last tab).
    void SetScrollH(int tab);
    // true: the bottom menu and the avatar show and the back button hides,
    // with room for the menu under the pages; false: the reverse.
    void showMainMenu(bool turn);

    void OnToggleChange(int index, Toggle& toggle);
    // "UpdataShop": "<previous id>/<new id>" re-renders the cards of both ids.
    void RefreshShop(const Message& message);
    // "UpdataAllSkinWeaponAndSong": every card again.
    void UpdateSkinAndWeaponData(const Message& message);
    void OnReturnClick() override;

    void InitWeaponData();
    void InitSkinData();
    void InitJewData();
    void InitCurrencyData();
    void OnFillEquipment(int index, Object& row);
    int OnHeightEquipment(int /*index*/) const { return kWeaponRowHeight; }
    // The flyers of a promotion reward (kind 0 gems, 1 revive coins) from
    // that group's card to the currency bar, which refreshes once they land.
    void PromotionRewardFlyers(int kind);

    // For the bottom menu and tests.
    UIShopSkinGroup* skinList() const { return skinGroup.get(); }
    UIShopJeweGroup* jeweList() const { return skinPartGroup.get(); }
    UIDiamAndCoinGroup* gemGroup() const { return diamondGroup.get(); }
    UIDiamAndCoinGroup* coinGroup() const { return resGroup.get(); }
    InfiniteScroll* weaponList() const { return equipScroller.get(); }
    UITabMenus* tabs() const { return tabMenu.get(); }
    // The cards of the weapon list's live rows.
    std::vector<UIEquItem*> weaponCards() const;
    Object* pageRoot(int tab) const;
    Object* lastFlyerStart() const;

  protected:
    bool OnOpen() override;
    bool OnClose() override;
    bool OnShow() override { return true; }
    bool OnHide() override { return true; }
    void OnActive() override;
    void OnDeactive() override;

  private:
    void refreshWeaponClip();
    Object* backToTopIcon() const;

    Ref<AllRootUIView> allRootView;
    ObjectId backToTop;
    ObjectId weaponRoot, skinRoot, jeweRoot, moneyRoot;
    std::shared_ptr<UIShopSkinGroup> skinGroup;
    std::shared_ptr<UIShopJeweGroup> skinPartGroup;
    std::shared_ptr<UIDiamAndCoinGroup> diamondGroup, resGroup;
    std::vector<const ShopData*> equipmentData;
    Ref<InfiniteScroll> equipScroller;
    bool isWeaponInit = false;
    ObjectId ts;
    bool isSkinInit = false, isJewInit = false, isMoneyInit = false;
    Ref<UITabMenus> tabMenu;
};

}  // namespace qv::game
