// The pre-level window: the lock rule and the saved choice, the lock tip,
// the extra lives, and what Play and Back send and open.

#include <gtest/gtest.h>

#include "entry_fixture.h"
#include "flow/main_script.h"
#include "platform/anim/animator.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/toggle.h"
#include "songlist/card/register_card_components.h"
#include "songlist/library/level_wnd.h"
#include "songlist/library/register_library_components.h"
#include "songlist/prelevel/play_game_wnd.h"
#include "ui/dialogs/guide_wnd.h"

namespace qv::game::test {
namespace {

// The defaults describe a returning player past the first window, which brings up the difficulty
// choice and the extras. A test that wants another start changes the song, the preferences or the
// new-user flag before it calls open().
class PreLevel : public EntryGame {
  protected:
    PreLevel() {
        // Back opens the library, which is made of these.
        registerLibraryComponents();
        registerCardComponents();
        // Past the first window ever, and a returning player.
        preferences->setInt("show_PlayGameWnd_first", 0);
        // This goes through a static call, not through the fixture, so it is set again for every
        // test. The first-window test turns it on.
        MainScript::setNewUser(false);
    }
    // The window reads the song's stars, mode and scene as it comes up, so tests set those first.
    // The returned pointer stays non-null after the window closes, which is why closing is checked
    // with Exist() and not with the pointer.
    std::shared_ptr<PlayGameWnd> open() {
        GlobalFunc::OpenWnd<PlayGameWnd>();
        frame();
        return PlayGameWnd::Instance();
    }
    static bool on(Object* toggle) { return toggle->getComponent<Toggle>()->isOn(); }
    static bool inState(Object* toggle, std::string_view state) {
        return toggle->getComponent<Animator>()->currentState(0).is(state);
    }
};

TEST_F(PreLevel, BelowTwoStarsHardAndEndlessAreLockedAndTheTipComesAndGoes) {
    song->SetStarNum(1);
    auto w = open();
    EXPECT_EQ(textOf(w->Control("MusicName")), "Morning Lanes");
    EXPECT_EQ(textOf(w->Control("BestScore")), "Best: 0");
    EXPECT_FALSE(shown(w->Control("Crowns")));
    EXPECT_FALSE(shown(w->Control("Cups")));
    Object* hard = w->Control("hardToggle");
    // A locked choice has its background faded to 0.4 alpha.
    EXPECT_FLOAT_EQ(w->Control("bg", hard)->getComponent<Image>()->color.a, 0.4f);
    EXPECT_EQ(events("show_gamebagin_difficulty"), 1u);

    Object* tip = w->Control("HardUnlockTips");
    // The tap goes to the overlay child, not to the toggle below it.
    tap(*w->Control("LockChoose", hard));
    EXPECT_FALSE(on(hard));  // the overlay keeps the choice from turning on
    EXPECT_TRUE(shown(tip));
    // The two waits bracket the tip's life: it still shows at 1.4 s and is gone by 1.9 s.
    frames(1.4);
    EXPECT_TRUE(shown(tip));
    frames(0.5);
    EXPECT_FALSE(shown(tip));
    // The alpha is back at 1 once the tip is hidden, so a later tap finds it opaque again.
    EXPECT_FLOAT_EQ(tip->getComponent<CanvasGroup>()->alpha, 1);
    tap(*w->Control("LockChoose", w->Control("EndlessToggle")));
    // The hard and endless overlays report the same event, so one tap on each makes 2.
    EXPECT_EQ(events("btn_gamebegin_hard0"), 2u);
}

TEST_F(PreLevel, UnlockedChoicesCallForAttentionAndChoosingHardLeavesEndlessCalling) {
    song->SetStarNum(2);
    auto w = open();
    Object* normal = w->Control("normalToggle");
    Object* hard = w->Control("hardToggle");
    Object* endless = w->Control("EndlessToggle");
    EXPECT_FALSE(shown(w->Control("LockChoose", hard)));
    EXPECT_TRUE(inState(hard, "Hard"));
    EXPECT_TRUE(inState(endless, "Hard"));
    EXPECT_EQ(song->ModeType(), 0);
    // Normal is on from the start, yet the level still takes the choice.
    EXPECT_EQ(events("btn_gamebegin_normal"), 1u);

    tap(*hard);
    EXPECT_TRUE(on(hard));
    EXPECT_FALSE(on(normal));
    // The modes are 0 for normal, 1 for hard and 2 for endless.
    EXPECT_EQ(song->ModeType(), 1);
    EXPECT_EQ(song->HardTouched(), 1);
    EXPECT_TRUE(inState(hard, "DifficultyChoosed"));
    EXPECT_TRUE(inState(endless, "Hard"));
    frames(0.2);
    EXPECT_TRUE(inState(normal, "Empty"));
    EXPECT_EQ(events("btn_gamebegin_hard1"), 1u);
}

TEST_F(PreLevel, TheSavedChoiceIsSwitchedOnAsIfTapped) {
    song->SetStarNum(3);
    song->SetModeType(2);
    auto w = open();
    EXPECT_TRUE(on(w->Control("EndlessToggle")));
    EXPECT_FALSE(on(w->Control("normalToggle")));
    // The touched mark and the event below show that restoring the choice ran the same handling as
    // a tap, rather than only turning the toggle on.
    EXPECT_EQ(song->InfinityTouched(), 1);
    EXPECT_EQ(events("btn_gamebegin_hard1"), 1u);
}

TEST_F(PreLevel, ASongWithoutAHardChartShowsNoChoice) {
    song->ExistHardLevel = 0;
    auto w = open();
    EXPECT_FALSE(shown(w->Control("Difficulty")));
    EXPECT_EQ(events("show_gamebagin_difficulty"), 0u);
}

TEST_F(PreLevel, OnTheInkWashSceneryTheWindowTurnsToInk) {
    song->Scene = PlayGameWnd::kInkWashScene;
    auto w = open();
    EXPECT_TRUE(shown(w->Control("shuimoBg")));
    const Color ink(0, 0, 0, 155.0f / 255.0f);
    EXPECT_EQ(w->Control("HpAd")->getComponent<Image>()->color, ink);
    // The lives text is looked up below HpAd, and takes the same ink as the button's own image.
    EXPECT_EQ(w->Control("LivesText", w->Control("HpAd"))->getComponent<Text>()->color, ink);
    const float grey = 38.0f / 255.0f;
    EXPECT_EQ(w->Control("TapToStart")->getComponent<Text>()->color, Color(grey, grey, grey, 1));
}

TEST_F(PreLevel, ExtraLivesAreGrantedOncePerWindow) {
    DataManager::hpad() = true;  // the console's switch: no video
    ScoreController& sc = score();
    sc.ResumeLife(1);
    auto w = open();
    Object* button = w->Control("HpAd");
    tap(*button);
    // The total is read after the first tap, so it includes whatever that tap granted. The second
    // tap must leave it unchanged.
    const int total = sc.TotalLifeNum();
    EXPECT_EQ(sc.lifeNum(), total);
    EXPECT_FALSE(shown(w->Control("redPoint", button)));
    EXPECT_TRUE(shown(w->Control("greenPoint", button)));
    tap(*button);
    EXPECT_EQ(sc.TotalLifeNum(), total);
    EXPECT_EQ(events("adv_add_hp_success"), 1u);
    EXPECT_EQ(events("hp_click"), 0u);
    // The switch is shared state outside the fixture, so it is put back for later tests. A failed
    // EXPECT does not leave the test, so this line is still reached.
    DataManager::hpad() = false;
}

TEST_F(PreLevel, PlayStartsTheRunOnceAndClosesOnAHardChoiceItDisarmsTheTip) {
    // Listening starts before the window opens, so a start sent at any point from opening to
    // closing is counted.
    auto& starts = heard(EMessageType::LevelStart);
    song->SetStarNum(2);
    song->SetModeType(1);
    DataManager::SetcanPopMoreHardModeTip(1);
    auto w = open();
    tap(*w->Control("BtnPlay"));
    EXPECT_EQ(starts.size(), 1u);
    EXPECT_FALSE(PlayGameWnd::Exist());
    EXPECT_EQ(DataManager::canPopMoreHardModeTip(), 0);
    EXPECT_EQ(events("btn_taptoplay_hard"), 1u);
    EXPECT_GE(events("btn_gamebegin_taptoplay"), 1u);
}

TEST_F(PreLevel, BackClosesAndOpensTheLibraryWithoutStartingTheRun) {
    auto& starts = heard(EMessageType::LevelStart);
    auto w = open();
    tap(*w->Control("BtnBack"));
    frame();
    EXPECT_FALSE(PlayGameWnd::Exist());
    EXPECT_TRUE(LevelWnd::Exist());
    EXPECT_TRUE(starts.empty());
}

TEST_F(PreLevel, TheFirstWindowEverShowsTheGuideInsteadOfTheExtras) {
    // Both values reverse what the fixture's constructor set, and must be in place before open().
    preferences->setInt("show_PlayGameWnd_first", 1);
    MainScript::setNewUser(true);
    auto w = open();
    EXPECT_EQ(textOf(w->Control("BestScore")), "Your first run starts here!");
    EXPECT_FALSE(shown(w->Control("Difficulty")));
    EXPECT_FALSE(shown(w->Control("HpAd")));
    EXPECT_FALSE(shown(w->Control("BtnBack")));  // a new player has no way back yet
    EXPECT_TRUE(GuideWnd::Exist());
    EXPECT_EQ(events("hp_show"), 0u);
    EXPECT_EQ(events("show_gamebagin_difficulty"), 1u);  // shown before the first show hides it
}

}  // namespace
}  // namespace qv::game::test
