/*
 * Runs the task list window: SetTasks makes the bare rows, and UpdateTasks then fills them and
 * hands them their watch and share callbacks. The chest button and a row's watch button both end
 * in AskVideo, which names this window as the reward's receiver. The daily refresh registration
 * made in OnOpen is undone in OnClose.
 */
#include "songlist/season/daily_task_wnd.h"

#include "data/ui_localization.h"
#include "services/analytic_helper.h"
#include "services/reward_ads.h"
#include "ui/dialogs/dialog_support.h"
#include "ui/dialogs/hint_box_wnd.h"

namespace qv::game {

bool DailyTaskWnd::OnOpen() {
    mWindowStyle = mWindowStyle + WindowStyle::KeepOriginal;
    Timer::Instance().AddDailyRefreshEvent(*this, lifetime());
    dialog::onClick(Control("BtnBack"), [this](Object*) {
        dialog::playClick();
        Close();
    });
    dialog::onClick(Control("GiftBox"), [this](Object*) { OnClickGiftBox(); });
    return ShadedFestivalWnd::OnOpen();
}

bool DailyTaskWnd::OnClose() {
    if (Timer* timer = Timer::existing()) timer->RemoveDailyRefreshEvent(*this);
    // Rows are closed before they are dropped because TaskItem::OnClose is what removes a row's
    // message listeners.
    for (auto& row : rows_) row->Close();
    rows_.clear();
    return ShadedFestivalWnd::OnClose();
}

void DailyTaskWnd::AskVideo(AdType type) {
    GlobalFunc::ShowRewardAd(
        type,
        [](const std::string&) { HintBoxWnd::Show(UILocalization::Name("net_connection_failed")); },
        AdRewardSource(lifetime(), *this), true);
}

void DailyTaskWnd::OnClickGiftBox() {
    dialog::playClick();
    AskVideo(AdType::DailyTaskOverVideo);
    AnalyticHelper::FireEvent(Event_Type::xmas_click_giftbox);
}

void DailyTaskWnd::WatchForTask() {
    AskVideo(AdType::DailyTaskVideo);
    AnalyticHelper::FireEvent(Event_Type::xmas_click_gift_watch);
}

void DailyTaskWnd::SetTasks(const TaskList& tasks) {
    Object* parent = Control("TaskParent");
    for (std::size_t i = 0; i < tasks.size(); ++i) rows_.push_back(UIItem::Make<TaskItem>(parent));
    // The "no tasks today" note stands only in an empty list.
    if (Object* empty = Control("Empty")) empty->setActive(rows_.empty());
}

void DailyTaskWnd::UpdateTasks(const TaskList& tasks) {
    // Stops at the shorter of the two: 5 tasks on 3 rows fill only the first 3, and 2 tasks on 3
    // rows leave the third row as it was.
    for (std::size_t i = 0; i < tasks.size() && i < rows_.size(); ++i)
        rows_[i]->SetTask(
            tasks[i], [this] { WatchForTask(); }, [this] { OnAdRewarded(); });
}

}  // namespace qv::game
