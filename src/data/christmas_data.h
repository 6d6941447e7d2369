#pragma once
// The seasonal event's saved state: the day's task list, the day's task
// chest, the snowflake count, the last gift time, the ranking's first-show
// flag and the new-item marks. Values live in the preferences; the day's task
// list is the object file "TestTask" in the game's data folder.

#include <string>
#include <vector>

#include "data/task_base.h"
#include "platform/base/clock.h"

namespace qv::game {

// Told when the snowflake count changes.
class ISnowflakeNumChange {
  public:
    virtual ~ISnowflakeNumChange() = default;
    virtual void OnSnowflakeNumChange() = 0;
};

class ChristmasData {
  public:
    static constexpr const char* kTaskFileName = "TestTask";

    void Init() { InitDailyTask(); }
    // On a new local day: a fresh task per task table row and the chest
    // closed again; otherwise the day's saved list.
    void InitDailyTask();
    // Counts one event of taskType on every task of the day.
    void TryFinishDailyTask(TaskType taskType);
    // Saves the day's list, so progress survives a restart on the same day.
    void DailyTaskPersistence();

    const TaskList& taskList() const { return taskList_; }

    WallTime LastDailyTaskCreateTime() const;
    void SetLastDailyTaskCreateTime(WallTime value);
    int TailyTaskChestReceived() const;
    void SetTailyTaskChestReceived(int value);
    int isFirstChrisRank() const;         // default 1
    void SetisFirstChrisRank(int value);  // only 0 and 1 are stored
    int SnowNum() const;
    // Outside the seasonal event nothing happens; otherwise a changed count
    // goes to the leaderboard, is stored and told to every listener.
    void SetSnowNum(int value);
    WallTime RecentGetGiftTime() const;
    void SetRecentGetGiftTime(WallTime value);
    // 1 while the new-item mark of item id is shown; Clickequip clears it.
    int GetClickequip(int id) const;
    void Clickequip(int id);

    // Listeners are not owned; each removes itself before it goes.
    void AddSnowflakeNumListener(ISnowflakeNumChange* listener);
    void RemoveSnowflakeNumListener(ISnowflakeNumChange* listener);

  private:
    std::vector<ISnowflakeNumChange*> changes_;
    TaskList taskList_;
};

}  // namespace qv::game
