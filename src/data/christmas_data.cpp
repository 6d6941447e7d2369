/*
 * Keeps the seasonal event's state, split between preference keys and one file for the day's
 * tasks. InitDailyTask fills taskList_ from the task table or from that file, and
 * TryFinishDailyTask updates it and writes it back. The snowflake count is stored in coded form,
 * and its changes pass through SetSnowNum to the leaderboard and the listeners.
 */
#include "data/christmas_data.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/game_context.h"
#include "core/provided.h"
#include "core/util.h"
#include "data/constant_data.h"
#include "data/saved_date.h"
#include "data/season_board.h"
#include "data/task_data.h"
#include "platform/base/preferences.h"

namespace qv::game {
namespace {

Preferences& prefs() {
    return GameContext::current().preferences();
}

}  // namespace

void ChristmasData::InitDailyTask() {
    const WallTime now = gameNow();
    if (Util::IsNewerDay(now, LastDailyTaskCreateTime())) {
        SetTailyTaskChestReceived(0);
        taskList_.clear();
        for (const TaskData& row : TaskDataManager::Instance().GetAllItem()) {
            TaskBase task;
            task.SetData(row);
            taskList_.push_back(std::move(task));
        }
        // The date and the list are saved together, so a later start on the same day takes the
        // branch below and finds this list.
        SetLastDailyTaskCreateTime(now);
        DailyTaskPersistence();
        return;
    }
    // A file that yields no list leaves the day without tasks rather than failing.
    taskList_ = FileUtil::ReadFileSerializable<TaskList>(ConstantData::dataDirPath(), kTaskFileName)
                    .value_or(TaskList{});
}

void ChristmasData::TryFinishDailyTask(TaskType taskType) {
    for (TaskBase& task : taskList_) task.TryFinish(taskType, PlaySongSuccessType::Normal);
    DailyTaskPersistence();
}

void ChristmasData::DailyTaskPersistence() {
    FileUtil::WriteToFileSerializable(ConstantData::dataDirPath(), kTaskFileName, taskList_);
}

WallTime ChristmasData::LastDailyTaskCreateTime() const {
    return readSavedDate("LastDailyTaskCreateTime", earliestDate());
}
void ChristmasData::SetLastDailyTaskCreateTime(WallTime value) {
    writeSavedDate("LastDailyTaskCreateTime", value);
}

int ChristmasData::TailyTaskChestReceived() const {
    return prefs().getInt("TailyTaskChestReceived", 0);
}
void ChristmasData::SetTailyTaskChestReceived(int value) {
    prefs().setInt("TailyTaskChestReceived", value);
}

int ChristmasData::isFirstChrisRank() const {
    return prefs().getInt("isFirstChrisRank", 1);
}
void ChristmasData::SetisFirstChrisRank(int value) {
    if (value == 0 || value == 1) prefs().setInt("isFirstChrisRank", value);
}

int ChristmasData::SnowNum() const {
    // The default is coded as well, so a missing key decodes to 0 just as a saved zero does.
    return Util::DecodeIntData(prefs().getInt("ChristmasSnowNum", Util::CodeIntData(0)));
}

void ChristmasData::SetSnowNum(int value) {
    // Outside the event the count stays as it was; so it does, after the
    // warning, where the event's date is unknown.
    SeasonBoard* season = provided<SeasonBoard>("ChristmasData::SetSnowNum");
    if (!season || !season->DuringSeason()) return;
    // Must precede the write, since SnowNum() reads the stored count. Only the report depends on a
    // difference.
    if (value != SnowNum()) season->ReportSnowflakes(value);
    prefs().setInt("ChristmasSnowNum", Util::CodeIntData(value));
    // A callback may add or remove listeners, which would upset a loop over changes_ itself. The
    // copy fixes the order, and the lookup skips a listener removed by an earlier callback; one
    // added meanwhile waits for the next call.
    const std::vector<ISnowflakeNumChange*> snapshot = changes_;
    for (ISnowflakeNumChange* listener : snapshot)
        if (std::find(changes_.begin(), changes_.end(), listener) != changes_.end())
            listener->OnSnowflakeNumChange();
}

WallTime ChristmasData::RecentGetGiftTime() const {
    return readSavedDate("ChristmasGriftTime", earliestDate());
}
void ChristmasData::SetRecentGetGiftTime(WallTime value) {
    writeSavedDate("ChristmasGriftTime", value);
}

// An item never clicked has no key and reads 1; item 7 uses "newPoint7".
int ChristmasData::GetClickequip(int id) const {
    return prefs().getInt(fmt::format("newPoint{}", id), 1);
}
void ChristmasData::Clickequip(int id) {
    prefs().setInt(fmt::format("newPoint{}", id), 0);
}

void ChristmasData::AddSnowflakeNumListener(ISnowflakeNumChange* listener) {
    // A listener added twice is kept once, so it gets one call per pass and one removal is enough.
    if (std::find(changes_.begin(), changes_.end(), listener) == changes_.end())
        changes_.push_back(listener);
}

void ChristmasData::RemoveSnowflakeNumListener(ISnowflakeNumChange* listener) {
    std::erase(changes_, listener);
}

}  // namespace qv::game
