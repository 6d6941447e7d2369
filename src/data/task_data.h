#pragma once
// A daily task definition (a row of "TaskData").

#include <string>

#include "data/table_fields.h"
#include "data/table_manager.h"

namespace qv::game {

class TaskData : public ITableItem {
  public:
    int Id = 0;
    std::string Name;
    std::string Info;  // localization key of the description
    int Type = 0;      // a TaskType
    int TargetCount = 0;
    int RewardType = 0;
    int RewardNum = 0;

    static const TableFields<TaskData>& Fields();
    int Key() const override { return Id; }
};

class TaskDataManager : public TableManager<TaskData, TaskDataManager> {
  public:
    TaskDataManager() : TableManager("TaskData") {}
};

}  // namespace qv::game
