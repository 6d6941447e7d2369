/*
 * Runs the shop's four tabbed pages: weapons, outfits, accessories and currency. OnOpen finds the
 * controls, subscribes to shop messages and hands the pages their initializers. Each initializer
 * has its own flag, so a page is built once however many paths ask for it. Weapons sit in a
 * scrolling list filled row by row from equipmentData; the other pages use item groups that stay
 * null until built. Messages refresh whatever exists by then, and OnClose removes the listeners
 * before closing groups and cards.
 */
#include "meta/shop/shop_wnd.h"
#include "meta/shop/shop_labels.h"

#include <array>
#include <string>

#include "core/game_log.h"
#include "core/messages.h"
#include "data/shop_data.h"
#include "level/hud/revive_wnd.h"
#include "meta/currency/resource_track_mover_manager.h"
#include "meta/currency/ui_resource_bar.h"
#include "meta/settlement/settlement_wnd.h"
#include "meta/shop/ui_diam_and_coin_group.h"
#include "meta/shop/ui_equ_item.h"
#include "meta/shop/ui_shop_outfit_list.h"
#include "platform/base/number_format.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/toggle.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/world.h"
#include "services/analytic_helper.h"
#include "services/season_period.h"
#include "songlist/library/ui_main_menu.h"
#include "ui/common/ui_common_return.h"
#include "ui/lists/all_root_ui_view.h"
#include "ui/lists/infinite_scroll.h"
#include "ui/lists/page_ui_scroll_rect.h"
#include "ui/lists/scroll_view_model_and_effect_clip.h"
#include "ui/lists/ui_tab_menus.h"
#include "ui/ui_control.h"
#include "ui/ui_root.h"

