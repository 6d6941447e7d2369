/*
 * Turns reward table rows into three cards and manages the choice between them. ShowWnd opens the
 * window, makes the cards and then calls InitData, which fills each card from its row and gives it
 * a handler that disables the others once it is picked. A finished rewarded video arrives in
 * OnAdRewarded, which clicks the cards on the player's behalf. Closing sets the reward flag in
 * DataManager and then runs the close action, if one was set.
 */
#include "meta/shop/original_reward_wnd.h"

#include <string>

#include "core/game_log.h"
#include "data/data_manager.h"
#include "data/reward_data.h"
#include "data/song_data_manager.h"
#include "data/weapon_data.h"
#include "meta/shop/shop_labels.h"
#include "meta/shop/ui_reward_icon.h"
#include "platform/base/preferences.h"
#include "resources/const.h"
#include "services/ads_manager.h"
#include "services/analytic_helper.h"
#include "services/reward_ads.h"
#include "ui/dialogs/hint_box_wnd.h"
#include "ui/event_trigger_listener.h"
#include "ui/sound.h"

namespace qv::game {
namespace {

// The icon data of a reward row; none (logged) for a row that names no
// known kind, song or weapon.
std::optional<RewardIconData> iconDataOf(const RewardData& row) {
    // A song or weapon whose id finds no entry breaks out of the switch and ends in the same error
    // log as an unknown kind. Songs and weapons count as one piece, while coins and gems take the
    // row's Amount.
    switch (row.Reward) {
        case RewardData::kSong:
            if (const SongData* song = SongDataManager::Instance().GetItem(row.RewardID))
                return RewardIconData(RewardIconType::Song, song, 1, 1);
            break;
        case RewardData::kWeapon:
            if (const WeaponData* weapon = WeaponDataManager::Instance().GetItem(row.RewardID))
                return RewardIconData(RewardIconType::Weapon, weapon, 1, 1);
            break;
        case RewardData::kReviveCoins:
            return RewardIconData(RewardIconType::ReviveCoin, nullptr, row.Amount, 1);
        case RewardData::kGems:
            return RewardIconData(RewardIconType::Diamond, nullptr, row.Amount, 1);
        default:
            break;
    }
    GameLog::Error("OriginalRewardWnd: reward row {0} (kind {1}, id {2}) shows nothing", row.ID,
                   row.Reward, row.RewardID);
    return std::nullopt;
}

std::string pickType(RewardIconType type, bool welldone) {
    switch (type) {
        case RewardIconType::Diamond:
            return "diamond";
        case RewardIconType::ReviveCoin:
            return "2coin";
        case RewardIconType::Weapon:
            return welldone ? "weapon_welldone" : "weapon_newbies";
        case RewardIconType::Song:
            return welldone ? "song_welldone" : "song_newbies";
        default:
            return "";
    }
}

}  // namespace

void OriginalRewardWnd::ShowWnd(int isWelldone) {
    auto wnd = Instance();
    wnd->Open();
    // Opening can leave no window behind, and the cards are built on its controls, so nothing is
    // made in that case.
    if (!Exist()) return;
    for (int i = 0; i < kCards; ++i) {
        auto& card = wnd->uIRewardIcons[static_cast<std::size_t>(i)];
        // A slot that already holds a card keeps it, so showing the same instance again only
        // refills it in InitData.
        if (!card)
            card = UIItem::Make<UIRewardIcon>(wnd->Control("RewardIcon" + std::to_string(i)));
    }
    wnd->InitData(isWelldone);
}

// Null for an index outside 0 to 2 and also for a slot whose card has not been made, so callers
// check the result.
UIRewardIcon* OriginalRewardWnd::Card(int i) const {
    return i >= 0 && i < kCards ? uIRewardIcons[static_cast<std::size_t>(i)].get() : nullptr;
}

bool OriginalRewardWnd::OnOpen() {
    GlobalFunc::PlaySound(std::string(Const::Sound_LevelUp));
    mWindowStyle = mWindowStyle + WindowStyle::Background;
    titleTxt = idOf(Control("Title"));
    closeBtn = idOf(Control("CloseBtn"));
    BtnGetAll = idOf(Control("BtnAdGetAll"));
    if (Object* all = Control("BtnAdGetAll")) {
        if (Object* label = Control("GetText", all))
            setLocalizedLabel(label->getComponent<Text>(), "get_all");
        EventTriggerListener::Get(*all).onPointerClick = [this](PointerEventData&) {
            OnClickGetAll();
        };
    }
    if (Object* close = Control("CloseBtn"))
        EventTriggerListener::Get(*close).onPointerClick = [this](PointerEventData&) { Close(); };
    if (DataManager::IsFirstSong()) AnalyticHelper::FireEvent("show_firstsong_originalreward");
    return WindowBase::OnOpen();
}

void OriginalRewardWnd::InitData(int isWelldone) {
    const bool welldone = isWelldone != 0;
    const char* panel = welldone ? "welldone" : "newbies";
    AnalyticHelper::FireEvent(welldone ? "show_welldonereward" : "show_newbiesreward",
                              {{"paneltype", panel}});
    // With isWelldone = 1 the last card, i = 2, reads row 4 + 2 = 6; with 0 it reads row 1 + 2 =
    // 3.
    const int firstRow = welldone ? 4 : 1;
    for (int i = 0; i < kCards; ++i) {
        UIRewardIcon* card = Card(i);
        const RewardData* row = RewardDataManager::Instance().GetItem(firstRow + i);
        if (!card) continue;
        std::optional<RewardIconData> data;
        if (!row)
            GameLog::Error("OriginalRewardWnd: no reward row {0}", firstRow + i);
        else
            data = iconDataOf(*row);
        if (data)
            card->SetIconData(*data, {});
        else
            card->HideClaim();  // an empty card offers nothing to claim
    }
    if (Object* title = Control("Title"))
        setLocalizedLabel(title->getComponent<Text>(),
                          welldone ? "welldone_reward" : "newbies_reward");
    // Runs after the fill, because only cards that hold data get a handler.
    for (int i = 0; i < kCards; ++i) {
        UIRewardIcon* card = Card(i);
        if (!card || !card->data()) continue;
        // The handler outlives this call: panel points at a string literal, so its copy stays
        // valid, and the card is looked up again by index when clicked.
        card->SetClickIconHandler([this, i, welldone, panel] {
            UIRewardIcon* picked = Card(i);
            const RewardIconType type =
                picked && picked->data() ? picked->data()->mIconType : RewardIconType::Skin;
            AnalyticHelper::FireEvent(
                "btn_originalreward_pick",
                {{"paneltype", panel}, {"rewardtype", pickType(type, welldone)}});
            if (DataManager::IsFirstSong())
                AnalyticHelper::FireEvent("btn_firstsong_originalreward_pick");
            for (int j = 0; j < kCards; ++j)
                if (j != i)
                    if (UIRewardIcon* other = Card(j)) other->DisableIcon();
        });
    }
}

void OriginalRewardWnd::OnClickGetAll() {
    AnalyticHelper::FireEvent("btn_ad_originalreward_all");
    // The failure callback captures nothing and so does not need the window, while the reward
    // source is given the window's lifetime.
    GlobalFunc::ShowRewardAd(
        AdType::RewardGetAll,
        [](const std::string&) { HintBoxWnd::Show(UILocalization::Name("net_connection_failed")); },
        AdRewardSource(lifetime(), *this), true);
}

void OriginalRewardWnd::OnAdRewarded() {
    for (int i = 0; i < kCards; ++i)
        if (UIRewardIcon* card = Card(i)) card->OnClickIcon();
    // Needs its own pass, because the pick handler disables the other two cards: enabled within
    // the first loop, cards 0 and 1 would be disabled again by the click on card 2.
    for (int i = 0; i < kCards; ++i)
        if (UIRewardIcon* card = Card(i)) card->AbleIcon();
    if (Object* all = Control("BtnAdGetAll")) all->setActive(false);
    AnalyticHelper::FireEvent("btn_ad_originalreward_all_success");
}

bool OriginalRewardWnd::OnClose() {
    DataManager::SetWelldoneOrNewbiesReward(1);
    if (closeEvent) {
        // Moved out and cleared before the call, so an action that closes the window again does
        // not run twice, and one that sets a new close event does not lose it.
        auto action = std::move(closeEvent);
        closeEvent = {};
        action();
    }
    return WindowBase::OnClose();
}

// The banner follows the window's active state: OnDeactive closes what this shows, so the two must
// change together.
void OriginalRewardWnd::OnActive() {
    WindowBase::OnActive();
    AdsManager::ShowBanner();
}

void OriginalRewardWnd::OnDeactive() {
    WindowBase::OnDeactive();
    AdsManager::CloseBanner();
}

}  // namespace qv::game
