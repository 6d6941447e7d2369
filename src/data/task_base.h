#pragma once
// One daily task of the seasonal event: a row of the task table plus the
// player's progress. A day's list of tasks is saved as a file (FileUtil) in
// the format documented in file_util.h.

#include <optional>
#include <string>
#include <vector>

#include "data/file_util.h"
#include "data/task_type.h"

namespace qv::game {

class TaskData;

class TaskBase {
  public:
    int Id = 0;
    TaskType Type = TaskType::Share;
    PlaySongSuccessType pscType = PlaySongSuccessType::Normal;
    std::string Info;  // localization key of the task text, {0} = FinishCount
    int FinishCount = 0;
    int NowCount = 0;  // 0..FinishCount
    bool IsFinished = false;
    int RewardType = 0;  // 0 = snowflakes
    int RewardNum = 0;
    bool RewardReceived = false;

    // A fresh task from a task table row.
    void SetData(const TaskData& taskData);
    // Counts one event of kind taskType; progress stops at FinishCount.
    void TryFinish(TaskType taskType, PlaySongSuccessType psst);
    void Receive() {}
    // "<Id> <NowCount>/<FinishCount>"
    std::string ToString() const;

    friend bool operator==(const TaskBase&, const TaskBase&) = default;
};

using TaskList = std::vector<TaskBase>;

// A task list as an object file (file_util.h): type "TaskList", value an
// array of objects with the members above (Type and pscType as numbers).
template <>
struct SerialFormat<TaskList> {
    static constexpr const char* kTypeName = "TaskList";
    static std::string write(const TaskList& tasks);
    static std::optional<TaskList> read(const std::string& json);
};

}  // namespace qv::game
