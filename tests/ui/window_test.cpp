/*
 * Takes test windows through opening, raising, hiding, fading and closing, and checks the hooks,
 * analytics events and shared items that each step touches. Hook counts gather in the static calls
 * of a window class, and switches such as style and vetoClose are static as well, so they are set
 * before the step that reads them. Analytics are checked by reading back the event file in the
 * data folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "meta/currency/ui_resource_bar.h"
#include "platform/anim/animation_loader.h"
#include "platform/anim/animator.h"
#include "platform/canvas/canvas_group.h"
#include "services/analytic_helper.h"
#include "songlist/library/ui_main_menu.h"
#include "test_windows.h"
#include "ui/common/ui_common_return.h"
#include "ui_fixture.h"

namespace qv::game::test {
namespace {

class WindowTest : public UiGame {
  protected:
    void SetUp() override {
        resetWindows();
        // Every class gets the same tree: Button lies under Deep, which starts inactive. The
        // lookup test needs a part that is present but not active in the hierarchy.
        for (const char* name : {"AlphaWnd", "BetaWnd", "GammaWnd", "BackWnd"})
            addWindowTemplate(name,
                              "<object name=\"Panel\"><object name=\"Deep\" active=\"false\">"
                              "<object name=\"Button\"/></object></object>");
        root = &makeRoot();
    }
    UIRoot* root = nullptr;
};

TEST_F(WindowTest, InstanceIsFreshUntilOpenedAndAfterClose) {
    // Instance() registers nothing by itself. Until Open, each call makes another object, so a
    // test must hold on to the pointer it means to open.
    auto first = AlphaWnd::Instance();
    auto second = AlphaWnd::Instance();
    EXPECT_NE(first, second);
    second->Open();
    EXPECT_TRUE(AlphaWnd::Exist());
    EXPECT_EQ(AlphaWnd::Instance(), second);
    EXPECT_EQ(second->WndObject()->parent(), root->SafeLayer(ECanvasLayer::SubWindow));
    EXPECT_EQ(second->WndObject()->name(), "AlphaWnd");

    second->Close();
    EXPECT_FALSE(AlphaWnd::Exist());
    auto third = AlphaWnd::Instance();
    EXPECT_NE(third, second);
    EXPECT_TRUE(third->WinStyle().IsEmpty());
    third->Open();  // the kept template: loaded once for the class
    EXPECT_EQ(logged("Create Prefab Name AlphaWnd"), 1u);
}

TEST_F(WindowTest, OpeningAnOpenWindowRaisesItWithoutOpeningAgain) {
    auto alpha = AlphaWnd::Instance();
    alpha->Open();
    BetaWnd::Instance()->Open();
    EXPECT_EQ(WindowManager::ActiveWindow().get(), BetaWnd::Instance().get());
    alpha->Open();
    // The second Open only raises the window: the open hook stays at 1, while alpha is activated a
    // second time and beta, active until then, is deactivated once.
    EXPECT_EQ(AlphaWnd::calls.open, 1);
    EXPECT_EQ(logged("The window already opened!"), 1u);
    EXPECT_EQ(WindowManager::ActiveWindow(), alpha);
    EXPECT_EQ(AlphaWnd::calls.active, 2);
    EXPECT_EQ(BetaWnd::calls.deactive, 1);
}

TEST_F(WindowTest, RootLayerAddedInOnOpenDoesNotMoveThatOpening) {
    AlphaWnd::style = WindowStyle::InRootLayer;
    auto alpha = AlphaWnd::Instance();
    alpha->Open();
    // The flag comes too late for this opening: the parent is still the SubWindow safe area.
    EXPECT_EQ(alpha->WndObject()->parent(), root->SafeLayer(ECanvasLayer::SubWindow));
}

TEST_F(WindowTest, VetoedCloseKeepsWindowOpenRegisteredAndVisible) {
    AlphaWnd::vetoClose = true;
    auto alpha = AlphaWnd::Instance();
    alpha->Open();
    alpha->Close();
    EXPECT_TRUE(AlphaWnd::Exist());
    EXPECT_TRUE(alpha->Visible());
    // The registry is checked as well as the window, because a Close that unregistered before
    // asking the hook would leave a visible window nobody tracks.
    EXPECT_EQ(WindowManager::AllWindows().size(), 1u);
}

TEST_F(WindowTest, ShowAndHideRunTheirHooksAroundTheObject) {
    auto alpha = AlphaWnd::Instance();
    alpha->Hide();  // never opened: only the hook
    EXPECT_EQ(AlphaWnd::calls.hide, 1);
    alpha->Open();
    alpha->Hide();
    // The hide hook runs after the object is switched off and the show hook before it is switched
    // on, so both find the window invisible.
    EXPECT_FALSE(AlphaWnd::calls.visibleAtHide);
    EXPECT_EQ(WindowManager::ActiveWindow(), nullptr);
    alpha->Show();
    EXPECT_FALSE(AlphaWnd::calls.visibleAtShow);
    EXPECT_EQ(WindowManager::ActiveWindow(), alpha);
}

TEST_F(WindowTest, FirstActivationOnTheDeviceIsReportedOnce) {
    auto alpha = AlphaWnd::Instance();
    alpha->Open();
    alpha->Close();
    AlphaWnd::Instance()->Open();
    // The default of 1 stands for a key never stored; the first activation writes 0. Two openings
    // therefore give one first-time event but two location events, and only the closed window has
    // ended its page.
    EXPECT_EQ(preferences->getInt("show_AlphaWnd_first", 1), 0);
    EXPECT_EQ(events("show_AlphaWnd_first"), 1u);
    EXPECT_EQ(events("show_alphawnd"), 2u);  // the location, at each activation
    EXPECT_EQ(events("page_end"), 1u);       // the page of the closed one
}

// The "p" parameter of the last analytics event of that name ("" when absent).
std::string pageOfLastEvent(const std::filesystem::path& dataDir, std::string_view name) {
    std::ifstream in(dataDir / AnalyticHelper::kEventFile);
    // Differs from "" so that an event never written cannot pass for an event without a page.
    std::string page = "<no event>";
    for (std::string line; std::getline(in, line);) {
        const auto entry = nlohmann::json::parse(line);
        // The loop goes on after a match, so the last event of that name wins.
        if (entry.value("service", "") != "analytics" || entry.value("event", "") != name) continue;
        page = entry.contains("params") ? entry["params"].value("p", "") : "";
    }
    return page;
}

TEST_F(WindowTest, EventsCarryThePageOfTheActiveWindow) {
    AnalyticHelper::FireEvent("probe");
    EXPECT_EQ(pageOfLastEvent(dataDir, "probe"), "");  // no window was active yet

    auto alpha = AlphaWnd::Instance();
    struct Step {
        std::function<void()> act;
        const char* page;
    };
    // The steps share their state: each builds on the windows the earlier ones left open, so their
    // order matters.
    const Step steps[] = {
        {[&] { alpha->Open(); }, "show_alphawnd"},
        {[] { BetaWnd::Instance()->Open(); }, "show_betawnd"},
        {[] { BetaWnd::Instance()->Close(); }, "show_alphawnd"},  // active again
        {[&] { alpha->Close(); }, "show_alphawnd"},               // the last page stays
    };
    for (const Step& step : steps) {
        step.act();
        AnalyticHelper::FireEvent("probe");
        SCOPED_TRACE(step.page);
        EXPECT_EQ(pageOfLastEvent(dataDir, "probe"), step.page);
        EXPECT_EQ(AnalyticHelper::CurrentPage(), step.page);
    }
    // With false as the third argument the event carries no page, although CurrentPage still holds
    // show_alphawnd from the last step.
    AnalyticHelper::FireEvent("unpaged", {}, false);
    EXPECT_EQ(pageOfLastEvent(dataDir, "unpaged"), "");
}

TEST_F(WindowTest, WindowThatMayNotBeActiveNeverGetsActivated) {
    AlphaWnd::mayBeActive = false;
    AlphaWnd::Instance()->Open();
    EXPECT_EQ(AlphaWnd::calls.active, 0);
    EXPECT_EQ(WindowManager::ActiveWindow(), nullptr);
}

TEST_F(WindowTest, ActivationPlacesTheCommonItemsByStyle) {
    struct Case {
        int style;
        bool bar, menu, back;
    };
    const Case cases[] = {
        {WindowStyle::ShowResources | WindowStyle::MainMenu, true, true, false},
        {WindowStyle::HideResources, false, false, false},
        {WindowStyle::Return, false, false, true},
        {WindowStyle::KeepOriginal, true, true, false},  // after the first case: kept as is
    };
    for (const Case& c : cases) {
        // The style is set before the old window closes; it is the next Open that applies it.
        AlphaWnd::style = c.style;
        if (AlphaWnd::Exist()) AlphaWnd::Instance()->Close();
        // KeepOriginal leaves the common items as they are, so a known state has to come first.
        // Without this extra opening the Return case would still show: bar and menu off, back
        // button on.
        if (c.style == WindowStyle::KeepOriginal) {
            AlphaWnd::style = WindowStyle::ShowResources | WindowStyle::MainMenu;
            AlphaWnd::Instance()->Open();
            AlphaWnd::Instance()->Close();
            AlphaWnd::style = c.style;
        }
        AlphaWnd::Instance()->Open();
        SCOPED_TRACE(c.style);
        EXPECT_EQ(root->ResourceBar()->SelfObject()->activeSelf(), c.bar);
        EXPECT_EQ(root->MainMenu()->SelfObject()->activeSelf(), c.menu);
        EXPECT_EQ(root->CommonReturn()->SelfObject()->activeSelf(), c.back);
    }
    // The bar and the back button sit in the Common canvas's safe area.
    EXPECT_EQ(root->ResourceBar()->SelfObject()->parent(), root->SafeLayer(ECanvasLayer::Common));
}

TEST_F(WindowTest, FadeCloseWithoutClosingLeavesTheWindowTransparent) {
    auto alpha = AlphaWnd::Instance();
    alpha->Open();
    int done = 0;
    // The first argument false keeps the window registered after the fade; the callback must still
    // run, and just once.
    alpha->FadeClose(false, [&] { ++done; });
    frames(0.7);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(AlphaWnd::Exist());
    EXPECT_FLOAT_EQ(alpha->WndObject()->getComponent<CanvasGroup>()->alpha, 0);
}

TEST_F(WindowTest, ControlFindsByNameIgnoringCaseInactiveIncluded) {
    auto alpha = AlphaWnd::Instance();
    EXPECT_EQ(alpha->Control("button"), nullptr);  // no window object yet
    alpha->Open();
    Object* button = alpha->Control("BUTTON");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->name(), "Button");
    // Button's own flag is on, but its parent Deep is inactive, so a search for active parts
    // passes it by.
    EXPECT_EQ(alpha->Control("button", false), nullptr);
    // The search covers the window object itself, not only what lies below it.
    EXPECT_EQ(alpha->Control("alphawnd"), alpha->WndObject());
    // Given an object as second argument, the search starts there. From Panel it reaches the same
    // Deep as a search of the whole window.
    EXPECT_EQ(alpha->Control("Deep", alpha->Control("panel")), alpha->Control("deep"));
    // None of that was a miss: an inactive part asked for as active is there.
    EXPECT_EQ(logged("missing child object"), 0u);
    // A part the template lacks is named once, with the window that asked.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(alpha->Control("Lid"), nullptr);
    EXPECT_EQ(logged("missing child object 'Lid' (asked by AlphaWnd)"), 1u);
}

TEST_F(WindowTest, GotoPrevWindowShowsEachPreviousWindowThenCloses) {
    auto alpha = AlphaWnd::Instance();
    alpha->Open();
    alpha->Hide();
    auto beta = BetaWnd::Instance();
    beta->Open();
    // The null entry must be skipped without harm. The test's own pointer keeps beta alive after
    // GotoPrevWindow closes it, so its emptied list can still be read.
    beta->PrevWindow() = {alpha, nullptr};
    beta->GotoPrevWindow();
    EXPECT_TRUE(alpha->Visible());
    EXPECT_EQ(AlphaWnd::calls.show, 1);
    EXPECT_FALSE(BetaWnd::Exist());
    EXPECT_TRUE(beta->PrevWindow().empty());
}

TEST_F(WindowTest, PlayCustomAnimPlaysTheNamedOrTheDefaultState) {
    auto alpha = AlphaWnd::Instance();
    alpha->Open();
    alpha->PlayCustomAnim("Pop");  // no animator: nothing happens
    std::string error;
    // Pop is listed first but Idle is the default. An empty name that leads to Idle thus proves
    // that the default attribute counts, not the order of the states.
    auto controller = parseAnimatorController(R"(<animator>
  <clip name="idle" length="1"><position path="Panel" keys="0: 0 0 0"/></clip>
  <clip name="pop" length="1"><position path="Panel" keys="0: 0 5 0"/></clip>
  <layer name="base" default="Idle">
    <state name="Pop" clip="pop"/>
    <state name="Idle" clip="idle"/>
  </layer>
</animator>)",
                                              "wnd.xml", ".", &error);
    ASSERT_TRUE(controller) << error;
    Animator& animator = alpha->WndObject()->addComponent<Animator>();
    animator.setController(controller);
    alpha->PlayCustomAnim("Pop");
    EXPECT_EQ(animator.currentState().name, "Pop");
    alpha->PlayCustomAnim("");
    EXPECT_EQ(animator.currentState().name, "Idle");
}

}  // namespace
}  // namespace qv::game::test
