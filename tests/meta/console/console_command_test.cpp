// The console's command language: how a text is read and matched, and the
// real command list run in a whole game: what each kind of command changes,
// what becomes of the console, and where a bad argument ends the processing.

#include <climits>

#include <gtest/gtest.h>

#include "core/gold_finger_manager.h"
#include "flow/global_func.h"
#include "meta/console/console_command.h"
#include "meta/console/debug_console_commands.h"
#include "songlist/entry_fixture.h"
#include "songlist/prelevel/hard_song_tip_wnd.h"
#include "ui/ui_root.h"

namespace qv::game::test {
namespace {

TEST(ConsoleArgument, NumbersAreReadWhole) {
    struct Case {
        const char* text;
        std::optional<int> i;
        std::optional<float> f;
    };
    const Case cases[] = {
        {"5", 5, 5.0f},  {"-12", -12, -12.0f}, {"0.5", {}, 0.5f},
        {"", {}, {}},    {"5x", {}, {}},       {"ZD@0.5", {}, {}},
        {"1e3", {}, {}}, {" 5", {}, {}},       {"99999999999", {}, 1e11f},
        {".5", {}, {}},  {"+5", {}, {}},       {"3.", {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ConsoleInt(c.text), c.i) << c.text;
        EXPECT_EQ(ConsoleFloat(c.text), c.f) << c.text;
    }
    EXPECT_EQ(ConsoleStrip("zs@1zs@2", "zs@"), "12");
    EXPECT_EQ(ConsoleStrip("ZD@0.5", "zd@"), "ZD@0.5");  // removed only as written
}

TEST(ConsoleArgument, TestsCompareAsTheirKindSays) {
    ConsoleCommand exact{.command = "fps", .test = ConsoleTest::Exact};
    ConsoleCommand contained{.command = "zd@", .test = ConsoleTest::Contained};
    ConsoleCommand anyCase{.command = "zd@", .test = ConsoleTest::ContainedAnyCase};
    EXPECT_TRUE(ConsoleMatches(exact, "fps"));
    EXPECT_FALSE(ConsoleMatches(exact, "fps@3"));
    EXPECT_TRUE(ConsoleMatches(contained, "xzd@1"));
    EXPECT_FALSE(ConsoleMatches(contained, "ZD@1"));
    EXPECT_TRUE(ConsoleMatches(anyCase, "ZD@1"));
}

// Runs the game's own list; the console window is not involved.
class Commands : public EntryGame {
  protected:
    Commands() {
        UIRoot::Instance()->CreateCommonComponent();
        commands = DebugConsoleCommands({[this] { ++listsShown; }, {}});
        account().SetGem(200);
        account().SetTotalGem(200);
    }
    ConsoleOutcome run(std::string_view text) { return RunConsoleText(commands, text); }
    GoldFingerManager& tuning() { return GoldFingerManager::Instance(); }

    std::vector<ConsoleCommand> commands;
    int listsShown = 0;
};

TEST_F(Commands, MoneyGrowsBalanceAndTotalAndAnOverflowIsRefused) {
    ConsoleOutcome out = run("zs@50");
    EXPECT_EQ(out.then, ConsoleThen::Hide);
    EXPECT_EQ(account().Gem(), 250);
    EXPECT_EQ(account().TotalGem(), 250);
    // Past the largest balance: unparsable, nothing added, the console stays.
    out = run("zs@" + std::to_string(INT_MAX));
    EXPECT_EQ(out.error, 5);
    EXPECT_EQ(out.then, ConsoleThen::Stays);
    EXPECT_EQ(account().Gem(), 250);
    // Every text with an "f" fetches again and closes: revive coins too.
    const int coins = account().ResCoin();
    out = run("fhb@5");
    EXPECT_EQ(out.ran, (std::vector<int>{6, 18}));
    EXPECT_EQ(out.then, ConsoleThen::Close);
    EXPECT_EQ(account().ResCoin(), coins + 5);
}

TEST_F(Commands, ProcessingGoesOnUntilAStopOrABadArgument) {
    // "fps" closes through "f", then flips the saved overlay switch.
    const bool shown = GoldFingerManager::showFps();
    ConsoleOutcome out = run("fps");
    EXPECT_EQ(out.ran, (std::vector<int>{18, 22}));
    EXPECT_EQ(out.then, ConsoleThen::Close);
    EXPECT_NE(GoldFingerManager::showFps(), shown);
    // "lag" closes first, then reads the text without "lag@".
    out = run("lag@3");
    EXPECT_EQ(tuning().NeedLag, 3);
    out = run("lag");
    EXPECT_EQ(out.error, 38);
    EXPECT_EQ(out.then, ConsoleThen::Close);
    // The capital prefix passes the any-case test but not the reading.
    const float interval = tuning().vibrateInterval;
    out = run("ZD@0.5");
    EXPECT_EQ(out.error, 40);
    EXPECT_EQ(tuning().vibrateInterval, interval);
    // "tj" stops: a later command in the same text does not run.
    GlobalFunc::NameList() = {"Keep"};
    out = run("tjhide@Tree");
    EXPECT_EQ(out.ran, (std::vector<int>{19}));
    EXPECT_EQ(GlobalFunc::NameList(), (std::vector<std::string>{"Keep"}));
    // "hide@" alone empties the list and adds no empty name.
    run("hide@");
    EXPECT_TRUE(GlobalFunc::NameList().empty());
    run("hide@Tree");
    EXPECT_EQ(GlobalFunc::NameList(), (std::vector<std::string>{"Tree"}));
}

TEST_F(Commands, ModeWordsSwitchesAndRefusedValues) {
    EXPECT_EQ(run("blimqVRX").then, ConsoleThen::Stays);
    EXPECT_EQ(listsShown, 1);
    EXPECT_EQ(preferences->getInt(kConsoleListsKey), 1);
    EXPECT_EQ(run("blimq").then, ConsoleThen::Hide);
    EXPECT_TRUE(tuning().isConsoleInGame);
    // A render scale of nothing is refused; a real one is kept.
    EXPECT_EQ(run("rtcam@0").error, 44);
    EXPECT_EQ(run("rtcam@-5").error, 44);
    EXPECT_EQ(run("rtcam@50").error, std::nullopt);
    EXPECT_EQ(tuning().rtCamera, 50.0f);
    run("fever@98");
    EXPECT_TRUE(DataManager::IsLowLevel());
    run("fever@99");
    EXPECT_FALSE(DataManager::IsLowLevel());
    EXPECT_EQ(run("speed@12").then, ConsoleThen::Hide);
    EXPECT_EQ(tuning().playerSpeed, 12.0f);
}

TEST_F(Commands, CommandsThatNeedASongDoNothingWithoutOne) {
    // No such song: no window, and the console stays.
    ConsoleOutcome out = run("hmu@424242");
    EXPECT_TRUE(out.ran.empty());
    EXPECT_EQ(out.then, ConsoleThen::Stays);
    EXPECT_FALSE(HardSongTipWnd::Exist());
    DataManager::PlaySong() = nullptr;
    out = run("duviknb");
    EXPECT_TRUE(out.ran.empty());
    EXPECT_EQ(out.then, ConsoleThen::Stays);
    // A song the table has: the invitation opens for it.
    out = run("hmu@1001");
    EXPECT_EQ(out.ran, (std::vector<int>{11}));
    EXPECT_TRUE(HardSongTipWnd::Exist());
    // A level group the table lacks only hides the console.
    EXPECT_EQ(run("sj@777").then, ConsoleThen::Hide);
}

TEST_F(Commands, TheOlderConsoleKeepsItsSubsetAndEndsAtSpeed) {
    const std::vector<ConsoleCommand> older = OlderConsoleCommands();
    std::vector<int> rows;
    for (const ConsoleCommand& c : older) rows.push_back(c.row);
    EXPECT_EQ(rows,
              (std::vector<int>{2, 3, 5, 6, 7, 8, 10, 13, 14, 15, 16, 21, 22, 29, 31, 32, 33, 34}));
    EXPECT_TRUE(older.back().stops);
}

}  // namespace
}  // namespace qv::game::test
