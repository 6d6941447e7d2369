#include <gtest/gtest.h>

#include "platform/canvas/canvas.h"
#include "platform/canvas/graphic_raycaster.h"
#include "test_windows.h"
#include "ui/backdrop/background_blur_wnd.h"
#include "ui/backdrop/background_ext_wnd.h"
#include "ui_fixture.h"

namespace qv::game::test {
namespace {

// Alpha carries a nested canvas with a raycaster and a 3D-icon child kept on
// the covered layer on purpose.
class BackdropTest : public UiGame {
  protected:
    void SetUp() override {
        resetWindows();
        addWindowTemplate(
            "AlphaWnd",
            "<object name=\"Inner\"><RectTransform/><Canvas overrideSorting=\"true\"/>"
            "<GraphicRaycaster/></object><object name=\"Hidden3D\" layer=\"10\"/>");
        for (const char* name : {"BetaWnd", "GammaWnd"}) addWindowTemplate(name);
        AlphaWnd::style = BetaWnd::style = WindowStyle::Background;
        makeRoot(false);
    }
    static Object* alpha() { return AlphaWnd::Instance()->WndObject(); }
    static GraphicRaycaster* innerRaycaster() {
        return alpha()->find("Inner")->getComponent<GraphicRaycaster>();
    }
    static Object* backdrop() { return BackgroundExtWnd::ExtBackground(); }
};

TEST_F(BackdropTest, LiesBelowTheTopBackgroundWindowAndCoversWhatIsBelow) {
    AlphaWnd::Instance()->Open();
    EXPECT_TRUE(BackgroundExtWnd::Visible());
    EXPECT_EQ(backdrop()->parent(), alpha()->parent());
    EXPECT_EQ(backdrop()->siblingIndex(), 0);  // the window was the first child
    EXPECT_EQ(alpha()->siblingIndex(), 1);

    BetaWnd::Instance()->Open();
    Object* beta = BetaWnd::Instance()->WndObject();
    EXPECT_EQ(backdrop()->siblingIndex() + 1, beta->siblingIndex());
    EXPECT_EQ(alpha()->layer(), kCoveredUiLayer);
    EXPECT_EQ(alpha()->find("Hidden3D")->layer(), kCoveredUiLayer);
    EXPECT_FALSE(innerRaycaster()->enabled());
    EXPECT_EQ(beta->layer(), kUiLayer);

    // The backdrop moves below Alpha, which gets its layers and raycaster back.
    BetaWnd::Instance()->Close();
    EXPECT_EQ(backdrop()->siblingIndex() + 1, alpha()->siblingIndex());
    EXPECT_EQ(alpha()->layer(), kUiLayer);
    EXPECT_EQ(alpha()->find("Hidden3D")->layer(), kCoveredUiLayer);  // as it was before
    EXPECT_TRUE(innerRaycaster()->enabled());
}

TEST_F(BackdropTest, HidingTheBackdropGivesTheCoveredContentBack) {
    GammaWnd::Instance()->Open();  // no backdrop of its own
    BetaWnd::Instance()->Open();
    Object* gamma = GammaWnd::Instance()->WndObject();
    EXPECT_EQ(gamma->layer(), kCoveredUiLayer);

    BetaWnd::Instance()->Hide();  // the only Background window: the backdrop hides
    EXPECT_FALSE(BackgroundExtWnd::Visible());
    EXPECT_EQ(gamma->layer(), kUiLayer);
    EXPECT_TRUE(BackgroundExtWnd::Covered().empty());

    BetaWnd::Instance()->Show();  // the same reference: shown again where it was
    EXPECT_TRUE(BackgroundExtWnd::Visible());
    EXPECT_EQ(gamma->layer(), kCoveredUiLayer);
    BetaWnd::Instance()->Close();
    EXPECT_FALSE(BackgroundExtWnd::Visible());
    EXPECT_EQ(gamma->layer(), kUiLayer);
}

TEST_F(BackdropTest, HiddenBackgroundWindowIsNeverTheReference) {
    AlphaWnd::Instance()->Open();
    BetaWnd::Instance()->Open();
    BetaWnd::Instance()->Hide();
    EXPECT_TRUE(BackgroundExtWnd::Visible());
    EXPECT_EQ(BackgroundExtWnd::LastReferenceWindow(), AlphaWnd::Instance());
    EXPECT_EQ(alpha()->layer(), kUiLayer);
}

TEST_F(BackdropTest, BlurStaysOnlyForWindowsThatIgnoreIt) {
    AlphaWnd::style = WindowStyle::BackgroundBlur;
    BetaWnd::style = WindowStyle::IgnoreBlur;
    AlphaWnd::Instance()->Open();
    EXPECT_TRUE(BackgroundBlurWnd::Visible());
    BetaWnd::Instance()->Open();
    EXPECT_TRUE(BackgroundBlurWnd::Visible());
    GammaWnd::Instance()->Open();
    EXPECT_FALSE(BackgroundBlurWnd::Visible());
}

}  // namespace
}  // namespace qv::game::test
