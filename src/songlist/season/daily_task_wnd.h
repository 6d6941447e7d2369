#pragma once
// The seasonal daily task window: the day's tasks as rows, the progress
// toward the day's chest and the chest itself, opened with a video.

#include <memory>
#include <vector>

#include "core/timer.h"
#include "data/task_base.h"
#include "services/ads/ad_type.h"
#include "songlist/season/shaded_festival_wnd.h"
#include "songlist/season/task_item.h"

namespace qv::game {

class DailyTaskWnd : public ShadedFestivalWnd<DailyTaskWnd>,
                     public IDailyRefresh,
                     public IAdRewarded {
  public:
    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::MessageBox; }

    void OnDailyRefresh() override {}
    void OnAdRewarded() override {}
    void SetProcess() {}
    void GetGiftBox() {}

    // One row per task under "TaskParent".
    void SetTasks(const TaskList& tasks);
    // Row i shows task i.
    void UpdateTasks(const TaskList& tasks);
    std::size_t RowCount() const { return rows_.size(); }

  protected:
    bool OnOpen() override;
    bool OnClose() override;

  private:
    void OnClickGiftBox();
    void WatchForTask();
    void AskVideo(AdType type);

    std::vector<std::shared_ptr<TaskItem>> rows_;
};

}  // namespace qv::game
