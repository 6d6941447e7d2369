/*
 * Builds a task from its table row, counts its progress and converts task lists to and from JSON.
 * SetData comes first, since TryFinish compares against the Type and FinishCount it sets. The JSON
 * member names are shared by write and read, so a change to one must be made in the other.
 */
#include "data/task_base.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "data/task_data.h"

namespace qv::game {

// Overwrites every member, so calling it on a task in progress discards its count and its received
// reward.
void TaskBase::SetData(const TaskData& taskData) {
    Id = taskData.Id;
    Type = static_cast<TaskType>(taskData.Type);
    pscType = PlaySongSuccessType::Normal;
    Info = taskData.Info;
    FinishCount = taskData.TargetCount;
    NowCount = 0;
    IsFinished = false;
    RewardType = taskData.RewardType;
    RewardNum = taskData.RewardNum;
    RewardReceived = false;
}

void TaskBase::TryFinish(TaskType taskType, PlaySongSuccessType /*psst*/) {
    if (taskType != Type) return;
    ++NowCount;
    // With FinishCount 3 the third event finishes the task; a fourth raises NowCount to 4 and is
    // cut back to 3, so the task stays finished.
    if (NowCount >= FinishCount) {
        NowCount = FinishCount;
        IsFinished = true;
    }
}

std::string TaskBase::ToString() const {
    return fmt::format("{} {}/{}", Id, NowCount, FinishCount);
}

std::string SerialFormat<TaskList>::write(const TaskList& tasks) {
    // Made an array explicitly so that an empty list is written as "[]"; a default json value
    // would dump as "null", which read rejects.
    nlohmann::json list = nlohmann::json::array();
    for (const TaskBase& t : tasks)
        list.push_back({{"Id", t.Id},
                        {"Type", static_cast<int>(t.Type)},
                        {"pscType", static_cast<int>(t.pscType)},
                        {"Info", t.Info},
                        {"FinishCount", t.FinishCount},
                        {"NowCount", t.NowCount},
                        {"IsFinished", t.IsFinished},
                        {"RewardType", t.RewardType},
                        {"RewardNum", t.RewardNum},
                        {"RewardReceived", t.RewardReceived}});
    return list.dump();
}

std::optional<TaskList> SerialFormat<TaskList>::read(const std::string& json) {
    // With exceptions turned off, malformed text comes back as a discarded value instead of a
    // throw.
    const nlohmann::json list = nlohmann::json::parse(json, nullptr, false);
    if (list.is_discarded() || !list.is_array()) return std::nullopt;
    TaskList tasks;
    try {
        for (const nlohmann::json& item : list) {
            TaskBase t;
            // at() throws on a missing member, so one incomplete item rejects the whole list and
            // the tasks read before it are dropped.
            t.Id = item.at("Id").get<int>();
            t.Type = static_cast<TaskType>(item.at("Type").get<int>());
            t.pscType = static_cast<PlaySongSuccessType>(item.at("pscType").get<int>());
            t.Info = item.at("Info").get<std::string>();
            t.FinishCount = item.at("FinishCount").get<int>();
            t.NowCount = item.at("NowCount").get<int>();
            t.IsFinished = item.at("IsFinished").get<bool>();
            t.RewardType = item.at("RewardType").get<int>();
            t.RewardNum = item.at("RewardNum").get<int>();
            t.RewardReceived = item.at("RewardReceived").get<bool>();
            tasks.push_back(std::move(t));
        }
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;  // a member missing or of the wrong type
    }
    return tasks;
}

}  // namespace qv::game
