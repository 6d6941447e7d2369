// Daily task records, the seasonal event record and the object files they
// are saved in.

#include <gtest/gtest.h>

#include "core/util.h"
#include "data/christmas_data.h"
#include "data/constant_data.h"
#include "data/file_util.h"
#include "data/saved_date.h"
#include "data/task_base.h"
#include "platform/base/files.h"
#include "services/remote_data.h"
#include "services/season_board_provider.h"
#include "state_fixture.h"

namespace qv::game::test {
namespace {

// Sets only what describes the task. Progress keeps the defaults of TaskBase, so a task made here
// starts unfinished with nothing counted.
TaskBase task(int id, TaskType type, int finishCount) {
    TaskBase t;
    t.Id = id;
    t.Type = type;
    t.FinishCount = finishCount;
    t.Info = "task_share";
    return t;
}

TEST(TaskBaseTest, ProgressCountsMatchingEventsUpToTheTarget) {
    TaskBase t = task(7, TaskType::WatchAd, 3);
    // All steps act on the same task, so each row depends on those before it. The Share leaves the
    // count at 1, the third WatchAd reaches the target of 3 and finishes the task, and a fourth is
    // not counted past it.
    const struct {
        TaskType event;
        int now;
        bool finished;
    } steps[] = {
        {TaskType::WatchAd, 1, false}, {TaskType::Share, 1, false},  {TaskType::WatchAd, 2, false},
        {TaskType::WatchAd, 3, true},  {TaskType::WatchAd, 3, true},
    };
    for (const auto& s : steps) {
        t.TryFinish(s.event, PlaySongSuccessType::Perfect);
        EXPECT_EQ(t.NowCount, s.now);
        EXPECT_EQ(t.IsFinished, s.finished);
    }
    EXPECT_EQ(t.ToString(), "7 3/3");
}

TEST(FileUtilTest, TextFilesAreCreatedJoinedAndWrittenAsAscii) {
    qv::test::TempDir dir;
    const std::string folder = (dir / "a" / "b").string();  // no trailing "/", not there yet
    // The missing folders are made along with the file, and the returned path has the "/" that the
    // folder argument lacks.
    EXPECT_EQ(FileUtil::TryCreateFile(folder, "notes.txt"), folder + "/notes.txt");
    EXPECT_EQ(readFileText(folder + "/notes.txt"), "");

    // The folder may end in "/" or not; both calls reach the same file. Each character outside
    // ASCII becomes one "?", however many bytes it takes in UTF-8: two for the accented letter,
    // three for the Chinese one. False as the last argument appends.
    FileUtil::WriteToFile(folder + "/", "notes.txt", "Caf\u00e9 \u6b4c!", true);
    FileUtil::WriteToFile(folder, "notes.txt", "+1", false);
    EXPECT_EQ(readFileText(folder + "/notes.txt"), "Caf? ?!+1");
    FileUtil::TryCreateFile(folder, "notes.txt");
    EXPECT_EQ(readFileText(folder + "/notes.txt"), "Caf? ?!+1") << "an existing file stays";
    FileUtil::DeleteFile(folder, "notes.txt");
    EXPECT_FALSE(pathExists(folder + "/notes.txt"));
}

TEST(FileUtilTest, ObjectFilesRoundTripAndBadOnesReadAsNone) {
    StateGame game;
    const std::string folder = game.data().string();
    const TaskList tasks = {task(1, TaskType::Share, 2), task(2, TaskType::ThreeStarSong, 5)};
    FileUtil::WriteToFileSerializable(folder, "Tasks", tasks);
    EXPECT_EQ(FileUtil::ReadFileSerializable<TaskList>(folder, "Tasks"), tasks);

    EXPECT_FALSE(FileUtil::ReadFileSerializable<TaskList>(folder, "Missing"));
    EXPECT_EQ(game.logCount(log::Level::Error, "Missing"), 0u) << "a missing file is no error";

    // An empty file, text that is not JSON and a field of the wrong kind are logged as errors. A
    // well-formed file that names another object type reads as none without a log line.
    const struct {
        const char* text;
        bool logged;
    } bad[] = {
        {"", true},
        {"\x01\x02 not json", true},
        {R"({"type": "TaskList", "version": 1, "value": [{"Id": "one"}]})", true},
        {R"({"type": "CameraData", "version": 1, "value": {}})", false},  // another object
    };
    for (const auto& b : bad) {
        SCOPED_TRACE(b.text);
        writeFileAtomic(game.data() / "Bad", std::string_view(b.text));
        // Log lines pile up over the loop and each case uses the same file name, so only the
        // difference belongs to this case.
        const std::size_t before = game.logCount(log::Level::Error, "Bad");
        EXPECT_FALSE(FileUtil::ReadFileSerializable<TaskList>(folder, "Bad"));
        EXPECT_EQ(game.logCount(log::Level::Error, "Bad") - before, b.logged ? 1u : 0u);
    }
}

// Four tasks from the task table.
void writeTaskTable(StateGame& game) {
    // TargetCount becomes the task's FinishCount, 3 for the ads row. Type is stored as a number: 6
    // in that row is the type that TaskType::WatchAd events count towards.
    game.writePackage("Tables/TaskData.txt",
                      "tasks\nId\tName\tInfo\tType\tTargetCount\tRewardType\tRewardNum\n"
                      "1\tshare\ttask_share\t0\t1\t0\t5\n"
                      "2\tads\ttask_ads\t6\t3\t0\t10\n"
                      "3\tstars\ttask_stars\t3\t2\t0\t15\n");
}

TEST(ChristmasDataTest, TheDaysTasksSurviveARestartAndRenewTheNextDay) {
    StateGame game(utc(2024, 12, 20, 9, 0));
    writeTaskTable(game);
    ChristmasData first;
    first.Init();
    ASSERT_EQ(first.taskList().size(), 3u);
    EXPECT_EQ(first.taskList()[1].Info, "task_ads");
    EXPECT_EQ(first.taskList()[1].FinishCount, 3);
    // Nothing below asks for a save, so the chest mark and each counted event must be stored by
    // these calls themselves to outlive the restart.
    first.SetTailyTaskChestReceived(1);
    first.TryFinishDailyTask(TaskType::WatchAd);
    first.TryFinishDailyTask(TaskType::WatchAd);

    game.restart();
    // Twelve hours later but still the same date, so the tasks are read back with their progress
    // instead of being made again.
    game.clock.setDate(utc(2024, 12, 20, 21, 0));
    ChristmasData sameDay;
    sameDay.Init();
    ASSERT_EQ(sameDay.taskList().size(), 3u);
    EXPECT_EQ(sameDay.taskList()[1].NowCount, 2);
    EXPECT_EQ(sameDay.TailyTaskChestReceived(), 1);

    // Only about fifteen hours after the tasks were made, but past midnight. Renewal goes by the
    // calendar date, not by 24 hours having passed.
    game.clock.setDate(utc(2024, 12, 21, 0, 5));
    ChristmasData nextDay;
    nextDay.Init();
    ASSERT_EQ(nextDay.taskList().size(), 3u);
    EXPECT_EQ(nextDay.taskList()[1].NowCount, 0);
    EXPECT_EQ(nextDay.TailyTaskChestReceived(), 0);
    // The stored time is the moment of Init, five past midnight, not the start of the day.
    EXPECT_EQ(nextDay.LastDailyTaskCreateTime(), utc(2024, 12, 21, 0, 5));
}

TEST(ChristmasDataTest, ADamagedTaskFileGivesAnEmptyDay) {
    StateGame game(utc(2024, 12, 20, 9, 0));
    writeTaskTable(game);
    // Leaves a valid task file for today, which the next step overwrites with JSON that breaks
    // off.
    ChristmasData().Init();
    writeFileAtomic(ConstantData::dataDirPath() + ChristmasData::kTaskFileName,
                    std::string_view("{\"type\": \"TaskList\""));
    ChristmasData later;
    // The date has not changed, so the damaged file still stands for today. Init gives an empty
    // list rather than building the tasks from the table again.
    later.Init();
    EXPECT_TRUE(later.taskList().empty());
}

struct CountingListener : ISnowflakeNumChange {
    void OnSnowflakeNumChange() override { ++calls; }
    int calls = 0;
};

TEST(ChristmasDataTest, SnowflakesCountOnlyDuringTheSeasonAndAreStoredCoded) {
    StateGame game(utc(2024, 12, 20));
    ProvideSeasonBoard();  // as the game's start-up does
    ChristmasData record;
    CountingListener listener;
    record.AddSnowflakeNumListener(&listener);
    record.AddSnowflakeNumListener(&listener);
    EXPECT_EQ(record.SnowNum(), 0);

    record.SetSnowNum(40);  // the default season ended in 2020
    // Outside the season the new number is dropped, and listeners hear nothing because nothing
    // changed.
    EXPECT_EQ(record.SnowNum(), 0);
    EXPECT_EQ(listener.calls, 0);

    // The value reads as year, month, day, hour, minute and second. It moves the end to 4 January
    // 2025, after the game's date of 20 December 2024, and the same record accepts the next number
    // without being made again.
    RemoteData::SetValue(RemoteData::Key::Xmas_Over_Time, std::string("2025_1_4_0_0_0"));
    record.SetSnowNum(40);
    EXPECT_EQ(record.SnowNum(), 40);
    // The preference holds the coded number and SnowNum decodes it, so code that reads the key
    // directly must decode it too.
    EXPECT_EQ(game.prefs().getInt("ChristmasSnowNum"), Util::CodeIntData(40));
    EXPECT_NE(game.prefs().getInt("ChristmasSnowNum"), 40);
    EXPECT_EQ(listener.calls, 1) << "a listener is added once";
    record.RemoveSnowflakeNumListener(&listener);
    record.SetSnowNum(41);
    EXPECT_EQ(listener.calls, 1);
}

TEST(ChristmasDataTest, SnowflakesStayWhereTheSeasonIsUnknown) {
    StateGame game(utc(2024, 12, 20));
    // The season is open by date, as in the test above, so the missing SeasonBoard is the only
    // reason for the number to stay 0. Two attempts give one warning.
    RemoteData::SetValue(RemoteData::Key::Xmas_Over_Time, std::string("2025_1_4_0_0_0"));
    ChristmasData record;
    record.SetSnowNum(40);
    record.SetSnowNum(41);
    EXPECT_EQ(record.SnowNum(), 0);
    EXPECT_EQ(
        game.logCount(log::Level::Warn,
                      "ChristmasData::SetSnowNum asked for SeasonBoard, which nothing registered"),
        1u);
}

TEST(ChristmasDataTest, FlagsAndMarks) {
    StateGame game;
    ChristmasData record;
    EXPECT_EQ(record.isFirstChrisRank(), 1);
    record.SetisFirstChrisRank(2);
    // A 2 leaves the flag at 1, while the 0 below is accepted.
    EXPECT_EQ(record.isFirstChrisRank(), 1);
    record.SetisFirstChrisRank(0);
    EXPECT_EQ(record.isFirstChrisRank(), 0);

    // An item counts as new, 1, until it is clicked. The mark is kept per id under "newPoint" and
    // the id, and the default of -1 below tells a stored 0 from a missing key.
    EXPECT_EQ(record.GetClickequip(4007), 1);
    record.Clickequip(4007);
    EXPECT_EQ(record.GetClickequip(4007), 0);
    EXPECT_EQ(game.prefs().getInt("newPoint4007", -1), 0);

    // A gift never taken reads as the earliest date, so callers can compare times without a
    // special case for "never".
    EXPECT_EQ(record.RecentGetGiftTime(), earliestDate());
    record.SetRecentGetGiftTime(utc(2024, 12, 24, 20, 0));
    EXPECT_EQ(game.prefs().getString("ChristmasGriftTime"), "2024-12-24T20:00:00Z");
}

}  // namespace
}  // namespace qv::game::test
