/*
 * Builds the counters and the avatar with their click handlers, and refreshes them from the
 * account. Each counter is a UIResourceItem kept in resources under its flag, with a getter that
 * reads the wallet when asked. Initialize has to come first, as later methods look the counters up
 * in that map. An UpdateResource message goes through OnUpdateResource to OnUpdate, which takes a
 * new mask if there is one, sets visibility from Style and refreshes the numbers. The rank
 * switches change visibility directly, so their effect lasts only until the next OnUpdate.
 */
#include "meta/currency/ui_resource_bar.h"
#include "meta/shop/shop_tab.h"

#include "core/game_log.h"
#include "core/messages.h"
#include "data/account.h"
#include "data/data_manager.h"
#include "level/hud/revive_wnd.h"
#include "meta/console/debug_console_wnd2.h"
#include "meta/profile/profile_wnd.h"
#include "meta/settlement/settlement_wnd.h"
#include "platform/base/message_dispatcher.h"
#include "platform/scene/object.h"
#include "services/analytic_helper.h"
#include "songlist/library/ui_main_menu.h"
#include "ui/event_trigger_listener.h"
#include "ui/open_window.h"
#include "ui/sound_manager.h"
#include "ui/ui_root.h"

namespace qv::game {
namespace {

const Account* account() {
    return DataManager::mAccount();
}

void playTabClick() {
    SoundManager::Instance().PlaySound("tabClick", 0, false);
}

struct ItemSpec {
    int flag;
    const char* root;
};
// Used to find a counter's icon by flag. The names must match those passed to makeItem in
// Initialize, or the icon lookup would miss the counter's root.
constexpr ItemSpec kItems[] = {
    {ResourceOption::Star, "StarRoot"},       {ResourceOption::Gem, "GemRoot"},
    {ResourceOption::ResCoin, "ResCoinRoot"}, {ResourceOption::Crown, "CrownRoot"},
    {ResourceOption::Cup, "CupRoot"},         {ResourceOption::headPhone, "headPhoneRoot"},
};

const char* rootName(int flag) {
    for (const ItemSpec& s : kItems)
        if (s.flag == flag) return s.root;
    return "";
}

}  // namespace

// Like the getters below, gives 0 while there is no account, so counters can be built and
// refreshed before one is loaded.
int UIResourceBar::star() {
    return account() ? account()->TotalStar() : 0;
}
int UIResourceBar::gem() {
    return account() ? account()->Gem() : 0;
}
int UIResourceBar::ResCoin() {
    return account() ? account()->ResCoin() : 0;
}
int UIResourceBar::Crown() {
    return account() ? account()->TotalCrown() : 0;
}
int UIResourceBar::Cup() {
    return account() ? account()->TotalCup() : 0;
}
int UIResourceBar::headPhone() {
    return account() ? account()->TotalheadPhone() : 0;
}

UIResourceBar* UIResourceBar::Current() {
    UIRoot* root = UIRoot::Instance();
    return root ? dynamic_cast<UIResourceBar*>(root->ResourceBar()) : nullptr;
}

// The message handler captures this, so a bar destroyed without OnClose must still unsubscribe.
// OnClose clears listening_, which keeps this from running twice, and without a game context the
// removal is skipped.
UIResourceBar::~UIResourceBar() {
    if (listening_ && GameContext::exists()) GlobalFunc::removeListeners(this);
}

bool UIResourceBar::Initialize() {
    UIItem::Initialize();
    makeItem(ResourceOption::Star, "StarRoot", &star, &UIResourceBar::OnAddStarClick);
    bindConsoleTaps("StarRoot");
    makeItem(ResourceOption::Gem, "GemRoot", &gem, &UIResourceBar::OnAddGemClick);
    makeItem(ResourceOption::ResCoin, "ResCoinRoot", &UIResourceBar::ResCoin,
             &UIResourceBar::OnAddResCoinClick);
    makeItem(ResourceOption::Crown, "CrownRoot", &UIResourceBar::Crown,
             &UIResourceBar::OnAddCrwonClick);
    // makeItem stores an item even when its root object is missing, so this lookup does not yield
    // a null pointer. Crowns, cups and headphones start hidden because the default mask, 2 | 4 | 8
    // = 14, lacks their flags 16, 32 and 64.
    resources[ResourceOption::Crown]->SetHide();
    bindConsoleTaps("CrownRoot");
    makeItem(ResourceOption::Cup, "CupRoot", &UIResourceBar::Cup, &UIResourceBar::OnAddCupClick);
    resources[ResourceOption::Cup]->SetHide();
    bindConsoleTaps("CupRoot");
    makeItem(ResourceOption::headPhone, "headPhoneRoot", &UIResourceBar::headPhone,
             &UIResourceBar::OnAddheadPhoneClick);
    resources[ResourceOption::headPhone]->SetHide();
    bindConsoleTaps("headPhoneRoot");

    // A template without the avatar is logged and the bar still works: mProfile stays empty, and
    // ShowProfile then only records the wish.
    Object* profile = Control("PlayerProfile");
    Object* head = profile ? Control("HeadImage", profile) : nullptr;
    if (profile) {
        playerIcon = profile->id();
        EventTriggerListener::Get(*profile).onPointerClick = [this](PointerEventData& e) {
            OnClickPlayerIcon(e);
        };
        mProfile = UIItem::MakeOn<UIProfile>(profile, profile->parent());
    } else {
        GameLog::Error("UIResourceBar: the template has no \"PlayerProfile\"");
    }
    if (head) {
        playerImage = head->id();
        head->setActive(true);
    }
    // Only sets the mask; the counters are matched to it at the next OnUpdate.
    Style = ResourceOption::Default;
    return true;
}

// The item's constructor already reads the getter, so the counter has its number before it enters
// the map. The click handler is attached afterwards, which works because the item looks at
// onAddClick only when clicked. The map owns the item, and a second call with the same flag would
// replace it.
void UIResourceBar::makeItem(int flag, std::string_view name, UIResourceItem::ValueGetter getter,
                             void (UIResourceBar::*add)(PointerEventData&)) {
    Object* root = Control(name);
    if (!root) GameLog::Error("UIResourceBar: the template has no \"{0}\"", name);
    auto item = std::make_unique<UIResourceItem>(root, flag, std::move(getter));
    item->onAddClick = [this, add](PointerEventData& e) { (this->*add)(e); };
    resources[flag] = std::move(item);
}

// The handler goes on the counter's root object, separate from the one the item puts on its
// "btnAdd" child. A missing root is skipped silently, since makeItem has already logged it.
void UIResourceBar::bindConsoleTaps(std::string_view name) {
    if (Object* root = Control(name))
        EventTriggerListener::Get(*root).onPointerClick = [this](PointerEventData& e) {
            OnConsoleClick(e);
        };
}

void UIResourceBar::AddMessageListener() {
    GlobalFunc::addListener(
        EMessageType::UpdateResource, kFilterUI, this,
        [this](const Message& m) { OnUpdateResource(m); }, ListenerTiming::Immediate);
    // Tells the destructor that a subscription is still to be removed.
    listening_ = true;
    OnUpdate();  // the wallet as it stands when the home scene starts listening
}

// A message carrying 48, that is 16 | 32, leaves only crowns and cups showing. A message without
// an int refreshes the numbers under the present mask.
void UIResourceBar::OnUpdateResource(const Message& message) {
    GameLog::Debug("OnUpdateResource Data");
    // Every assignment runs OnUpdate; data that is not an int keeps Style.
    if (const int* mask = message.get<int>())
        SetData(*mask);
    else
        ClearData();
}

bool UIResourceBar::OnUpdate() {
    // The pointer form of any_cast gives null for empty data or another type instead of throwing,
    // so Style then keeps its last value.
    if (const int* mask = std::any_cast<int>(&mData)) Style = *mask;
    for (auto& [flag, item] : resources) {
        // With Style 14, 14 & 8 is 8 and revive coins show, while 14 & 16 is 0 and crowns hide.
        // Hidden counters are updated as well, so their number is current when they are shown.
        item->SetVisible((Style & flag) != 0);
        item->Update();
    }
    // Console taps count only in an unbroken run between updates.
    consoleCount = 0;
    return true;
}

bool UIResourceBar::OnClose() {
    // Type, filter, owner and timing are the same as in AddMessageListener.
    GlobalFunc::removeListener(EMessageType::UpdateResource, kFilterUI, this,
                               ListenerTiming::Immediate);
    listening_ = false;
    return UIItem::OnClose();
}

void UIResourceBar::ShowProfile(bool show) {
    // Stored before the null test, so ProfileShown gives the last request even when there is no
    // avatar.
    profileShown_ = show;
    if (!mProfile) return;
    if (show)
        mProfile->Show();
    else
        mProfile->Hide();
}

// Touches only stars, crowns and cups; gems, revive coins and headphones stay as they are. Style
// is left unchanged, so the next OnUpdate sets these three from the mask again.
void UIResourceBar::showOnly(int flag) {
    for (int f : {ResourceOption::Star, ResourceOption::Crown, ResourceOption::Cup})
        if (UIResourceItem* item = Item(f)) item->SetVisible(f == flag);
}

void UIResourceBar::SetNormalModel() {
    showOnly(ResourceOption::Star);
}
void UIResourceBar::SetHardModel() {
    showOnly(ResourceOption::Crown);
}
void UIResourceBar::SetEndlessModel() {
    showOnly(ResourceOption::Cup);
}

UIResourceItem* UIResourceBar::Item(int flag) const {
    // find rather than operator[], which would add an empty entry for an unknown flag and which a
    // const method cannot call.
    auto it = resources.find(flag);
    return it == resources.end() ? nullptr : it->second.get();
}

// Looks for "icon" beneath the counter's own root, as the name alone would not tell the counters
// apart. A missing root or icon gives an empty id, which the flyer manager takes as nowhere to
// land.
ObjectId UIResourceBar::iconOf(int flag) const {
    Object* root = Control(rootName(flag));
    Object* icon = root ? Control("icon", root) : nullptr;
    return icon ? icon->id() : ObjectId{};
}

ObjectId UIResourceBar::GetStarTF() const {
    return iconOf(ResourceOption::Star);
}
ObjectId UIResourceBar::GetDiamondTF() const {
    return iconOf(ResourceOption::Gem);
}
ObjectId UIResourceBar::GetReviveTF() const {
    return iconOf(ResourceOption::ResCoin);
}

// The subscription is shared by all counters, so the callback receives the item that changed and
// can tell it by its Style.
void UIResourceBar::AddValueChangeListener(const void* owner,
                                           std::function<void(UIResourceItem*)> fn) {
    UIResourceItem::AddValueChangeListener(owner, std::move(fn));
}

void UIResourceBar::RemoveValueChangeListener(const void* owner) {
    UIResourceItem::RemoveValueChangeListener(owner);
}

// Stars, crowns, cups and headphones are earned in levels, never bought.
void UIResourceBar::OnAddStarClick(PointerEventData&) {}
void UIResourceBar::OnAddCrwonClick(PointerEventData&) {}
void UIResourceBar::OnAddCupClick(PointerEventData&) {}
void UIResourceBar::OnAddheadPhoneClick(PointerEventData&) {}

// Both buttons open the same shop tab; only the log line and the analytics event tell them apart.
void UIResourceBar::OnAddGemClick(PointerEventData&) {
    openShopCurrencyTab("OnAddGemClick  ", "btn_topdiamond");
}

void UIResourceBar::OnAddResCoinClick(PointerEventData&) {
    openShopCurrencyTab("OnAddResCoinClick  ", "btn_toprevivecoin");
}

void UIResourceBar::openShopCurrencyTab(std::string_view logLine, std::string_view event) {
    playTabClick();
    GameLog::Debug(logLine);
    AnalyticHelper::FireEvent(event);
    ShopTab::OpenCurrencyTab();
}

void UIResourceBar::OnClickPlayerIcon(PointerEventData&) {
    playTabClick();
    GameLog::Debug("open profile");
    AnalyticHelper::FireEvent("btn_profile");
    GlobalFunc::OpenWnd<ProfileWnd>();
}

// One count is shared by the star, crown, cup and headphone roots, so taps on different counters
// add up. Taps one to seven return early; the eighth resets the count and opens the console, so
// opening it again takes eight more.
void UIResourceBar::OnConsoleClick(PointerEventData&) {
    ++consoleCount;
    if (consoleCount < kConsoleTaps) return;
    consoleCount = 0;
    GlobalFunc::OpenWnd<DebugConsoleWnd2>();
}

}  // namespace qv::game
