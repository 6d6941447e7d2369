#pragma once
// One row of the seasonal daily task window: the task's text and progress,
// its snowflake reward and one state button (claim, locked, watch, share or
// done).

#include <functional>
#include <string_view>

#include "data/task_base.h"
#include "ui/ui_item.h"

namespace qv::game {

class TaskItem : public UIItem {
  public:
    std::string PrefabName() const override { return "TaskItem"; }

    // Which of the five state objects a task shows.
    static std::string_view StateObjectName(const TaskBase& task);

    void SetTask(const TaskBase& task, std::function<void()> watchAction,
                 std::function<void()> shareSuccess);

  protected:
    bool Initialize() override;
    bool OnClose() override;

  private:
    void Fill();
    void OnClickGet();
    void OnClickShare();

    TaskBase task_;
    std::function<void()> watch_, shareSuccess_;
};

}  // namespace qv::game
