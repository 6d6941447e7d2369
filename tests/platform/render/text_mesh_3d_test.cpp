/*
 * Draws the yellow word HIT into a 128 by 128 offscreen frame and checks from the pixels that
 * centred text spreads to both sides of its anchor. The camera and the label live in one World,
 * whose Renderer service draws them. The GL context has to exist before anything is rendered.
 */
#include "platform/render/text_mesh_3d.h"

#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/render/headless_gl_context.h"
#include "platform/render/renderer.h"
#include "platform/scene/world.h"

namespace qv {
namespace {

TEST(TextMesh3D, DrawsGlyphsAroundItsAnchor) {
    // Declared before the world, so it is destroyed after it.
    auto context = HeadlessGlContext::create();
    ASSERT_NE(context, nullptr);
    World world;
    Object& cam = world.create("camera");
    cam.transform().setLocalPosition({0, 0, -10});
    auto& camera = cam.addComponent<Camera>();
    camera.clear = CameraClear::SolidColor;
    camera.background = Color::black();

    Object& label = world.create("label");
    auto& text = label.addComponent<TextMesh3D>();
    text.text = "HIT";
    text.style.size = 100;
    text.style.color = Color(1, 1, 0, 1);
    text.style.hAlign = HAlign::Center;
    text.style.vAlign = VAlign::Middle;
    text.unitsPerPixel = 0.04f;  // about 4 world units tall, 12 wide

    glm::vec2 size = text.size();
    EXPECT_GT(size.x, size.y) << "three letters are wider than tall";
    Renderer& renderer = world.service<Renderer>();
    renderer.settings().msaaSamples = 0;
    renderer.renderOffscreen({128, 128});
    PixelImage image = renderer.readPixels();
    // Yellow pixels straddle the middle (centred anchor); the corners stay black.
    int left = 0, right = 0, top = 0, bottom = 0;
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            // Four bytes per pixel, rows without gaps: x 3, y 2 starts at byte (2 * 128 + 3) * 4 =
            // 1036.
            const std::uint8_t* p = &image.pixels[(y * 128 + x) * 4];
            if (p[0] < 128 || p[1] < 128 || p[2] > 64) continue;
            (x < 64 ? left : right) += 1;
            (y < 64 ? top : bottom) += 1;
        }
    EXPECT_GT(left, 50);
    EXPECT_GT(right, 50);
    EXPECT_GT(top, 20);
    EXPECT_GT(bottom, 20);
    // Unsigned bytes cannot cancel out, so a zero sum means that red, green and blue are all zero.
    EXPECT_EQ(image.pixels[0] + image.pixels[1] + image.pixels[2], 0);
}

}  // namespace
}  // namespace qv
