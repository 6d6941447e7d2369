// The pause and revive windows: what they send, what they call, their
// countdown and the per-day count of declined revives.

#include <gtest/gtest.h>

#include <chrono>

#include "data/data_manager.h"
#include "hud_fixture.h"
#include "level/hud/pause_wnd.h"
#include "level/hud/revive_wnd.h"
#include "platform/canvas/image.h"
#include "platform/scene/scene_manager.h"
#include "services/remote_data.h"

namespace qv::game::test {
namespace {

// Starts with the tutorial off, because the quit button takes another path during one: it then
// ends no run and loads the home scene instead. The tutorial case below turns the flag back on
// before it opens the window.
class PauseTest : public HudGame {
  protected:
    PauseTest() { DataManager::SetNeedTutorial(0); }
    // Runs one frame before handing the window back, so text and layout are read after its first
    // update. Each opening needs a fresh call, since the pointer from an earlier one belongs to a
    // window that has closed.
    std::shared_ptr<PauseWnd> open() {
        GlobalFunc::OpenWnd<PauseWnd>();
        frame();
        return PauseWnd::Instance();
    }
};

TEST_F(PauseTest, ContinueSendsOneResumeAndQuitEndsTheRunOnce) {
    // Both counters are references to live counts, so they go on counting over the two openings
    // below and are never reset between them.
    int& resumes = count(EMessageType::LevelResume);
    int& overs = count(EMessageType::LevelGameOverDirectly);
    auto pause = open();
    EXPECT_EQ(textOf(pause->Control("TextDescrition")), "Paused");
    EXPECT_EQ(textOf(pause->Control("BtnContinue")), "Continue");
    EXPECT_FALSE(pause->Control("TextProgress")->activeSelf());  // kept hidden
    tap(*pause->Control("BtnContinue"));
    EXPECT_EQ(resumes, 1);
    EXPECT_FALSE(PauseWnd::Exist());

    pause = open();
    tap(*pause->Control("BtnBack"));
    EXPECT_EQ(overs, 1);
    // Still the 1 from the first opening: quitting sends no resume of its own.
    EXPECT_EQ(resumes, 1);
    EXPECT_EQ(events("btn_pause_back"), 1u);
    EXPECT_FALSE(PauseWnd::Exist());
}

TEST_F(PauseTest, TheOrnamentsHugTheTitle) {
    auto pause = open();
    Object* title = pause->Control("TextDescrition");
    // The ornaments follow the drawn width, which can't exceed the title's box. A text 200 wide in
    // a box of 300 gives w = 200, so the splits sit at -125 and 125; a text of 400 would be held
    // to 300 and give -175 and 175.
    const float w =
        std::min(title->getComponent<Text>()->preferredWidth(), RectTransform::of(*title).size().x);
    EXPECT_NEAR(RectTransform::of(*pause->Control("LeftSplit")).anchoredPosition().x, -w / 2 - 25,
                0.5f);
    EXPECT_NEAR(RectTransform::of(*pause->Control("RightSplit")).anchoredPosition().x, w / 2 + 25,
                0.5f);
}

TEST_F(PauseTest, QuittingALaterTutorialRunClearsItsFlagsAndGoesHome) {
    // Going home loads this scene by name, so the library needs a template under that name; one
    // bare object is enough to find it by.
    templates->addSource("scenes/Home", "<template><object name=\"HomeStandIn\"/></template>");
    world.service<SceneManager>().setTemplates(*templates);
    // Needed but not the first: this pair makes it a later tutorial run. It has to be set before
    // the tap, which picks its path from the flags.
    DataManager::SetNeedTutorial(1);
    DataManager::SetFirstTutorial(0);
    int& overs = count(EMessageType::LevelGameOverDirectly);
    auto pause = open();
    tap(*pause->Control("BtnBack"));
    EXPECT_EQ(DataManager::NeedTutorial(), 0);
    EXPECT_EQ(DataManager::FirstTutorial(), 0);
    EXPECT_EQ(overs, 0);
    EXPECT_EQ(events("btn_pause_tutorial_back"), 1u);
    // The scene is looked up only after a frame has run, which gives the load its turn.
    frame();
    EXPECT_NE(world.service<SceneManager>().findScene("scenes/Home"), nullptr);
}

class ReviveTest : public HudGame {
  protected:
    ReviveTest() {
        DataManager::SetNeedTutorial(0);
        reviveProgressAsIs = true;
    }
    // Unlike the pause helper this runs no frame, so a test can read the count at its full "4"
    // before any time has passed.
    std::shared_ptr<ReviveWnd> open() {
        GlobalFunc::OpenWnd<ReviveWnd>();
        return ReviveWnd::Instance();
    }
    std::string countText() { return textOf(ReviveWnd::Instance()->Control("TextCountDown")); }
};

TEST_F(ReviveTest, LeftAloneItCountsFourToZeroThenTheResultsFollow) {
    progress = 0.999f;
    auto revive = open();
    // The share is cut, not rounded: 99.9% reads "99%", so an unfinished run can't claim 100%.
    EXPECT_EQ(textOf(revive->Control("ProgressText")), "99%");
    EXPECT_EQ(textOf(revive->Control("HintText")), "Carry on from the last checkpoint.");
    std::string seen = countText();
    // One reading a second, joined into one string, checks the order and that no number is skipped
    // or shown twice.
    for (int s = 0; s < 4; ++s) {
        frames(1.0);
        seen += countText();
    }
    EXPECT_EQ(seen, "43210");
    // Showing "0" is not yet the end; the results are called a moment later, within the next 0.05
    // s.
    EXPECT_EQ(called("results"), 0u);
    frames(0.05);
    EXPECT_EQ(called("results"), 1u);
    EXPECT_FALSE(ReviveWnd::Exist());
}

// Away from the app at "3" (another app, the phone locked): the offer and
// its ring wait, as the run does, and go on from there on return.
TEST_F(ReviveTest, AwayFromTheAppTheCountdownWaits) {
    auto revive = open();
    frames(1.0);
    ASSERT_EQ(countText(), "3");
    Image* ring = revive->Control("Middle")->getComponent<Image>();
    ASSERT_TRUE(ring);
    // The text changes once a second and could hide a small drift, so the ring's fill is compared
    // as well.
    const float fill = ring->fillAmount();
    world.broadcastAppPause(true);
    // Ten seconds is more than twice the whole count, so a countdown still running would have
    // reached the results.
    frames(10);
    EXPECT_EQ(countText(), "3");
    EXPECT_FLOAT_EQ(ring->fillAmount(), fill);
    EXPECT_EQ(called("results"), 0u);
    world.broadcastAppPause(false);
    frames(1.0);
    EXPECT_EQ(countText(), "2");
    // From "2" there are two seconds left, plus a little to pass the end. Only time in the app
    // adds up: 1.0 + 1.0 + 2.1 = 4.1 s.
    frames(2.1);
    EXPECT_EQ(called("results"), 1u);
}

TEST_F(ReviveTest, TheFreeReviveSendsOneReviveAndResetsTheCount) {
    // Starts above zero, or the reset checked below would prove nothing.
    DataManager::SetNotReviveTimes(2);
    int& revives = count(EMessageType::LevelRevive);
    auto revive = open();
    frames(1.5);
    tap(*revive->Control("BtnInfinitResu"));
    EXPECT_EQ(revives, 1);
    EXPECT_FALSE(ReviveWnd::Exist());
    EXPECT_EQ(DataManager::NotReviveTimes(), 0);
    // About 2.5 s of the count were left at the tap, so four seconds would have run it out.
    frames(4);
    EXPECT_EQ(called("results"), 0u);  // the countdown died with the window
}

TEST_F(ReviveTest, ACoveringWindowStopsTheCountWhichStartsAgainFromFour) {
    open();
    frames(2.1);
    EXPECT_EQ(countText(), "2");
    GlobalFunc::OpenWnd<PauseWnd>();  // any window above it
    // Under 2 s were left when the other window opened; three more would have ended the count had
    // it gone on underneath.
    frames(3);
    EXPECT_EQ(called("results"), 0u);
    PauseWnd::Instance()->Close();
    frame();
    EXPECT_EQ(countText(), "4");
    // The whole four seconds are due again; the 2.1 s spent before the cover are not credited.
    frames(4.1);
    EXPECT_EQ(called("results"), 1u);
}

// The offer opens under fingers still tapping the lanes: a tap in its first
// half second lands on the blocker, not on a button.
TEST_F(ReviveTest, TapsInItsFirstHalfSecondReachNoButton) {
    auto revive = open();
    frames(0.3);
    tap(*revive->Control("BtnBack"));
    EXPECT_TRUE(ReviveWnd::Exist());
    EXPECT_EQ(called("results"), 0u);
    // Now 0.6 s after opening, so the same tap on the same button gets through.
    frames(0.3);
    tap(*revive->Control("BtnBack"));
    EXPECT_FALSE(ReviveWnd::Exist());
    EXPECT_EQ(called("results"), 1u);
}

TEST_F(ReviveTest, DeclinedOffersCountUpToTwoPerDayAndTheThirdWearsTheExtra) {
    struct Step {
        int opensAt;
        bool extra;
    };
    // A fixed date keeps all four offers on one day, whatever the real clock says.
    clock.setDate(WallTime{} + std::chrono::hours(24 * 12000));
    // Each decline raises the count for the next opening, up to 2: the openings read 0, 1, 2 and
    // 2. The extra image shows once the count is 2, so the third and fourth offers wear it.
    for (Step step : {Step{0, false}, Step{1, false}, Step{2, true}, Step{2, true}}) {
        auto revive = open();
        EXPECT_EQ(DataManager::NotReviveTimes(), step.opensAt);
        EXPECT_EQ(revive->Control("ExtraImg")->activeSelf(), step.extra);
        frames(0.6);  // past the blocker of its first half second
        tap(*revive->Control("BtnBack"));
        EXPECT_FALSE(ReviveWnd::Exist());
    }
    EXPECT_EQ(called("results"), 4u);
    EXPECT_EQ(events("btn_revive_back"), 4u);
    EXPECT_EQ(DataManager::NotReviveTimes(), 2);

    // A new day starts the count again.
    clock.setDate(WallTime{} + std::chrono::hours(24 * 12001));
    // The count is read before this offer is declined, so it is the opening itself that notices
    // the new day.
    open();
    EXPECT_EQ(DataManager::NotReviveTimes(), 0);
    // Called directly rather than tapped, so there is no blocker to wait out.
    ReviveWnd::Instance()->OnClickBack();

    // With the remote switch off the count stays at 0.
    RemoteData::SetValue(RemoteData::Key::extra_revive, 0);
    // Three rounds, because with the switch on the third opening would already read 2.
    for (int i = 0; i < 3; ++i) {
        open();
        EXPECT_EQ(DataManager::NotReviveTimes(), 0);
        ReviveWnd::Instance()->OnClickBack();
    }
}

}  // namespace
}  // namespace qv::game::test
