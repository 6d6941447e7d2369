/*
 * Opens small test windows and checks the registry that WindowManager keeps: one window per class,
 * their draw order, which one is active and which survive a mass close. The fixture resets the
 * windows, registers a template for each class and makes a root before every test. Settings such
 * as layer or mayBeActive are static per class, so a test sets them before it opens the window.
 */
#include <gtest/gtest.h>

#include "platform/canvas/canvas.h"
#include "test_windows.h"
#include "ui_fixture.h"

namespace qv::game::test {
namespace {

class WindowManagerTest : public UiGame {
  protected:
    void SetUp() override {
        resetWindows();
        for (const char* name : {"AlphaWnd", "BetaWnd", "GammaWnd", "BackWnd"})
            addWindowTemplate(name);
        root = &makeRoot(false);
    }
    std::vector<std::string> order() {
        // Sort reorders the shared registry itself, so later reads of AllWindows see the sorted
        // order too.
        WindowManager::Sort();
        std::vector<std::string> names;
        for (auto& w : WindowManager::AllWindows()) names.push_back(w->PrefabName());
        return names;
    }
    UIRoot* root = nullptr;
};

TEST_F(WindowManagerTest, OneWindowPerClassTheNewestLast) {
    auto old = AlphaWnd::Instance();
    old->Open();
    BetaWnd::Instance()->Open();
    // Made past Instance(), so it is a second AlphaWnd. Add drops the registered one: the count
    // stays at 2 and the new one stands behind BetaWnd.
    auto fresh = std::make_shared<AlphaWnd>();
    WindowManager::Add(fresh);
    ASSERT_EQ(WindowManager::AllWindows().size(), 2u);
    EXPECT_EQ(WindowManager::AllWindows().back(), fresh);
}

TEST_F(WindowManagerTest, OnlyVisibleWindowsThatMayBeActiveAreActive) {
    EXPECT_EQ(WindowManager::ActiveWindow(), nullptr);
    BetaWnd::mayBeActive = false;
    AlphaWnd::Instance()->Open();
    BetaWnd::Instance()->Open();
    EXPECT_EQ(WindowManager::ActiveWindow(), AlphaWnd::Instance());
    AlphaWnd::Instance()->Hide();
    EXPECT_EQ(WindowManager::ActiveWindow(), nullptr);
    AlphaWnd::Instance()->Show();
    EXPECT_EQ(WindowManager::ActiveWindow(), AlphaWnd::Instance());
}

TEST_F(WindowManagerTest, OrderIsLayerThenCanvasOrderThenSiblingIndexAndStable) {
    AlphaWnd::layer = ECanvasLayer::MessageBox;
    BetaWnd::layer = ECanvasLayer::SubWindow;
    GammaWnd::layer = ECanvasLayer::SubWindow;
    root->CanvasOf(ECanvasLayer::SubWindow)->sortingOrder = 50;  // a layer beats any order
    AlphaWnd::Instance()->Open();
    GammaWnd::Instance()->Open();
    BetaWnd::Instance()->Open();
    EXPECT_EQ(order(), (std::vector<std::string>{"GammaWnd", "BetaWnd", "AlphaWnd"}));
    // GammaWnd opened before BetaWnd in the same layer, so only the sibling index can swap the two
    // here.
    GammaWnd::Instance()->SetAsLastSibling();
    EXPECT_EQ(order(), (std::vector<std::string>{"BetaWnd", "GammaWnd", "AlphaWnd"}));
    // Windows that draw alike keep their registration order.
    auto a = std::make_shared<BackWnd>();
    WindowManager::Add(a);
    EXPECT_EQ(order().front(), "BackWnd");
}

TEST_F(WindowManagerTest, CloseAllKeepsTheGivenClassesInTheirOrder) {
    AlphaWnd::Instance()->Open();
    BetaWnd::Instance()->Open();
    GammaWnd::Instance()->Open();
    // The kept windows are fresh objects, so they match by class and not by identity. The list
    // names GammaWnd first, yet the survivors keep their own order.
    WindowManager::CloseAll({std::make_shared<GammaWnd>(), std::make_shared<AlphaWnd>()});
    EXPECT_EQ(order(), (std::vector<std::string>{"AlphaWnd", "GammaWnd"}));
    EXPECT_FALSE(BetaWnd::Exist());
    EXPECT_TRUE(GammaWnd::Exist());
}

TEST(WindowStyleTest, FlagsCombineWithoutTouchingTheOperand) {
    WindowStyle background(WindowStyle::Background);
    EXPECT_FALSE(background.Contains(0));
    // 5 is 4 + 1 and the option holds only 4: one shared bit is enough. Zero shares none.
    EXPECT_TRUE(background.Contains(5));
    WindowStyle more = background + WindowStyle::Return;
    EXPECT_EQ(background.option, 4);
    EXPECT_EQ(more.option, 12);
    EXPECT_EQ((more - WindowStyle::Background).option, 8);
}

}  // namespace
}  // namespace qv::game::test
