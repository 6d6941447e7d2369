/*
 * Fills the window with one row per entry of the gift table and links it to the daily task and
 * ranking windows. The rows are held here from open to close. Going back closes this window, while
 * going to the ranking only hides it until the ranking's close action shows it again.
 */
#include "songlist/season/xmas_gift_wnd.h"

#include "data/gift_data.h"
#include "data/shared_values.h"
#include "services/analytic_helper.h"
#include "songlist/season/chris_rank_wnd.h"
#include "songlist/season/daily_task_wnd.h"
#include "ui/dialogs/dialog_support.h"
#include "ui/open_window.h"

namespace qv::game {

bool XmasGiftWnd::OnOpen() {
    mWindowStyle = mWindowStyle + WindowStyle::KeepOriginal;
    Object* parent = Control("TaskParent");
    for (std::size_t i = 0; i < GiftDataManager::Instance().GetAllItem().size(); ++i)
        rows_.push_back(UIItem::Make<XmasGiftItem>(parent));
    dialog::onClick(Control("BtnBack"), [this](Object*) { OnClickBack(); });
    dialog::onClick(Control("PressBtn"), [this](Object*) { OnClickPress(); });
    return ShadedFestivalWnd::OnOpen();
}

void XmasGiftWnd::OnClickBack() {
    dialog::playClick();
    Close();
    if (!GlobalFunc::ShouldPopTask()) return;
    // The request is cleared before the task window opens, so one request opens it once.
    GlobalFunc::SetShouldPopUpTask(false);
    GlobalFunc::OpenWnd<DailyTaskWnd>([] { DailyTaskWnd::Instance()->FadeShow(); });
}

void XmasGiftWnd::OnClickPress() {
    dialog::playClick();
    GlobalFunc::OpenWnd<ChrisRankWnd>();
    // The ranking window keeps this callback, so it holds the gift window weakly: a gift window
    // that is gone, or has no object left, is not shown again.
    std::weak_ptr<IWindow> self = weak_from_this();
    ChrisRankWnd::Instance()->closeAction = [self] {
        if (auto gift = self.lock(); gift && gift->WndObject()) gift->Show();
    };
    Hide();
    AnalyticHelper::FireEvent(Event_Type::xmas_btn_gift_press);
}

bool XmasGiftWnd::OnClose() {
    // Rows are closed before the references are dropped, so that their own close steps run.
    for (auto& row : rows_) row->Close();
    rows_.clear();
    return ShadedFestivalWnd::OnClose();
}

}  // namespace qv::game
