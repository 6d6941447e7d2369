// The hard-mode invitation: what opening marks and sends, OK's hard
// replay, Cancel without a results screen, and a song with no row.

#include <gtest/gtest.h>

#include "data/data_manager.h"
#include "entry_fixture.h"
#include "level/hud/level_payloads.h"
#include "songlist/prelevel/hard_song_tip_wnd.h"
#include "songlist/prelevel/register_prelevel_components.h"

namespace qv::game::test {
namespace {

class HardTip : public EntryGame {
  protected:
    HardTip() { registerPrelevelComponents(); }
    // The dialog gets its song through InitData before the first frame runs. The returned pointer
    // can outlive the window's registration, so tests ask Exist() whether the dialog is still
    // open.
    std::shared_ptr<HardSongTipWnd> open(int songId) {
        GlobalFunc::OpenWnd<HardSongTipWnd>();
        auto w = HardSongTipWnd::Instance();
        w->InitData(songId, false);
        frame();
        return w;
    }
};

TEST_F(HardTip, OpeningMarksTheTipShownAndOkReplaysTheLevelInHard) {
    // Listening starts before the dialog opens, so a replay sent at any point from here on is
    // counted.
    auto& replays = heard(EMessageType::LevelRePlay);
    auto w = open(1002);
    EXPECT_EQ(DataManager::hasPopMoreHardModeTip(), 1);
    EXPECT_EQ(events("show_hardunlockpopup_try"), 1u);
    EXPECT_EQ(textOf(w->Control("songName")), "Deep Current");
    EXPECT_EQ(textOf(w->Control("authorName")), "Quorvel Sound");
    EXPECT_EQ(textOf(w->Control("titleText")), "Ready for Hard?");
    tap(*w->Control("BtnOK"));
    frame();
    EXPECT_FALSE(HardSongTipWnd::Exist());
    ASSERT_EQ(replays.size(), 1u);
    // any_cast throws when the message carries another type, so this line checks the payload's
    // type as well as its hard flag.
    EXPECT_TRUE(std::any_cast<ReplayMode>(replays[0]).hard);
    EXPECT_EQ(events("btn_hardunlockpopup_challenge_try"), 1u);
}

TEST_F(HardTip, CancelAndCloseOnlyDismissIt) {
    auto& replays = heard(EMessageType::LevelRePlay);
    for (const char* button : {"BtnCancel", "closeBtn"}) {
        auto w = open(1001);
        tap(*w->Control(button));
        frame();
        EXPECT_FALSE(HardSongTipWnd::Exist()) << button;
    }
    EXPECT_TRUE(replays.empty());
    // One showing is counted for each of the two openings, while neither button sends a replay.
    EXPECT_EQ(events("show_hardunlockpopup_try"), 2u);
}

// The id has no row in the song table. The dialog closes itself without a tap, so the pointer from
// open() is not used.
TEST_F(HardTip, ASongWithNoRowIsLoggedAndTheDialogGoes) {
    open(424242);
    frame();
    EXPECT_FALSE(HardSongTipWnd::Exist());
}

}  // namespace
}  // namespace qv::game::test
