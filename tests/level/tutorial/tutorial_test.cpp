// The lesson: the story's pace and its way out, the timed tips of the lesson
// run, the one-time miss tip and the hand-over to the first song.

#include <gtest/gtest.h>

#include "../../ui/widgets_fixture.h"
#include "data/data_manager.h"
#include "data/song_data.h"
#include "data/ui_localization.h"
#include "level/run/game_scene.h"
#include "level/tutorial/in_game_tutorial_wnd.h"
#include "level/tutorial/register_tutorial_components.h"
#include "level/tutorial/tutorial_manager.h"
#include "platform/canvas/canvas_group.h"
#include "platform/scene/object_pool.h"
#include "ui/dialogs/dialog_support.h"

namespace qv::game::test {
namespace {

using Type = InGameTutorialDataType;

// The name goes to the one field that fits the type: a prefab name for Object, a text key for
// Text. For ImageBG it is dropped. isShow and isHide keep their defaults, so a fresh row counts as
// neither shown nor hidden.
InGameTutorialData tip(Type type, float start, float end, int slot, std::string name = {}) {
    InGameTutorialData row;
    row.type = type;
    row.startTime = start;
    row.endTime = end;
    row.index = slot;
    if (type == Type::Object) row.imgNameStr = std::move(name);
    if (type == Type::Text) row.txtContentStr = std::move(name);
    return row;
}

// Every test starts with the window already open on a fresh root and one frame run. The tests play
// the level's part themselves by calling ProcessTutorial with run times of their choice. The
// shared pointer keeps the window object alive after it has closed.
class TutorialTest : public WidgetsGame {
  protected:
    TutorialTest() {
        registerTutorialComponents();
        makeRoot();
        window = InGameTutorialWnd::Instance();
        window->Open();
        frame();
    }
    TutorialManager& manager() { return TutorialManager::Instance(); }
    Object* control(const char* name) { return window->Control(name); }
    // A control under an inactive parent counts as not shown, and so does a name the window lacks.
    // A misspelt name would therefore satisfy EXPECT_FALSE, so check spelling when adding such a
    // line.
    bool shown(const char* name) {
        Object* o = control(name);
        return o && o->activeInHierarchy();
    }
    std::string tipText(int slot) { return dialog::textValue(window->tipTxt[slot].get()); }
    // The story runs until the backdrop starts fading away.
    float storySeconds(bool tapEachText) {
        // The hook only counts, so no pre-level window is needed. With FirstTutorial at 0 the
        // story leads to the lesson run; at 1 the first song would follow instead.
        manager().openPlayGameWnd = [this] { ++preLevelOpened; };
        DataManager::SetFirstTutorial(0);
        manager().StartShowStory();
        float t = 0;
        // The 30 s limit ends the loop if the backdrop never fades. The result is then about 30,
        // which fails the checks of both callers.
        while (dialog::alphaOf(control("StoryBg")) >= 1 && t < 30) {
            if (tapEachText && window->isStoryShowing && dialog::alphaOf(control("StoryTxt")) >= 1)
                tap(*control("StoryBg"));
            frame();
            // Time is counted in frames, not by the clock: 600 passes read as 10 s.
            t += 1.0f / 60;
        }
        return t;
    }

