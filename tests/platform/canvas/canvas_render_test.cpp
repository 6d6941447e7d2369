// Draws a canvas on the GPU (offscreen) and reads pixels back: what the
// draw commands promise must reach the frame.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/canvas/raw_image.h"
#include "platform/canvas/rect_mask.h"
#include "platform/canvas/ui_gradient.h"
#include "platform/render/camera.h"
#include "platform/render/headless_gl_context.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "ui_fixture.h"

namespace qv {
namespace {

using test::UiFixture;

// The GL context is shared by the whole suite, while SetUp() builds the camera and a gray backdrop
// anew for each test. The gray differs from the camera's black clear colour, so a pixel tells a
// spot where nothing covers the backdrop from one where nothing was drawn.
class CanvasRenderTest : public UiFixture {
  protected:
    static void SetUpTestSuite() { context_ = HeadlessGlContext::create(); }
    static void TearDownTestSuite() { context_.reset(); }

    void SetUp() override {
        // The skip returns from here, so without a context neither the setup below nor the test
        // body runs.
        if (!context_) GTEST_SKIP() << "no GLES 3 context";
        Object& cam = world.create("UiCamera");
        auto& camera = cam.addComponent<Camera>();
        camera.orthographic = true;
        // Half the height of the 1920-pixel frame that render() asks for, so one canvas unit
        // covers one pixel.
        camera.orthographicSize = 960;
        camera.clear = CameraClear::SolidColor;
        camera.background = Color::black();
        canvas->worldCamera = &camera;
        world.service<Renderer>().settings().msaaSamples = 0;
        Image& back = image("back", {0, 0}, {0, 0});
        RectTransform::of(back.object()).stretchToParent();
        back.color = Color(0.5f, 0.5f, 0.5f, 1);
    }

    // RGB (0..255) at a canvas point.
    glm::ivec3 pixelAt(const PixelImage& frame, glm::vec2 canvasPoint) {
        // The screen point and the pixel rows count y from opposite ends: in a frame 1920 high,
        // p.y = 0 reads row 1919. The point must lie inside the frame, because the index is not
        // checked.
        glm::ivec2 p(screen(canvasPoint));
        const std::uint8_t* px =
            &frame.pixels[(std::size_t(frame.height - 1 - p.y) * frame.width + p.x) * 4];
        return {px[0], px[1], px[2]};
    }
    PixelImage render() {
        frame();
        Renderer& r = world.service<Renderer>();
        r.renderOffscreen({1080, 1920});
        return r.readPixels();
    }

    static inline std::unique_ptr<HeadlessGlContext> context_;
};

// A white disc-cornered square (corner radius 16 texels), sliced.
std::shared_ptr<Sprite> roundedSprite() {
    // The two radii leave a straight middle of 34 - 2 * 16 = 2 texels for slicing to stretch.
    const int size = 34, radius = 16;
    auto tex = std::make_shared<Texture>(size, size);
    tex->pixels().resize(size * size * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Clamping the texel centre to 16..18 finds the nearest arc centre. Texel (0, 0) is
            // hypot(15.5, 15.5) = 21.9 away and becomes transparent; texel (0, 17) is 15.5 away
            // and stays opaque.
            float cx = std::clamp(x + 0.5f, float(radius), float(size - radius));
            float cy = std::clamp(y + 0.5f, float(radius), float(size - radius));
            bool in = std::hypot(x + 0.5f - cx, y + 0.5f - cy) <= radius;
            std::uint8_t* p = &tex->pixels()[(y * size + x) * 4];
            p[0] = p[1] = p[2] = 255;
            p[3] = in ? 255 : 0;
        }
    return Sprite::fromTexture(tex, glm::vec4(radius));
}

TEST_F(CanvasRenderTest, SlicedCardsMasksAndGradientsReachTheFrame) {
    Image& card = image("card", {0, 600}, {300, 300});
    card.sprite = roundedSprite();
    card.type = ImageType::Sliced;
    card.color = Color(0, 0, 1, 1);

    RectTransform& view = rect("view", {0, 0}, {400, 200});
    view.object().addComponent<RectMask>();
    image("row", {0, 0}, {800, 100}, &view.object()).color = Color(1, 0, 0, 1);

    Image& strip = image("strip", {0, -600}, {200, 400});
    auto& g = strip.object().addComponent<UIGradient>();
    g.from = Color::black();
    g.to = Color::white();

    PixelImage frame = render();
    ASSERT_EQ(frame.width, 1080);
    const glm::ivec3 gray(128, 128, 128);
    // Half gray is 0.5 * 255 = 127.5, so blended values get a small tolerance for rounding.
    auto near = [](glm::ivec3 a, glm::ivec3 b) {
        return glm::all(glm::lessThanEqual(glm::abs(a - b), glm::ivec3(3)));
    };
    EXPECT_TRUE(near(pixelAt(frame, {0, 600}), {0, 0, 255}));
    // The card covers x -150..150 and y 450..750. This point is 13 * sqrt(2) = 18.4 from the arc
    // centre (-134, 734), beyond the radius of 16.
    EXPECT_TRUE(near(pixelAt(frame, {-147, 747}), gray));         // cut off by the round corner
    EXPECT_TRUE(near(pixelAt(frame, {-147, 600}), {0, 0, 255}));  // the straight edge is kept
    EXPECT_TRUE(near(pixelAt(frame, {100, 0}), {255, 0, 0}));
    EXPECT_TRUE(near(pixelAt(frame, {300, 0}), gray));  // the row is there, the mask is not
    // The strip runs from y -800 to -400, so these points lie 20 inside its ends; the margin of
    // 100 proves the direction, not the exact shades.
    EXPECT_LT(pixelAt(frame, {0, -780}).r + 100, pixelAt(frame, {0, -420}).r);
}

TEST_F(CanvasRenderTest, RawImageShowsARenderTargetUpright) {
    // Two cameras fill a texture: green, then red over its upper half.
    auto target = Texture::renderTarget(32, 32);
    auto fill = [&](const char* name, Color color, glm::vec4 viewport, float depth) {
        auto& c = world.create(name).addComponent<Camera>();
        c.targetTexture = target;
        c.clear = CameraClear::SolidColor;
        c.background = color;
        c.viewport = viewport;
        c.depth = depth;
        // With no layer to draw, a camera adds just its clear colour to its viewport.
        c.cullingMask = 0;
    };
    fill("below", Color(0, 1, 0, 1), {0, 0, 1, 1}, -2);
    fill("above", Color(1, 0, 0, 1), {0, 0.5f, 1, 0.5f}, -1);
    Object& shown = rect("shown", {0, 0}, {400, 400}).object();
    shown.addComponent<RawImage>().texture = target;

    PixelImage frame = render();
    // A texel covers 400 / 32 = 12.5 units, so both points are 8 texels away from the colour
    // border and can be compared exactly.
    EXPECT_EQ(pixelAt(frame, {0, 100}), glm::ivec3(255, 0, 0)) << "the texture's top at the top";
    EXPECT_EQ(pixelAt(frame, {0, -100}), glm::ivec3(0, 255, 0));
}

}  // namespace
}  // namespace qv