namespace qv::game {
namespace {

// Indexed by tab number, in the same order as the roots in pageRoot and the initializers in
// OnOpen: weapons, outfits, accessories, currency. A new or moved tab has to change in all three
// places.
constexpr std::array<const char*, ShopWnd::kTabCount> kTabEvents{
    "btn_shop_weapon_TAB", "btn_shop_skin_TAB", "btn_shop_Accessories_TAB", "btn_shop_money_TAB"};

// The object that a page's list goes under: its scroll content, or the page
// root itself when it has none.
Object* contentOf(Object* root) {
    // Passes null through, so a page without a root yields no parent object.
    if (!root) return nullptr;
    Object* content = root->find("Viewport/Content");
    return content ? content : root;
}

}  // namespace

Object* ShopWnd::pageRoot(int tab) const {
    Object* window = WndObject();
    if (!window) return nullptr;
    const std::array<ObjectId, kTabCount> roots{weaponRoot, skinRoot, jeweRoot, moneyRoot};
    // Tab numbers come from outside, so the range is checked before the array is indexed; a bad
    // tab gives null like a missing window.
    if (tab < 0 || tab >= kTabCount) return nullptr;
    return window->world().get(roots[static_cast<std::size_t>(tab)]);
}

// Null until PromotionRewardFlyers has found a start object, as only that method sets ts.
Object* ShopWnd::lastFlyerStart() const {
    return WndObject() ? WndObject()->world().get(ts) : nullptr;
}

Object* ShopWnd::backToTopIcon() const {
    return WndObject() ? WndObject()->world().get(backToTop) : nullptr;
}

// ---- opening and closing ----

bool ShopWnd::OnOpen() {
    mWindowStyle = mWindowStyle + kWindowStyle;
    if (Object* strip = Control("AllRoot")) allRootView = strip->getComponent<AllRootUIView>();
    if (UIRoot* root = UIRoot::Instance())
        // The library makes it only while the seasonal event runs.
        backToTop = idOf(FindControl(&root->object(), "UIBackToTop"));
    // Both listeners are removed in OnClose with the same type, key and timing; a change here must
    // be repeated there.
    GlobalFunc::addListener<&ShopWnd::RefreshShop>(EMessageType::UpdataShop, "", this,
                                                   ListenerTiming::Immediate);
    GlobalFunc::addListener<&ShopWnd::UpdateSkinAndWeaponData>(
        EMessageType::UpdataAllSkinWeaponAndSong, "", this, ListenerTiming::Immediate);
    if (Object* list = Control("WeaponScroll"))
        equipScroller = list->getComponent<InfiniteScroll>();
    if (Object* strip = Control("UIShopTabMenus")) tabMenu = strip->getComponent<UITabMenus>();
    weaponRoot = idOf(Control("weapon"));
    skinRoot = idOf(Control("skin"));
    jeweRoot = idOf(Control("jewe"));
    moneyRoot = idOf(Control("money"));
    if (UITabMenus* tabs = tabMenu.get()) {
        tabs->Initialize();
        tabs->addToggleChange([this](int index, Toggle& toggle) { OnToggleChange(index, toggle); });
        if (AllRootUIView* strip = allRootView.get()) strip->SetDelegate(tabs);
    }
    // The home screen keeps the shop open as a page, outside the window
    // registry that a scene start empties: it closes itself on a new scene.
    WndObject()->world().service<SceneManager>().onSceneLoaded(
        lifetime(), [this](const Scene&, SceneLoadMode mode) {
            // Only a scene that replaces the others closes the shop; one loaded on top leaves it
            // open.
            if (mode == SceneLoadMode::Single) Close();
        });
    // The weapon page is filled right away. When the strip's first page later runs the same
    // initializer, isWeaponInit makes it return at once.
    InitWeaponData();
    AnalyticHelper::FireEvent("show_shop");
    if (AllRootUIView* strip = allRootView.get()) {
        const std::array<std::function<void()>, kTabCount> inits{
            [this] { InitWeaponData(); }, [this] { InitSkinData(); }, [this] { InitJewData(); },
            [this] { InitCurrencyData(); }};
        // Stops at the shorter of the two lists, so a strip with fewer or more pages than
        // initializers is no error; extra pages simply get none.
        for (std::size_t i = 0; i < strip->Pages.size() && i < inits.size(); ++i)
            if (PageUIScrollRect* page = strip->Pages[i].get()) page->addPageInitData(inits[i]);
    }
    return WindowBase::OnOpen();
}

bool ShopWnd::OnClose() {
    // The listeners go first, so no shop message can refresh groups or cards that are already
    // closing.
    GlobalFunc::removeListener<&ShopWnd::UpdateSkinAndWeaponData>(
        EMessageType::UpdataAllSkinWeaponAndSong, "", this, ListenerTiming::Immediate);
    GlobalFunc::removeListener<&ShopWnd::RefreshShop>(EMessageType::UpdataShop, "", this,
                                                      ListenerTiming::Immediate);
    // A group is null when its page was never built or had no rows, hence the checks.
    if (skinGroup) skinGroup->Close();
    if (skinPartGroup) skinPartGroup->Close();
    for (UIEquItem* card : weaponCards()) card->Close();
    if (diamondGroup) diamondGroup->Close();
    if (resGroup) resGroup->Close();
    return WindowBase::OnClose();
}

void ShopWnd::OnActive() {
    WindowBase::OnActive();
    if (Object* window = WndObject()) window->setActive(true);
    // Besides the season, this looks at the revive and results windows, because
    // ShopTab::OpenCurrencyTab opens the shop over them, where the icon must stay hidden.
    if (Object* icon = backToTopIcon())
        icon->setActive(GlobalFunc::DuringChristmas() && !ReviveWnd::Exist() &&
                        !SettlementWnd::Exist());
    // Has to follow setActive above, since the refresh does nothing while the weapon page is
    // inactive in the hierarchy.
    refreshWeaponClip();
}

void ShopWnd::OnDeactive() {
    WindowBase::OnDeactive();
    if (Object* icon = backToTopIcon()) icon->setActive(false);
}

void ShopWnd::OnReturnClick() {
    if (skinGroup) skinGroup->Close();
    Close();
    AnalyticHelper::FireEvent("btn_shop_back");
}

// ---- tabs ----

void ShopWnd::SetScrollH(int tab) {
    // The weapon tab is a special case: it builds the first two pages and leaves the toggles
    // alone. Any other tab only switches its toggle on, and an index without a toggle is ignored.
    if (tab == kWeapons) {
        InitWeaponData();
        InitSkinData();
        return;
    }
    if (UITabMenus* tabs = tabMenu.get())
        if (Toggle* toggle = tabs->GetToggle(tab)) toggle->setIsOn(true);
}

void ShopWnd::OnToggleChange(int index, Toggle& /*toggle*/) {
    if (index < 0 || index >= kTabCount) {
        GameLog::Error("wrong tabTypeIndex:  {0}", index);
    } else {
        if (Object* root = pageRoot(index)) root->setActive(true);
        AnalyticHelper::FireEvent(kTabEvents[static_cast<std::size_t>(index)]);
    }
    // Runs for every tab, even a rejected index, and relies on refreshWeaponClip to return early
    // when the weapon page is not showing.
    refreshWeaponClip();
}

// With turn true the menu and profile show and the back button hides; with false it is the other
// way round. The style and the insets below are switched along with them.
void ShopWnd::showMainMenu(bool turn) {
    if (UIRoot* root = UIRoot::Instance()) {
        if (MainMenuItem* menu = root->MainMenu()) menu->SetActive(turn);
        if (CurrencyBarItem* bar = root->ResourceBar()) bar->ShowProfile(turn);
        if (UICommonReturn* back = root->CommonReturn()) back->SetActive(!turn);
    }
    // The style decides what the window system shows whenever the shop
    // becomes the active window again.
    mWindowStyle = turn ? mWindowStyle + WindowStyle::MainMenu - WindowStyle::Return
                        : mWindowStyle - WindowStyle::MainMenu + WindowStyle::Return;
    if (AllRootUIView* strip = allRootView.get()) {
        RectTransform& rt = RectTransform::of(strip->object());
        // Raises the strip's lower edge to leave room for the menu, or returns it to 0 when the
        // menu is hidden.
        rt.setOffsetMin({0, turn ? kMenuInset : 0});
    }
    // The back button stands where the tab strip begins: the strip gives way.
    if (UITabMenus* tabs = tabMenu.get()) {
        RectTransform& rt = RectTransform::of(tabs->object());
        // Only the left inset changes; the y value is read back so that the vertical layout stays
        // as it was.
        rt.setOffsetMin({turn ? kTabInset : kTabInsetBesideBack, rt.offsetMin().y});
    }
}

void ShopWnd::refreshWeaponClip() {
    // Called after anything that may change the visible weapon rows: a fill, a tab change,
    // activation or a data update. An inactive page is skipped, and OnActive or OnToggleChange
    // catches up later.
    Object* root = pageRoot(kWeapons);
    if (!root || !root->activeInHierarchy()) return;
    if (auto* clip = root->getComponentInChildren<ScrollViewModelAndEffectClip>(true))
        clip->GetArea(true);
}

// ---- refreshes ----

std::vector<UIEquItem*> ShopWnd::weaponCards() const {
    // Collects the cards from the list's row objects, not from equipmentData, so a shop row
    // without a view is not covered; it gets its data through OnFillEquipment.
    std::vector<UIEquItem*> cards;
    if (InfiniteScroll* list = equipScroller.get())
        for (Object* view : list->Views())
            if (auto* card = view ? view->getComponent<UIEquItem>() : nullptr)
                cards.push_back(card);
    return cards;
}

void ShopWnd::RefreshShop(const Message& message) {
    const std::string* text = message.get<std::string>();
    if (!text) return;
    // The text holds two product ids parted by a slash, and anything after a second slash is
    // ignored. For "12/15/3" the first slash is at 2, so previous is 12; rest is "15/3", cut at
    // its slash to give next = 15. Without a second slash the whole rest is parsed. A text with no
    // slash, or with a part that is not a number, changes nothing.
    const std::size_t slash = text->find('/');
    if (slash == std::string::npos) return;
    const std::string_view all(*text);
    const std::optional<int> previous = parseInt(all.substr(0, slash));
    const std::string_view rest = all.substr(slash + 1);
    const std::optional<int> next = parseInt(rest.substr(0, rest.find('/')));
    if (!previous || !next) return;
    if (skinGroup) skinGroup->Refresh(*previous);
    if (skinPartGroup) skinPartGroup->Refresh(*previous);
    // Both ids matter here: a card is reset when it holds either the previous or the next product.
    // Cards without a shop row are skipped.
    for (UIEquItem* card : weaponCards())
        if (const ShopData* row = card->shopRow();
            row && (card->GetProductId() == *previous || card->GetProductId() == *next))
            card->ResetData(*row);
}

void ShopWnd::UpdateSkinAndWeaponData(const Message& /*message*/) {
    // Weapon cards are redrawn from the rows they already hold, while the two groups below receive
    // freshly queried rows.
    if (isWeaponInit)
        for (UIEquItem* card : weaponCards())
            if (const ShopData* row = card->shopRow()) card->ResetData(*row);
    if (skinGroup) skinGroup->UpdateData(shopDataManager::Instance().GetSkinByPart(0));
    if (skinPartGroup) skinPartGroup->UpdateData(shopDataManager::Instance().GetSkinByPart(1));
    refreshWeaponClip();
}

// ---- pages ----

void ShopWnd::InitWeaponData() {
    if (isWeaponInit) return;
    InfiniteScroll* list = equipScroller.get();
    // Returns without setting the flag, so a later call can still build the page once the list is
    // there.
    if (!list) return;
    list->OnFill = [this](int index, Object& row) { OnFillEquipment(index, row); };
    list->OnHeight = [this](int index) { return OnHeightEquipment(index); };
    // Must be stored before list->InitData, because OnFillEquipment checks its index against this
    // vector and reads the row from it.
    equipmentData = shopDataManager::Instance().GetShopDataByType(ShopDataType::equipment);
    list->InitData(static_cast<int>(equipmentData.size()));
    refreshWeaponClip();
    isWeaponInit = true;
}

void ShopWnd::OnFillEquipment(int index, Object& row) {
    auto* card = row.getComponent<UIEquItem>();
    if (!card || index < 0 || index >= static_cast<int>(equipmentData.size())) return;
    const ShopData* data = equipmentData[static_cast<std::size_t>(index)];
    // Compares row pointers, so a refill with the same row costs nothing. It also means that
    // changed content behind the same pointer does not show through here; the message handlers
    // call ResetData for that.
    if (const auto* held = card->DataAs<const ShopData*>(); held && *held == data) return;
    card->SetData(data);
    refreshWeaponClip();
}

void ShopWnd::InitSkinData() {
    if (isSkinInit) return;
    // Set before the rows are checked, so an empty result is not queried again and skinGroup stays
    // null, which the refresh and close code allows for.
    isSkinInit = true;
    ShopRows rows = shopDataManager::Instance().GetSkinByPart(0);
    if (rows.empty()) return;
    skinGroup = UIItem::Make<UIShopSkinGroup>(contentOf(pageRoot(kOutfits)));
    skinGroup->SetTitle("skin");
    skinGroup->SetData(std::move(rows));
}

void ShopWnd::InitJewData() {
    if (isJewInit) return;
    isJewInit = true;
    // Accessories are part 1 of the same skin table whose part 0 fills the outfit page;
    // UpdateSkinAndWeaponData uses the same numbers.
    ShopRows rows = shopDataManager::Instance().GetSkinByPart(1);
    if (rows.empty()) return;
    skinPartGroup = UIItem::Make<UIShopJeweGroup>(contentOf(pageRoot(kAccessories)));
    skinPartGroup->SetTitle("skin");
    skinPartGroup->SetData(std::move(rows));
}

void ShopWnd::InitCurrencyData() {
    if (isMoneyInit) return;
    isMoneyInit = true;
    // Both currency groups go under this one content object, the gems made first and the revive
    // coins second.
    Object* content = contentOf(pageRoot(kCurrency));
    diamondGroup = UIItem::Make<UIDiamAndCoinGroup>(content);
    diamondGroup->SetShopType(ShopDataType::diamond);
    diamondGroup->SetData(ShopDataType::diamond);
    resGroup = UIItem::Make<UIDiamAndCoinGroup>(content);
    resGroup->SetShopType(ShopDataType::revecoin);
    resGroup->SetData(ShopDataType::revecoin);
}

void ShopWnd::PromotionRewardFlyers(int kind) {
    // Kind 0 flies from the gem group, any other value from the revive coin group. Either may
    // still be null here, because InitCurrencyData builds them.
    UIDiamAndCoinGroup* group = kind == 0 ? diamondGroup.get() : resGroup.get();
    Object* start = group ? group->PromotionRoot() : nullptr;
    if (!start) {
        // The currency page was never built: nothing to fly from.
        GlobalFunc::SendMessage(nullptr, kFilterUI, EMessageType::UpdateResource);
        return;
    }
    // Remembered as an id for lastFlyerStart, which looks the object up anew on each call.
    ts = start->id();
    // The resource update is sent from the callback here and directly in the branch above, so the
    // message goes out in both cases. The callback captures nothing and so does not depend on the
    // shop still being open.
    ResourceTrackMoverManager::Instance().CreateDiamondOrReviveCoinTrackMover(
        kind, ResourceTrackMoverManager::kBurstSize, start->transform().position(),
        [] { GlobalFunc::SendMessage(nullptr, kFilterUI, EMessageType::UpdateResource); },
        ResourceTrackMoverManager::kStartAngle);
}

}  // namespace qv::game
