/*
 * Carries the rating prompt from opening to answer. Opening finds the controls, hides the confirm
 * button and clears the rating; a star tap stores a rating and reveals the button; either answer
 * reports the rating and closes. The library's back-to-top button is hidden and restored along
 * with the window.
 */
#include "meta/rateus/rate_us_wnd.h"

#include "core/sharing.h"
#include "data/data_manager.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "services/analytic_helper.h"
#include "ui/dialogs/dialog_support.h"
#include "ui/sound.h"
#include "ui/ui_root.h"

namespace qv::game {
namespace {

const std::string kClick = "ui_common_click";

}  // namespace

std::string RateUsWnd::Title() const {
    return dialog::textValue(mTitle.get());
}

void RateUsWnd::SetTitle(const std::string& text) {
    dialog::setText(mTitle.get(), text);
}

std::string RateUsWnd::Content() const {
    return dialog::textValue(mContent.get());
}

void RateUsWnd::SetContent(const std::string& text) {
    dialog::setText(mContent.get(), text);
}

void RateUsWnd::ShowBackToTop(bool show) {
    UIRoot* root = UIRoot::Instance();
    if (!root) return;
    // The library's back-to-top button would stand above the stars.
    if (Object* button = root->object().find("Guild/SafeArea/UIBackToTop")) button->setActive(show);
}

bool RateUsWnd::OnOpen() {
    mWindowStyle = mWindowStyle + WindowStyle::Background + WindowStyle::HideResources;
    // The base class opens first here: if it refuses, nothing has been bound and the back-to-top
    // button has not been hidden.
    if (!WindowBase::OnOpen()) return false;
    mTitle = dialog::textOf(Control("Title"));
    mContent = dialog::textOf(Control("Content"));
    Object* ok = Control("BtnSure");
    Object* cancel = Control("BtnCancel");
    mBtnOK = ok ? ok->id() : ObjectId{};
    mBtnCancel = cancel ? cancel->id() : ObjectId{};
    if (ok) ok->setActive(false);
    if (Object* stars = Control("Stars")) {
        mStarFive = UIItem::MakeOn<UIStarFive>(stars, stars->parent());
        mStarFive->SetNum(0);
        mStarFive->onClickCallback = [this](int rating) { OnStarTapped(rating); };
    }
    dialog::onClick(ok, [this](Object*) { OnClickIbtnSure(); });
    dialog::onClick(cancel, [this](Object*) { OnClickBtnCancel(); });
    // Cleared on each opening, so a rating from an earlier showing is not reported again.
    mRateStarNum = 0;
    ShowBackToTop(false);
    return true;
}

void RateUsWnd::OnStarTapped(int rating) {
    mRateStarNum = rating;
    // The button is looked up by id at the tap and may be absent. Tapping another star only
    // replaces the rating.
    if (Object* ok = GameContext::current().world().get(mBtnOK)) ok->setActive(true);
}

void RateUsWnd::OnActive() {
    if (OpenEvent) OpenEvent();
    WindowBase::OnActive();
}

bool RateUsWnd::OnClose() {
    // Undoes what OnOpen hid, whichever answer led here.
    ShowBackToTop(true);
    if (CloseEvent) CloseEvent();
    return WindowBase::OnClose();
}

void RateUsWnd::OnClickBtnCancel() {
    GlobalFunc::PlaySound(kClick);
    // The count can be 0 here, as cancel works before a star is tapped.
    AnalyticHelper::FireEvent(Event_Type::btn_rate_no,
                              {{"stars", static_cast<std::int64_t>(mRateStarNum)}});
    Close();
}

void RateUsWnd::OnClickIbtnSure() {
    GlobalFunc::PlaySound(kClick);
    // The button is hidden until a star is tapped, but the method is public, so a call without a
    // rating ends here, before any report or stored count.
    if (mRateStarNum == 0) return;
    AnalyticHelper::FireEvent(Event_Type::btn_rate_ok,
                              {{"stars", static_cast<std::int64_t>(mRateStarNum)}});
    if (mRateStarNum == 5) GlobalFunc::RateUs();
    Close();
    DataManager::SetOpenRateUsCount(kRatedCount);
}

}  // namespace qv::game
