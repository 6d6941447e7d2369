#include <gtest/gtest.h>

#include "platform/canvas/canvas.h"
#include "platform/canvas/graphic_raycaster.h"
#include "platform/render/camera.h"
#include "platform/render/headless_gl_context.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/renderer.h"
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

// The package's blur backdrop over a world whose main camera sees red above
// and green below, drawn on the GPU.
class BlurCaptureTest : public BackdropTest {
  protected:
    static void SetUpTestSuite() { context_ = HeadlessGlContext::create(); }
    static void TearDownTestSuite() { context_.reset(); }
    void SetUp() override {
        if (!context_) GTEST_SKIP() << "no GLES 3 context";
        BackdropTest::SetUp();
        Object& cam = world.create("Main Camera");
        cam.transform().setLocalPosition({0, 0, -5});
        auto& camera = cam.addComponent<Camera>();
        camera.isMain = true;
        camera.clear = CameraClear::SolidColor;
        camera.background = Color(0, 1, 0, 1);
        camera.cullingMask = 1;  // the world's layer only
        Object& box = world.create("Red");
        red = &box;
        box.transform().setLocalPosition({0, 8, 20});
        box.transform().setLocalScale({40, 12, 1});
        box.addComponent<MeshRenderer>().mesh =
            MeshBuilder().color(Color(1, 0, 0, 1)).box(glm::vec3(1)).buildShared();
        world.service<Renderer>().settings().msaaSamples = 0;
    }
    // Colours a fifth of the height below the top and above the bottom.
    std::pair<glm::ivec3, glm::ivec3> topAndBottom() {
        Renderer& renderer = world.service<Renderer>();
        renderer.renderOffscreen({270, 480});
        PixelImage image = renderer.readPixels();
        auto at = [&](int y) {
            const std::uint8_t* p = &image.pixels[(std::size_t(y) * image.width + 135) * 4];
            return glm::ivec3(p[0], p[1], p[2]);
        };
        return {at(96), at(384)};
    }
    Object* red = nullptr;
    static inline std::unique_ptr<HeadlessGlContext> context_;
};

TEST_F(BlurCaptureTest, BackdropShowsTheWorldBehindUpright) {
    auto [top, bottom] = topAndBottom();
    ASSERT_GT(top.r, 2 * top.g);
    ASSERT_GT(bottom.g, 2 * bottom.r);

    AlphaWnd::style = WindowStyle::BackgroundBlur;  // a window with nothing to draw
    AlphaWnd::Instance()->Open();
    frame();
    ASSERT_TRUE(BackgroundBlurWnd::Visible());
    // The world is moved away: what shows now is the backdrop's capture.
    red->transform().setLocalPosition({0, -8, 20});
    std::tie(top, bottom) = topAndBottom();
    EXPECT_GT(top.r, 2 * top.g) << "the capture's top at the top, no backdrop in it";
    EXPECT_GT(bottom.g, 2 * bottom.r);
}

}  // namespace
}  // namespace qv::game::test
