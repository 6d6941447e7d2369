/*
 * Shows one reward, pays it on the claim tap and then offers a follow-up. SetIconData picks two
 * lists of actions by the reward's kind: the click list runs on the claim, the quick list on the
 * second button or, for gems and coins, after the flyers. Whether the card is claimed is read from
 * which of its parts are showing, not from a flag, so the order in which parts are switched
 * matters. Timers run on the UI root and hold the card weakly.
 */
#include "meta/shop/ui_reward_icon.h"

#include "core/messages.h"
#include "core/util.h"
#include "data/account.h"
#include "data/data_manager.h"
#include "data/song_data_manager.h"
#include "data/song_rules.h"
#include "data/weapon_data.h"
#include "meta/currency/resource_track_mover_manager.h"
#include "meta/shop/original_reward_wnd.h"
#include "meta/shop/shop_labels.h"
#include "platform/scene/routine.h"
#include "platform/scene/world.h"
#include "services/analytic_helper.h"
#include "songlist/icon/ui_base_icon.h"
#include "ui/event_trigger_listener.h"
#include "ui/ui_root.h"

namespace qv::game {
namespace {

bool shown(Object* o) {
    return o && o->activeSelf();
}

// The action is taken by value so that it lives in the coroutine's frame through the wait; a
// reference could dangle by then.
Routine waitThen(float seconds, std::function<void()> action) {
    co_await waitSeconds(seconds);
    if (action) action();
}

}  // namespace

Object* UIRewardIcon::Part(const char* name) const {
    return Control(name);
}

bool UIRewardIcon::Initialize() {
    mBackground = idOf(Control("Background"));
    mIconPos = idOf(Control("IconPos"));
    if (Object* o = Control("Title")) mTitle = o->getComponent<Text>();
    if (Object* o = Control("Info")) mInfo = o->getComponent<Text>();
    if (Object* o = Control("QuickEventTxt")) mQuickEventTxt = o->getComponent<Text>();
    mQuickEventBtn = idOf(Control("QuickEventBtn"));
    mGetFlag = idOf(Control("GetFlag"));
    mSelectBg = idOf(Control("SelectBg"));
    mDisableMask = idOf(Control("DisableMask"));
    mEquipped = idOf(Control("Equipped"));
    mGetBtn = idOf(Control("GetBtn"));
    Object* iconPos = SelfObject()->world().get(mIconPos);
    // The icon is made once, even if Initialize runs again. Its object id is kept beside the raw
    // pointer so that SetIconData can check that the object still exists before it uses the
    // pointer.
    if (iconPos && !mUIBaseIcon) {
        mUIBaseIcon = UIMonoItem::Create<UIBaseIcon>(iconPos, "UIBaseIcon");
        if (mUIBaseIcon) mUIBaseIconObject = mUIBaseIcon->object().id();
    }
    if (Object* b = Control("QuickEventBtn"))
        EventTriggerListener::Get(*b).onPointerClick = [this](PointerEventData&) {
            OnQuickEventBtn();
        };
    if (Object* b = Control("GetBtn"))
        EventTriggerListener::Get(*b).onPointerClick = [this](PointerEventData&) { OnClickIcon(); };
    return UIItem::Initialize();
}

// For the four known kinds this replaces the click list, so actions passed to SetClickIconHandler
// earlier are lost: call this first and add to it afterwards.
void UIRewardIcon::SetIconData(const RewardIconData& data, Action extra) {
    mRewardIconData = data;
    setLocalizedLabel(mTitle.get(), data.mName);
    setLocalizedLabel(mInfo.get(), data.mInfo);
    if (mUIBaseIcon && SelfObject()->world().get(mUIBaseIconObject))
        mUIBaseIcon->SetIconData(data, kIconWidth, false);
    const int id = data.mId;
    const auto label = [this](const char* key) { setLocalizedLabel(mQuickEventTxt.get(), key); };
    switch (data.mIconType) {
        case RewardIconType::Diamond:
            mClickIconHandler = {[this] { payGems(); }};
            label("Receive");
            break;
        case RewardIconType::ReviveCoin:
            mClickIconHandler = {[this] { payCoins(); }};
            label("Receive");
            break;
        case RewardIconType::Weapon:
            // The lambdas keep a copy of the id, so they do not depend on the stored reward data.
            mClickIconHandler = {[id] {
                if (const WeaponData* w = WeaponDataManager::Instance().GetItem(id))
                    w->SetIsUnlock(true);
            }};
            mQuickEventHandler = {[this, id] {
                if (Account* account = DataManager::mAccount()) account->SetSelectedWeaponId(id);
                // The Equipped mark takes over from the button, so Claimed() stays true after the
                // weapon is put on.
                setActiveIf(Part("QuickEventBtn"), false);
                setActiveIf(Part("Equipped"), true);
                AnalyticHelper::FireEvent("btn_originalreward_equip", {{"type", "weapon"}});
            }};
            label("Equip");
            break;
        case RewardIconType::Song:
            mClickIconHandler = {[id] {
                if (const SongData* s = SongDataManager::Instance().GetItem(id)) {
                    s->SetIsUnLock(true);
                    // The song lists draw its cards again.
                    GlobalFunc::SendMessage(nullptr, kNoFilter, EMessageType::UnlockSongUI,
                                            s->Name);
                }
            }};
            mQuickEventHandler = {[id] {
                if (OriginalRewardWnd::Exist()) OriginalRewardWnd::Instance()->SetCloseEvent({});
                AnalyticHelper::SongEvent(Event_Type::btn_originalreward_play, id);
                AnalyticHelper::SongEvent(Event_Type::PLAY, id,
                                          {{"type", "btn_originalreward_play"}});
                Util::QuickPlay(id);
            }};
            label("Play");
            break;
        default:
            label("Receive");
            break;
    }
    // The caller's action goes last, so it runs after the reward has been paid or unlocked.
    if (extra) mClickIconHandler.push_back(std::move(extra));
}

void UIRewardIcon::SetClickIconHandler(Action action) {
    mClickIconHandler.push_back(std::move(action));
}

void UIRewardIcon::SetQuickEventHandler(Action action) {
    mQuickEventHandler.push_back(std::move(action));
}

// A claim leaves GetFlag showing for gems and coins, and QuickEventBtn for a weapon or a song;
// equipping swaps the latter for Equipped. All three must be hidden on a fresh card, or its first
// tap is ignored.
bool UIRewardIcon::Claimed() const {
    return shown(Part("GetFlag")) || shown(Part("Equipped")) || shown(Part("QuickEventBtn"));
}

void UIRewardIcon::OnClickIcon() {
    if (Claimed()) return;
    setActiveIf(Part("GetBtn"), false);
    // With no actions the claim button is gone, but the card does not count as claimed.
    if (mClickIconHandler.empty()) return;
    if (Object* bg = Part("SelectBg"))
        if (auto* image = bg->getComponent<Image>()) image->setEnabled(true);
    setActiveIf(Part("QuickEventBtn"), true);
    // Gems and coins have nothing to equip or play: they end with the flag showing and the quick
    // button hidden again.
    if (mRewardIconData && (mRewardIconData->mIconType == RewardIconType::Diamond ||
                            mRewardIconData->mIconType == RewardIconType::ReviveCoin)) {
        setActiveIf(Part("GetFlag"), true);
        setActiveIf(Part("QuickEventBtn"), false);
    }
    if (Text* title = mTitle.get()) title->color = kClaimedTitle;
    // The parts are switched before the actions run, so a second click raised by an action finds
    // the card claimed. The loop walks a copy because an action may change the list, which would
    // invalidate the iterators.
    auto actions = mClickIconHandler;
    for (auto& action : actions)
        if (action) action();
}

void UIRewardIcon::OnQuickEventBtn() {
    runQuickEvents();
}

// Runs from the quick button, and for gems and coins from the timer that flyFrom starts. It walks
// a copy for the same reason as OnClickIcon.
void UIRewardIcon::runQuickEvents() {
    auto actions = mQuickEventHandler;
    for (auto& action : actions)
        if (action) action();
}

void UIRewardIcon::DisableIcon() {
    setActiveIf(Part("DisableMask"), true);
    setActiveIf(Part("GetBtn"), false);
}

void UIRewardIcon::AbleIcon() {
    setActiveIf(Part("DisableMask"), false);
}

void UIRewardIcon::HideClaim() {
    setActiveIf(Part("GetBtn"), false);
}

void UIRewardIcon::DelayFunc(float seconds, Action action) {
    // The routine belongs to the UI root, so the wait goes on after the card has closed. Without a
    // root the action is dropped.
    if (UIRoot* root = UIRoot::Instance())
        startRoutine(*root, waitThen(seconds, std::move(action)));
}

void UIRewardIcon::payGems() {
    Account* account = DataManager::mAccount();
    if (!account || !mRewardIconData) return;
    // The wallet is changed first: a balance of 30 and a reward of 20 give 50 before the bar is
    // told to refresh. If flyFrom then finds no icon position, the payment stands, but the quick
    // actions do not run.
    account->SetGem(account->Gem() + mRewardIconData->mNum);
    GlobalFunc::SendMessage(nullptr, kFilterUI, EMessageType::UpdateResource);
    flyFrom(ResourceTrackMoverManager::kGem);
}

void UIRewardIcon::payCoins() {
    Account* account = DataManager::mAccount();
    if (!account || !mRewardIconData) return;
    account->SetResCoin(account->ResCoin() + mRewardIconData->mNum);
    GlobalFunc::SendMessage(nullptr, kFilterUI, EMessageType::UpdateResource);
    flyFrom(ResourceTrackMoverManager::kReviveCoin);
}

void UIRewardIcon::flyFrom(int flyerType) {
    Object* from = SelfObject()->world().get(mIconPos);
    if (!from) return;
    // The follow-up runs a second after the burst even when the card is gone.
    std::weak_ptr<UIItem> weak = shared_from_this();
    ResourceTrackMoverManager::Instance().CreateDiamondOrReviveCoinTrackMover(
        flyerType, ResourceTrackMoverManager::kBurstSize, from->transform().position(), [weak] {
            // Both callbacks hold a weak pointer, so waiting does not keep the card alive. If the
            // card is gone when the second is up, lock() gives null and the quick actions are
            // skipped.
            DelayFunc(1, [weak] {
                if (auto self = std::static_pointer_cast<UIRewardIcon>(weak.lock()))
                    self->runQuickEvents();
            });
        });
}

}  // namespace qv::game
