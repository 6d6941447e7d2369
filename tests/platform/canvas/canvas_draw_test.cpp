/*
 * Builds small canvases in front of a UI camera and inspects the draw commands the renderer
 * collects for them. A test adds graphics to the hierarchy, runs a frame and then checks how they
 * were batched, clipped, ordered and faded. The hierarchy decides the drawing order, so graphics
 * are merged only when that order is kept. Meshes placed under a canvas take part in the same
 * sequence.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/canvas/canvas_group.h"
#include "platform/canvas/rect_mask.h"
#include "platform/canvas/text.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "ui_fixture.h"

namespace qv {
namespace {

using test::UiFixture;

// A layer is a bit position: the camera's mask is 1 << 5, so an object left on another layer is
// not drawn.
constexpr std::uint32_t kUiLayer = 5;

// The UI camera: orthographic, 1920 units high, seeing the UI layer only.
class CanvasDrawTest : public UiFixture {
  protected:
    CanvasDrawTest() {
        Object& cam = world.create("UiCamera");
        camera = &cam.addComponent<Camera>();
        camera->orthographic = true;
        // This is half the view height, so on a 1920 pixel high target one canvas unit covers one
        // pixel and the tests can give clip values in pixels.
        camera->orthographicSize = 960;
        camera->cullingMask = 1u << kUiLayer;
        canvas->worldCamera = camera;
        root->setLayer(kUiLayer);
        frame();
    }
    // Puts the image on the UI layer, without which the camera's mask would leave it out of the
    // draw list.
    Image& uiImage(const char* name, glm::vec2 at, glm::vec2 size, Object* parent = nullptr) {
        Image& img = image(name, at, size, parent);
        img.object().setLayer(kUiLayer);
        return img;
    }
    // Runs a frame first so that the list reflects what the test has just changed.
    std::vector<DrawCommand> draws() {
        frame();
        return world.service<Renderer>().collect(*camera, {1080, 1920});
    }

    Camera* camera = nullptr;
};

TEST_F(CanvasDrawTest, ScreenCanvasFillsTheCameraView) {
    EXPECT_EQ(root->transform().position(), glm::vec3(0, 0, 100));
    EXPECT_EQ(canvas->size(), glm::vec2(1080, 1920));
    // The canvas's top-right corner lands on the screen's.
    glm::vec3 corner = root->transform().transformPoint({540, 960, 0});
    glm::vec3 onScreen = camera->worldToScreenPoint(corner, {1080, 1920});
    EXPECT_NEAR(onScreen.x, 1080, 0.01f);
    EXPECT_NEAR(onScreen.y, 1920, 0.01f);
}

TEST_F(CanvasDrawTest, ConsecutiveGraphicsShareDrawsInHierarchyOrder) {
    uiImage("a", {0, 0}, {100, 100});
    uiImage("b", {0, 200}, {100, 100});
    auto other = std::make_shared<Texture>(4, 4);
    Image& c = uiImage("c", {0, 400}, {100, 100});
    c.sprite = Sprite::fromTexture(other);
    // This image uses the same texture as a and b but cannot join their draw, because c lies
    // between them in the hierarchy and would then be painted in the wrong order.
    uiImage("d", {0, 600}, {100, 100});
    Text& label = rect("label", {0, -400}, {600, 100}).object().addComponent<Text>();
    label.object().setLayer(kUiLayer);
    label.text = "Tap to play";
    auto list = draws();
    ASSERT_EQ(list.size(), 4u);  // a+b, c, d, the label
    // Two quads of six indices each, merged into one draw.
    EXPECT_EQ(list[0].indexCount, 12u);
    EXPECT_EQ(list[1].material->mainTexture(), other);
    EXPECT_EQ(list[3].material->shader(), "text");
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_TRUE(list[i].overlay);
        if (i > 0) {
            EXPECT_GT(list[i].sequence, list[i - 1].sequence);
        }
    }
}

TEST_F(CanvasDrawTest, MasksClipInPixelsAndCullWhatLiesOutside) {
    RectTransform& view = rect("view", {0, 0}, {200, 100});
    view.object().setLayer(kUiLayer);
    view.object().addComponent<RectMask>();
    // Wider than the mask, 300 against 200, so it is kept and clipped, not dropped.
    uiImage("inside", {0, 0}, {300, 50}, &view.object());
    // Covers y from 475 to 525 while the mask ends at 50, so it adds no vertices at all.
    uiImage("outside", {0, 500}, {300, 50}, &view.object());
    uiImage("hidden layer", {0, 0}, {50, 50}).object().setLayer(0);
    auto list = draws();
    ASSERT_EQ(list.size(), 1u);
    ASSERT_TRUE(list[0].clip.has_value());
    // The clip holds the lower-left corner and then the size. The mask is centred on a 1080 x 1920
    // screen, so x is 540 - 100 = 440 and y is 960 - 50 = 910.
    EXPECT_NEAR(list[0].clip->x, 440, 0.01f);
    EXPECT_NEAR(list[0].clip->y, 910, 0.01f);
    EXPECT_NEAR(list[0].clip->z, 200, 0.01f);
    EXPECT_NEAR(list[0].clip->w, 100, 0.01f);
    EXPECT_EQ(canvas->lastVertexCount(), 4);  // the one inside only
}

TEST_F(CanvasDrawTest, ModelsUnderTheCanvasDrawInUiOrderClipped) {
    RectTransform& view = rect("view", {0, 0}, {400, 400});
    view.object().setLayer(kUiLayer);
    view.object().addComponent<RectMask>();
    uiImage("card", {0, 0}, {300, 300}, &view.object());
    Object& model = world.create("model", &view.object());
    model.setLayer(kUiLayer);
    auto& renderer = model.addComponent<MeshRenderer>();
    renderer.mesh = std::make_shared<Mesh>();
    // A single triangle is enough; vertex 0 keeps its default position.
    renderer.mesh->vertices.resize(3);
    renderer.mesh->vertices[1].position = {50, 0, 0};
    renderer.mesh->vertices[2].position = {0, 50, 0};
    renderer.mesh->indices = {0, 1, 2};
    renderer.mesh->touch();
    renderer.sharedMaterial = std::make_shared<Material>("unlit");
    // Takes view culling out of the picture, so the model's place in the list depends on the
    // canvas alone.
    renderer.frustumCulling = false;
    uiImage("badge", {0, 0}, {50, 50}, &view.object());
    auto list = draws();
    // The flag marks a mesh the canvas has taken over; the scene pass leaves it alone, which is
    // why three draws are expected and not four.
    EXPECT_TRUE(renderer.drawnByCanvas);
    ASSERT_EQ(list.size(), 3u);  // card, model, badge: once each, in that order
    EXPECT_EQ(list[1].mesh, renderer.mesh.get());
    EXPECT_TRUE(list[1].overlay);
    // The model sits under the same mask as the card, so it gets the same clip rectangle.
    EXPECT_EQ(list[1].clip, list[0].clip);
    EXPECT_LT(list[0].sequence, list[1].sequence);
    EXPECT_LT(list[1].sequence, list[2].sequence);

    // Moved out of the canvas, the scene pass draws it again.
    model.setParent(nullptr);
    frame();
    EXPECT_FALSE(renderer.drawnByCanvas);

    // Back under the canvas, and with the canvas switched off and on again.
    model.setParent(&view.object());
    frame();
    EXPECT_TRUE(renderer.drawnByCanvas);
    // A disabled canvas must let go of its models, or neither pass would draw them.
    canvas->setEnabled(false);
    frame();
    EXPECT_FALSE(renderer.drawnByCanvas);
    canvas->setEnabled(true);
    frame();
    EXPECT_TRUE(renderer.drawnByCanvas);
}

TEST_F(CanvasDrawTest, NestedCanvasesSortAndGroupsFade) {
    Image& panel = uiImage("panel", {0, 0}, {400, 400});
    panel.object().addComponent<CanvasGroup>().alpha = 0.5f;
    Image& inPanel = uiImage("inPanel", {0, 0}, {100, 100}, &panel.object());
    inPanel.sprite = Sprite::fromTexture(std::make_shared<Texture>(2, 2));  // its own draw
    // The group's alpha multiplies the colour's own: 0.8 * 0.5 = 0.4, checked below.
    inPanel.color = Color(1, 1, 1, 0.8f);

    Object& inline_ = world.create("inline", root);
    inline_.setLayer(kUiLayer);
    // With sorting left alone, a nested canvas is drawn as part of its parent, at the parent's
    // sorting order.
    inline_.addComponent<Canvas>();
    uiImage("drawnWithRoot", {0, 0}, {10, 10}, &inline_);
    Object& popup = world.create("popup", root);
    popup.setLayer(kUiLayer);
    auto& popupCanvas = popup.addComponent<Canvas>();
    // Overriding the sorting splits the popup off into its own mesh, with its own order of 5.
    popupCanvas.overrideSorting = true;
    popupCanvas.sortingOrder = 5;
    uiImage("onTop", {0, 0}, {10, 10}, &popup);

    auto list = draws();
    ASSERT_EQ(list.size(), 4u);  // panel, inPanel, inline image, popup image
    // Follows the draw's first index to its vertex, because several draws share one mesh and
    // vertex 0 may belong to another draw.
    auto alphaOf = [](const DrawCommand& d) {
        return d.mesh->vertices[d.mesh->indices[d.firstIndex]].color.a;
    };
    EXPECT_FLOAT_EQ(alphaOf(list[0]), 0.5f);
    EXPECT_FLOAT_EQ(alphaOf(list[1]), 0.4f);
    EXPECT_EQ(list[2].mesh, list[0].mesh);  // the inline canvas is part of the root's mesh
    EXPECT_EQ(list[2].sortingOrder, 0);
    EXPECT_EQ(list[3].sortingOrder, 5);
    EXPECT_NE(list[3].mesh, list[0].mesh);
}

}  // namespace
}  // namespace qv
