/*
 * Binds the task table's column names to the members of TaskData.
 */
#include "data/task_data.h"

namespace qv::game {

const TableFields<TaskData>& TaskData::Fields() {
    // Built on the first call and kept for the rest of the program, because GetPropertyInfos hands
    // out pointers to fields found in it.
    static const auto fields = TableFields<TaskData>()
                                   .field("Id", &TaskData::Id)
                                   .field("Name", &TaskData::Name)
                                   .field("Info", &TaskData::Info)
                                   .field("Type", &TaskData::Type)
                                   .field("TargetCount", &TaskData::TargetCount)
                                   .field("RewardType", &TaskData::RewardType)
                                   .field("RewardNum", &TaskData::RewardNum);
    return fields;
}

}  // namespace qv::game
