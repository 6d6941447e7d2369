// The console window: eight taps on the bar open it, its song list holds one
// row per song at every showing, the row buttons stop at 3, and the
// revealed list shows at every later opening.

#include <gtest/gtest.h>

#include "data/constant_data.h"
#include "data/song_data_manager.h"
#include "meta/console/debug_console_commands.h"
#include "meta/console/debug_console_wnd2.h"
#include "meta/console/hahaha_wnd.h"
#include "meta/console/register_console_components.h"
#include "meta/currency/ui_resource_bar.h"
#include "platform/canvas/input_field.h"
#include "platform/canvas/pointer_event_data.h"
#include "songlist/entry_fixture.h"
#include "ui/dialogs/dialog_support.h"
#include "ui/ui_root.h"

namespace qv::game::test {
namespace {

// The console hangs on the resource bar, so the common components must be created before a test
// can tap. The window itself is not opened here; each test does that through eightTaps.
class Console : public EntryGame {
  protected:
    Console() {
        registerConsoleComponents();  // the console's template carries the tuning door
        UIRoot::Instance()->CreateCommonComponent();
        UIRoot::Instance()->AddMessageListener();
    }
    // The taps go straight to the bar's handler, without any hit test, and the frame afterwards
    // lets the window settle.
    void eightTaps() {
        PointerEventData tap(world);
        for (int i = 0; i < 8; ++i) UIResourceBar::Current()->OnConsoleClick(tap);
        frame();
    }
    // Valid only while the window exists. Fetch it again after a close and reopen, as the tests
    // do, instead of keeping the reference.
    DebugConsoleWnd2& console() { return *DebugConsoleWnd2::Instance(); }
    std::size_t songs() { return SongDataManager::Instance().GetAllItem().size(); }
};

TEST_F(Console, EightTapsOpenItAndEveryShowingHasOneRowPerSong) {
    eightTaps();
    ASSERT_TRUE(DebugConsoleWnd2::Exist());
    EXPECT_EQ(console().songList().size(), songs());
    EXPECT_FALSE(console().Control("scrollView")->activeSelf());  // not revealed yet
    // Going back empties the list, so the next showing fills it anew: with N songs it holds N rows
    // again, not 2N.
    console().BackClick();
    EXPECT_TRUE(console().songList().empty());
    eightTaps();
    EXPECT_EQ(console().songList().size(), songs());
    // The second mode word reveals the list, also at later openings.
    console().RunText("blimqVRX");
    EXPECT_TRUE(console().Control("scrollView")->activeSelf());
    console().Close();
    frame();
    eightTaps();
    EXPECT_TRUE(console().Control("scrollView")->activeSelf());
}

TEST_F(Console, RowButtonsStopAtThreeAndRaiseTheTotalWithTheSong) {
    eightTaps();
    const SongData& first = SongDataManager::Instance().GetAllItem().front();
    first.SetStarNum(2);
    account().SetTotalStar(10);
    // The rows were built before the star count was set to 2. Reopening builds them again from the
    // song's current value.
    console().Close();
    frame();
    eightTaps();
    songInfo& row = *console().songList().front();
    EXPECT_EQ(row.starNum, 2);
    // The first call takes the song from 2 to 3 and the total from 10 to 11. The second must leave
    // both alone, or the total would drift from the songs.
    row.DoAddStar();
    row.DoAddStar();  // at 3 nothing changes
    EXPECT_EQ(first.StarNum(), 3);
    EXPECT_EQ(row.starNum, 3);
    EXPECT_EQ(account().TotalStar(), 11);
    const int crowns = account().TotalCrown();
    console().DoAddCrownsAll();
    // The gain depends on the crowns the songs already have, so only its range is checked: from
    // nothing to one per song.
    EXPECT_GE(account().TotalCrown(), crowns);
    EXPECT_LE(account().TotalCrown(), crowns + static_cast<int>(songs()));
}

// Hiding keeps the window alive but invisible, and eight more taps show it again. Closing removes
// it, which is checked after a frame has run.
TEST_F(Console, ACommandThatHidesOrClosesActsOnTheWindow) {
    eightTaps();
    console().RunText("zs@1");
    EXPECT_TRUE(DebugConsoleWnd2::Exist());
    EXPECT_FALSE(console().Visible());
    eightTaps();
    EXPECT_TRUE(console().Visible());
    console().RunText("mhs@3");
    frame();
    EXPECT_FALSE(DebugConsoleWnd2::Exist());
    EXPECT_EQ(GlobalFunc::MoreHotSongNeedTimes(), 3);
}

// A fraction is not cut to its whole part: "1.5" gives 0, not 1. Zero therefore stands for
// unreadable text as well as for a typed 0.
TEST(TuningPanel, FieldsReadAsWholeNumbersElseZero) {
    struct Case {
        const char* text;
        int value;
    };
    for (Case c : {Case{"200", 200}, Case{"1.5", 0}, Case{"", 0}, Case{"-3", -3}, Case{"x", 0}})
        EXPECT_EQ(hahahaWnd::FieldValue(c.text), c.value) << c.text;
}

TEST_F(Console, TheTuningPanelKeepsUntouchedValuesAndZeroesFractions) {
    ConstantData::GetMp3LinkTimeOut() = 200;
    ConstantData::SearchResultCount() = 40;
    GlobalFunc::OpenWnd<hahahaWnd>();
    hahahaWnd& panel = *hahahaWnd::Instance();
    EXPECT_NE(dialog::textValue(dialog::textOf(panel.Control("t0"))).find("default2"),
              std::string::npos);
    // Only this field is edited. Apply writes its 1.5 as 0 over the 40, while the 200 must
    // survive. Apply also closes the panel, so the reference must not be used after the next
    // frame.
    panel.Control("Input3")->getComponent<InputField>()->setText("1.5");
    panel.Apply();
    frame();
    EXPECT_FALSE(hahahaWnd::Exist());
    EXPECT_EQ(ConstantData::GetMp3LinkTimeOut(), 200.0f);
    EXPECT_EQ(ConstantData::SearchResultCount(), 0);
}

}  // namespace
}  // namespace qv::game::test
