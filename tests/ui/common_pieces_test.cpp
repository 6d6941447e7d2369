/*
 * Tests the small pieces that the UI root carries beside its windows, and the click mask, which
 * works on an object of its own. Most tests build a root, drive one piece through its public calls
 * and read back whether its object is active, which events were sent or what was logged.
 */
#include <gtest/gtest.h>

#include "core/provided.h"
#include "meta/currency/ui_resource_bar.h"
#include "songlist/library/ui_main_menu.h"
#include "test_windows.h"
#include "ui/common/ui_click_mask.h"
#include "ui/common/ui_common_return.h"
#include "ui/common/ui_fps.h"
#include "ui/common/ui_mask.h"
#include "ui/common_items.h"
#include "ui_fixture.h"

namespace qv::game::test {
namespace {

class CommonPiecesTest : public UiGame {
  protected:
    void SetUp() override {
        resetWindows();
        addWindowTemplate("AlphaWnd");
        addWindowTemplate("BackWnd");
    }
};

TEST_F(CommonPiecesTest, CommonItemsStartHiddenAndTheFrameRateFollowsItsSetting) {
    for (int showFps : {0, 1}) {
        // Written before the root is built, so that the frame rate display starts with this
        // setting.
        preferences->setInt("showFps", showFps);
        UIRoot& root = makeRoot();
        EXPECT_FALSE(root.ResourceBar()->SelfObject()->activeSelf());
        EXPECT_FALSE(root.MainMenu()->SelfObject()->activeSelf());
        EXPECT_FALSE(root.CommonReturn()->SelfObject()->activeSelf());
        EXPECT_EQ(root.Fps()->SelfObject()->activeSelf(), showFps == 1);
        EXPECT_NE(root.Fps()->fpsText, nullptr);
        // The root goes before the next pass builds another, with a frame in between.
        world.destroyImmediate(root.object());
        frame();
    }
}

// Without the home screens' maker the UI root has no currency bar, main menu
// or language widget, says who asked for what, and windows still open.
TEST_F(CommonPiecesTest, WithoutTheirMakerTheCommonItemsAreMissingAndSaySo) {
    provide<CommonItemMaker>(nullptr);
    UIRoot& root = makeRoot();
    EXPECT_EQ(root.ResourceBar(), nullptr);
    EXPECT_EQ(root.MainMenu(), nullptr);
    EXPECT_EQ(root.Quolm(), nullptr);
    EXPECT_NE(root.CommonReturn(), nullptr);
    // Three items are missing, but the message comes once.
    EXPECT_EQ(logged("UIRoot::CreateCommonComponent asked for CommonItemMaker, which nothing "
                     "registered"),
              1u);
    AlphaWnd::Instance()->Open();
    frame();
    EXPECT_TRUE(AlphaWnd::Exist());
}

TEST_F(CommonPiecesTest, BackTapGoesToTheActiveWindowWhenItCanReturn) {
    UIRoot& root = makeRoot();
    root.CommonReturn()->OnReturnClick();  // no window: the event only
    EXPECT_EQ(events("btn_back"), 1u);
    AlphaWnd::Instance()->Open();
    // The tap sends its event again, but Alpha gets no return. With BackWnd opened on top, the
    // third tap reaches it: three events, one return.
    root.CommonReturn()->OnReturnClick();
    EXPECT_EQ(BackWnd::returns, 0);
    BackWnd::Instance()->Open();
    root.CommonReturn()->OnReturnClick();
    EXPECT_EQ(BackWnd::returns, 1);
    EXPECT_EQ(events("btn_back"), 3u);
}

TEST_F(CommonPiecesTest, TouchMaskTurnsOnOnceAndOff) {
    UIRoot& root = makeRoot();
    root.Mask()->EnableMask(true);
    // Enabling twice must not need disabling twice: the single call below turns the mask off.
    root.Mask()->EnableMask(true);
    Object* mask = root.Mask()->Control("Mask");
    EXPECT_TRUE(mask->activeSelf());
    EXPECT_EQ(mask->parent(), root.Mask()->SelfObject());
    root.Mask()->EnableMask(false);
    EXPECT_FALSE(mask->activeSelf());
}

TEST_F(CommonPiecesTest, ClickMaskRemovesItselfAfterItsDelay) {
    makeRoot(false);
    Object& blocker = world.create("Blocker");
    auto& mask = blocker.addComponent<UIClickMask>();
    mask.MaxDelayTime = 0.5f;
    // The delay was set after the component was added, so the object is turned off and on to start
    // with 0.5 s in place. It is still there after 0.4 s and gone by 0.6 s.
    blocker.setActive(false);
    frame();
    blocker.setActive(true);
    frames(0.4);
    EXPECT_TRUE(blocker.activeSelf());
    frames(0.2);
    EXPECT_FALSE(blocker.activeSelf());
}

}  // namespace
}  // namespace qv::game::test
