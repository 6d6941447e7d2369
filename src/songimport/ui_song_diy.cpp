/*
 * Runs the import card: it shows either the free button or the ad button and leads each click to
 * the music scan. A free click may pass through the notice first, and an ad click waits for the
 * reward callback. The saved free-try and notice flags decide the path, and the card's look is
 * refreshed at every step.
 */
#include "songimport/ui_song_diy.h"

#include "core/game_context.h"
#include "data/data_manager.h"
#include "data/shared_values.h"
#include "data/ui_localization.h"
#include "platform/scene/world.h"
#include "services/analytic_helper.h"
#include "services/open_ad_manager.h"
#include "services/reward_ads.h"
#include "songimport/clause_desc_wnd.h"
#include "songimport/music_scan.h"
#include "ui/dialogs/dialog_support.h"
#include "ui/dialogs/hint_box_wnd.h"
#include "ui/open_window.h"

namespace qv::game {

namespace {

// Set by the debug console for the running game alone.
struct ConsoleMode {
    bool on = false;
};

}  // namespace

// Returns a reference, so the same call both reads and sets the mode.
bool& UISongDIY::isConsoleMode() {
    return GameContext::current().singleton<ConsoleMode>().on;
}

void UISongDIY::onStart() {
    InitDIY();
    dialog::onClick(world().get(btnFree), [this](Object*) { OnClickFreeBtn(); });
    dialog::onClick(world().get(btnAd), [this](Object*) { OnClickAdBtn(); });
    dialog::onClick(world().get(infoBtn), [this](Object*) { OnClickInfoBtn(); });
}

// Runs from onStart and then at each step, so the card follows the saved flag without being told.
// A non-zero flag means the free import is used: btnAd shows, and btnFree and down hide.
void UISongDIY::InitDIY() {
    const bool freeUsed = DataManager::HasFreeTryDIY() != 0;
    auto show = [this](ObjectId id, bool on) {
        // Skips objects that already have the right state, so the refresh at each step normally
        // changes nothing.
        if (Object* o = world().get(id); o && o->activeSelf() != on) o->setActive(on);
    };
    show(up, true);
    show(btnFree, !freeUsed);
    show(down, !freeUsed);
    show(btnAd, freeUsed);
}

void UISongDIY::StartPermissionCheck() {
    GlobalFunc::GetPerMissionScanning();
}

void UISongDIY::OnClickFreeBtn() {
    GlobalFunc::isYTB() = false;
    AnalyticHelper::FireEvent("click_btn_diyfreetry", {}, true);
    // Once the notice has been opened from here, the click goes straight to the permission and the
    // scan.
    if (DataManager::HasClickDIYInfo() == 1) {
        StartPermissionCheck();
        return;
    }
    GlobalFunc::OpenWnd<ClauseDescWnd>();
    // The scan waits until the notice is closed. The action captures nothing, so it does not
    // depend on this card still being there.
    ClauseDescWnd::Instance()->SetCloseAction([] {
        OpenAdManager::pauseOnOther() = true;
        StartPermissionCheck();
        AnalyticHelper::FireEvent("click_btn_diygo", {}, true);
    });
    // Stored when the notice opens, not when it closes, so the next free click skips it either
    // way.
    DataManager::SetHasClickDIYInfo(1);
}

void UISongDIY::OnClickAdBtn() {
    GlobalFunc::isYTB() = false;
    // Takes the whole free path, including the notice if it is still due, and shows no ad.
    if (isConsoleMode()) {
        OnClickFreeBtn();
        return;
    }
    AnalyticHelper::FireEvent("click_btn_diyplay", {}, true);
    GlobalFunc::ShowRewardAd(
        AdType::UnlockSong,
        [](const std::string&) { HintBoxWnd::Show(UILocalization::Name("net_connection_failed")); },
        AdRewardSource(CallbackOwner(*this), *this), true);
}

// The reward leads to the same check as a free click, but without the notice.
void UISongDIY::OnAdRewarded() {
    StartPermissionCheck();
}

void UISongDIY::OnClickInfoBtn() {
    GlobalFunc::OpenWnd<ClauseDescWnd>();
}

// Copies only the references. Click handlers are not carried over; each instance binds its own in
// onStart.
std::unique_ptr<Component> UISongDIY::clone() const {
    auto c = std::make_unique<UISongDIY>();
    c->up = up;
    c->down = down;
    c->btnFree = btnFree;
    c->btnAd = btnAd;
    c->infoBtn = infoBtn;
    return c;
}

}  // namespace qv::game