    std::shared_ptr<InGameTutorialWnd> window;
    int preLevelOpened = 0;
};

// Both ends of a span are exclusive for the change: with 2 to 5, time 2.0 still shows nothing,
// 2.01 shows, 5.0 still shows and 5.01 hides. One row of each type shares the span, so all three
// must switch together.
TEST_F(TutorialTest, ATipShowsAfterItsStartAndHidesAfterItsEnd) {
    manager().inGameTutorialDatas = {tip(Type::Text, 2, 5, 0, "Tutorial_5"),
                                     tip(Type::Object, 2, 5, 1, "TutorialClick"),
                                     tip(Type::ImageBG, 2, 5, 0)};
    manager().ProcessTutorial(2.0f);
    EXPECT_FALSE(shown("TutorialTxt0"));  // a tip shows once the run time is past its start
    manager().ProcessTutorial(2.01f);
    EXPECT_TRUE(shown("TutorialTxt0"));
    EXPECT_TRUE(shown("TipCard0"));
    EXPECT_EQ(tipText(0), UILocalization::Name("Tutorial_5"));
    EXPECT_TRUE(shown("tipBgImg"));
    Object* hand = world.get(window->tipObj[1]);
    ASSERT_TRUE(hand);
    EXPECT_TRUE(hand->activeInHierarchy());
    EXPECT_EQ(hand->parent(), control("PrefabParent"));
    EXPECT_EQ(hand->transform().localScale().x, -1);  // slot 1 is mirrored
    manager().ProcessTutorial(5.0f);
    EXPECT_TRUE(shown("TutorialTxt0"));
    manager().ProcessTutorial(5.01f);
    EXPECT_FALSE(shown("TipCard0"));
    EXPECT_FALSE(shown("tipBgImg"));
    // Hiding returns the hand to the pool instead of destroying it, which is why its id can still
    // be read through the old pointer here.
    EXPECT_FALSE(world.service<ObjectPool>().isSpawned(hand->id()));
    for (const auto& row : manager().inGameTutorialDatas) EXPECT_TRUE(row.isShow && row.isHide);
}

// The run time jumps from 1.5 to 3.0, over the whole span 2 to 2.01 of the last two rows. They
// must end up marked hidden without ever being shown. The second row shares slot 0 with the first,
// whose span lasts until 10, so a careless hide would take away the wrong hand.
TEST_F(TutorialTest, ATipWhoseSpanPassesInOneFrameIsNeverShownAndLeavesItsSlotAlone) {
    manager().inGameTutorialDatas = {tip(Type::Object, 1, 10, 0, "TutorialClick"),
                                     tip(Type::Object, 2, 2.01f, 0, "TutorialHold"),
                                     tip(Type::Text, 2, 2.01f, 1, "Tutorial_6")};
    manager().ProcessTutorial(1.5f);
    const ObjectId click = window->tipObj[0];
    ASSERT_TRUE(world.get(click));
    manager().ProcessTutorial(3.0f);  // a long frame
    EXPECT_FALSE(manager().inGameTutorialDatas[1].isShow);
    EXPECT_TRUE(manager().inGameTutorialDatas[1].isHide);
    EXPECT_FALSE(shown("TutorialTxt1"));
    EXPECT_EQ(window->tipObj[0], click);  // the hand of the running tip stays
    EXPECT_TRUE(world.service<ObjectPool>().isSpawned(click));
}

TEST_F(TutorialTest, BadRowsAreReportedAndShowNothing) {
    manager().inGameTutorialDatas = {tip(Type::Object, 0, 9, 0, "TutorialWave"),
                                     tip(Type::Text, 0, 9, 2, "Tutorial_5")};
    manager().ProcessTutorial(1);
    // Time 1 lies inside both spans and 10 is past their end. The counts of one below cover both
    // calls, so hiding a bad row must not report it again.
    manager().ProcessTutorial(10);
    EXPECT_FALSE(world.get(window->tipObj[0]));
    EXPECT_FALSE(shown("TipCard0"));
    EXPECT_EQ(logged("no tip object \"TutorialWave\""), 1u);
    EXPECT_EQ(logged("names slot 2"), 1u);
}

TEST_F(TutorialTest, TheTableGivesEveryTipInOrderInSeconds) {
    manager().SetData();
    ASSERT_FALSE(manager().inGameTutorialDatas.empty());
    const auto& first = manager().inGameTutorialDatas.front();
    EXPECT_FLOAT_EQ(first.startTime, 2.609f);
    EXPECT_FLOAT_EQ(first.endTime, 6.609f);
    EXPECT_EQ(first.imgNameStr, "TutorialClick");
    // These are the conditions under which ProcessTutorial can show a row at all: a slot the
    // window has, a span that is not empty and, for an object, a name that tipObjects knows. A
    // table row breaking one would be reported or skipped in play.
    for (const auto& row : manager().inGameTutorialDatas) {
        EXPECT_TRUE(row.HasSlot());
        EXPECT_LT(row.startTime, row.endTime);
        if (row.type == Type::Object) {
            EXPECT_TRUE(window->tipObjects.contains(row.imgNameStr));
        }
    }
    EXPECT_EQ(manager().storyStrs.size(), 3u);
}

TEST_F(TutorialTest, TheMissTipIsSetOncePerSetData) {
    manager().SetData();
    for (int miss = 0; miss < 3; ++miss) {
        manager().ShowMissTips();
        if (miss == 0) {
            EXPECT_EQ(tipText(0), UILocalization::Name("Tutorial_18"));
        }
        dialog::setText(window->tipTxt[0].get(), "other");
    }
    EXPECT_EQ(tipText(0), "other");
    // SetData arms the tip again, so the next miss replaces the "other" left by the loop.
    manager().SetData();  // a replay
    manager().ShowMissTips();
    EXPECT_EQ(tipText(0), UILocalization::Name("Tutorial_18"));
}

TEST_F(TutorialTest, UntouchedTheStoryTakesTenSecondsThenOpensTheLessonRun) {
    const float seconds = storySeconds(false);
    // 0.5 + 3 * 3 + 0.5 gives 10 s for the three story texts. The tolerance of 0.1 s is six
    // frames.
    EXPECT_NEAR(seconds, 0.5f + 3 * 3 + 0.5f, 0.1f);
    EXPECT_EQ(window->storyPage(), 3);
    EXPECT_TRUE(shown("LetsGo"));  // the last text's own mark
    EXPECT_FALSE(shown("TapHint")) << "one call to action on the last page";
    // This fixture creates no GameScene, so the end of the story logs the missing level once, yet
    // still calls the hook.
    EXPECT_EQ(logged("no level to set up"), 1u);
    EXPECT_EQ(preLevelOpened, 1);
    // storySeconds returns as soon as the backdrop starts to fade, so it needs this extra time to
    // disappear.
    frames(1.2);
    EXPECT_FALSE(shown("StoryBg"));
}

// Tapping shortens the story to under half its untouched length, but the last page is still
// reached and the hook still runs once. A tap ends a text; it does not skip the rest.
TEST_F(TutorialTest, TappingTheBackdropEndsEachTextAtOnce) {
    const float seconds = storySeconds(true);
    EXPECT_LT(seconds, 5.0f);
    EXPECT_EQ(window->storyPage(), 3);
    EXPECT_EQ(preLevelOpened, 1);
}

TEST_F(TutorialTest, SkipEndsTheLessonAndStopsTheStory) {
    manager().openPlayGameWnd = [this] { ++preLevelOpened; };
    manager().StartShowStory();
    frames(1.5);
    ASSERT_TRUE(shown("SkipBtn"));
    EXPECT_TRUE(shown("TapHint"));  // the first page asks for a tap
    EXPECT_FALSE(shown("LetsGo"));
    tap(*control("SkipBtn"));
    EXPECT_FALSE(manager().IsStoryRunning());
    EXPECT_FALSE(InGameTutorialWnd::Exist());
    EXPECT_EQ(DataManager::NeedTutorial(), 0);
    EXPECT_EQ(DataManager::FirstTutorial(), 0);
    // Twelve seconds outlast the full ten-second story, so one that was still running would reach
    // its end and show up in the two checks below.
    frames(12);
    EXPECT_EQ(preLevelOpened, 0);
    EXPECT_EQ(logged("no level to set up"), 0u);
}

// Leaving by the return button stops the story just as skipping does, but both flags stay at 1,
// where skipping sets them to 0. That difference is what brings the lesson back next time.
TEST_F(TutorialTest, BackGoesHomeWithTheLessonStillAhead) {
    manager().openPlayGameWnd = [this] { ++preLevelOpened; };
    manager().StartShowStory();
    frames(1.5);
    tap(*control("UICommonReturn"));
    EXPECT_FALSE(manager().IsStoryRunning());
    EXPECT_EQ(DataManager::NeedTutorial(), 1);
    EXPECT_EQ(DataManager::FirstTutorial(), 1);
    frames(12);
    EXPECT_EQ(preLevelOpened, 0);
}

TEST_F(TutorialTest, AStoryWhoseLevelIsGoneSetsUpNothingAfterIt) {
    // Any scene load (the loading screen's way back, a quick play) takes the
    // level away while the story, which outlives scenes, is still telling.
    DataManager::SetFirstTutorial(0);
    // The level must exist before the story starts. A story that never had one logs "no level to
    // set up" and still calls the hook; one that loses its level midway must do neither.
    Object& levelObject = world.create("GameLevel");
    levelObject.addComponent<GameScene>();
    manager().openPlayGameWnd = [this] { ++preLevelOpened; };
    manager().StartShowStory();
    frames(1.5);
    world.destroyImmediate(levelObject);
    frames(12);
    EXPECT_EQ(preLevelOpened, 0);
    EXPECT_EQ(logged("no level to set up"), 0u);
    EXPECT_FALSE(manager().IsStoryRunning());
}

TEST_F(TutorialTest, TheFirstSongFollowsAndClearsBothFlags) {
    preferences->setString("OtherChannel", "default2");  // the song table's choice draws none
    // The panel is called directly, without a story before it, so both flags must be cleared by
    // this call itself.
    window->ShowFirstSongPanel();
    EXPECT_EQ(DataManager::NeedTutorial(), 0);
    EXPECT_EQ(DataManager::FirstTutorial(), 0);
    EXPECT_TRUE(DataManager::IsFirstSong());
    ASSERT_TRUE(DataManager::PlaySong());
    EXPECT_EQ(DataManager::PlaySong()->SongId, 1001);
    EXPECT_EQ(events("show_firstsong"), 1u);
}

}  // namespace
}  // namespace qv::game::test
