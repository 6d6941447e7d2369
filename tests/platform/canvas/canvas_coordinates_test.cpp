/*
 * Converts points between the screen, a canvas and rotated or scaled rectangles, then aims pointer
 * positions at a canvas standing in the world. Expected values follow from a 1080 x 1920 screen
 * whose centre is the canvas origin.
 */
#include "platform/canvas/canvas_coordinates.h"

#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "ui_fixture.h"

namespace qv {
namespace {

using test::UiFixture;

class CanvasCoordinatesTest : public UiFixture {};

TEST_F(CanvasCoordinatesTest, ScreenPointsMapOntoRotatedAndScaledRectangles) {
    EXPECT_EQ(screenToCanvas(*canvas, {0, 0}), glm::vec2(-540, -960));
    EXPECT_EQ(canvasToScreen(*canvas, {540, 960}), glm::vec2(1080, 1920));
    RectTransform& card = rect("card", {100, 200}, {200, 100});
    // After this turn the card's local x points up the screen and its local y points left, and the
    // scale of 2 halves screen distances when they are turned into local ones.
    card.transform().setLocalEulerAngles({0, 0, 90});
    card.transform().setLocalScale({2, 2, 1});
    glm::vec2 local;
    // 40 units right of the card's centre on screen is 20 units down its local y.
    ASSERT_TRUE(screenPointToLocalPointInRectangle(card, screen({140, 200}), local));
    EXPECT_NEAR(local.x, 0, 1e-3f);
    EXPECT_NEAR(local.y, -20, 1e-3f);
    // 190 units up becomes 190 / 2 = 95, within the half width of 100; in the next check 110 units
    // right becomes 55, beyond the half height of 50.
    EXPECT_TRUE(rectangleContainsScreenPoint(card, screen({100, 390})));   // 95 along local x
    EXPECT_FALSE(rectangleContainsScreenPoint(card, screen({210, 200})));  // 55 down local y
}

TEST_F(CanvasCoordinatesTest, WorldSpaceCanvasIsHitThroughItsCamera) {
    Object& cam = world.create("camera");
    auto& camera = cam.addComponent<Camera>();
    camera.fieldOfView = 60;
    Object& boardRoot = world.create("board");
    boardRoot.transform().setLocalPosition({0, 0, 10});
    // At this scale the board's 400 units become 4 world units.
    boardRoot.transform().setLocalScale(glm::vec3(0.01f));
    auto& board = boardRoot.addComponent<Canvas>();
    board.renderMode = RenderMode::WorldSpace;
    board.worldCamera = &camera;
    boardRoot.addComponent<GraphicRaycaster>();
    RectTransform::of(boardRoot).setSizeDelta({400, 400});
    Image& sign = image("sign", {0, 0}, {200, 200}, &boardRoot);
    frame();
    // The sign spans 2 x 2 world units at distance 10; the screen centre looks at it.
    EXPECT_EQ(events->hitObject({540, 960}), &sign.object());
    // The sign's right edge is at x = 1, so 0.9 hits it and 1.1 misses, giving null.
    glm::vec3 edge = camera.worldToScreenPoint({0.9f, 0, 10}, {1080, 1920});
    EXPECT_EQ(events->hitObject(glm::vec2(edge)), &sign.object());
    edge = camera.worldToScreenPoint({1.1f, 0, 10}, {1080, 1920});
    EXPECT_EQ(events->hitObject(glm::vec2(edge)), nullptr);
    EXPECT_NEAR(worldToScreenPoint(board, {0, 0, 10}).x, 540, 0.01f);
}

}  // namespace
}  // namespace qv
