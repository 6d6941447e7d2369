/*
 * Checks how anchors, pivot, anchored position and size delta become a rectangle and a local
 * position, and how edits to the transform are read back. The tests place children under one
 * parent of 400 by 200 centred on the origin, so expected numbers can be worked out by hand.
 * Changes are resolved lazily: reading rect() or calling resolve() settles one rectangle, while
 * world.step() settles whatever is dirty. The later tests switch the world to right-to-left, where
 * the drawn place is mirrored but the stored values stay as they were set.
 */
#include "platform/canvas/rect_transform.h"

#include <gtest/gtest.h>

#include "platform/canvas/layout_system.h"
#include "platform/canvas/ui_direction.h"
#include "platform/scene/world.h"

namespace qv {
namespace {

class RectTransformTest : public ::testing::Test {
  protected:
    RectTransformTest() {
        parent = &RectTransform::of(world.create("parent"));
        parent->setSizeDelta({400, 200});  // a root: its size is its size delta
        parent->setPivot({0.5f, 0.5f});
    }
    RectTransform& child() { return RectTransform::of(world.create("child", &parent->object())); }
    RectTransform& child(glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot,
                         glm::vec2 anchored, glm::vec2 sizeDelta) {
        RectTransform& rt = child();
        rt.setAnchors(anchorMin, anchorMax);
        rt.setPivot(pivot);
        rt.setSizeDelta(sizeDelta);
        rt.setAnchoredPosition(anchored);
        return rt;
    }

    World world;
    RectTransform* parent = nullptr;
};

// The rectangle is given relative to its own pivot, and the local position is that pivot seen from
// the parent's pivot. Size is the anchor span times the parent's size plus sizeDelta, and rectMin
// is -pivot * size. For the margins case, 400 - 20 = 380 wide gives a left edge of -0.5 * 380 =
// -190. For the top-left case, the pivot lands at x = -200 + 5 = -195 and y = 100 - 5 = 95.
struct Case {
    const char* what;
    glm::vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    glm::vec2 rectMin, rectSize, localPosition;
};

TEST_F(RectTransformTest, AnchorsPivotAndOffsetsPlaceTheRectangle) {
    // Parent rectangle: (-200, -100) to (200, 100).
    const Case cases[] = {
        {"centred point anchor",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {10, 20},
         {100, 50},
         {-50, -25},
         {100, 50},
         {10, 20}},
        {"top-left corner, pivot top-left",
         {0, 1},
         {0, 1},
         {0, 1},
         {5, -5},
         {100, 50},
         {0, -50},
         {100, 50},
         {-195, 95}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -40},
         {-190, -80},
         {380, 160},
         {0, 0}},
        {"stretched horizontally along the bottom",
         {0, 0},
         {1, 0},
         {0.5f, 0},
         {0, 10},
         {0, 30},
         {-200, 0},
         {400, 30},
         {0, -90}},
        {"pivot at right edge",
         {1, 0.5f},
         {1, 0.5f},
         {1, 0.5f},
         {0, 0},
         {60, 60},
         {-60, -30},
         {60, 60},
         {200, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RectTransform& rt = child(c.anchorMin, c.anchorMax, c.pivot, c.anchored, c.sizeDelta);
        UiRect r = rt.rect();
        EXPECT_EQ(r.min, c.rectMin);
        EXPECT_EQ(r.size, c.rectSize);
        EXPECT_EQ(glm::vec2(rt.transform().localPosition()), c.localPosition);
    }
}

TEST_F(RectTransformTest, OffsetsAndEdgeInsetsKeepTheOppositeCornerInPlace) {
    RectTransform& rt = child();
    rt.stretchToParent();
    // Offsets are measured from the anchored corners, so the insets eat into the parent's size:
    // 400 - 10 - 30 = 360 and 200 - 20 - 40 = 140.
    rt.setOffsetMin({10, 20});
    rt.setOffsetMax({-30, -40});
    EXPECT_EQ(rt.rect().size, glm::vec2(360, 140));
    EXPECT_EQ(rt.offsetMin(), glm::vec2(10, 20));
    EXPECT_EQ(rt.offsetMax(), glm::vec2(-30, -40));
    auto corners = rt.worldCorners();
    EXPECT_EQ(corners[0], glm::vec3(-190, -80, 0));  // bottom-left
    EXPECT_EQ(corners[2], glm::vec3(170, 60, 0));    // top-right

    RectTransform& bar = child();
    // A call sets one axis, so the two together define the bar: 15 below the top at y = 100 is 85,
    // and 50 lower is 35. The second call must leave that vertical placing alone.
    bar.setInsetAndSizeFromParentEdge(RectEdge::Top, 15, 50);
    bar.setInsetAndSizeFromParentEdge(RectEdge::Left, 0, 400);
    auto c = bar.worldCorners();
    EXPECT_EQ(c[1], glm::vec3(-200, 85, 0));  // top-left: 15 below the parent's top
    EXPECT_EQ(c[3], glm::vec3(200, 35, 0));
}

TEST_F(RectTransformTest, ParentResizeAndReparentResolveChildrenLazily) {
    RectTransform& rt = child();
    rt.stretchToParent();
    RectTransform& grandchild = RectTransform::of(world.create("gc", &rt.object()));
    // Pinned to its parent's top-right corner, so its position shows directly whether that
    // parent's current size was used.
    grandchild.setAnchors({1, 1}, {1, 1});
    grandchild.setSizeDelta({10, 10});
    EXPECT_EQ(grandchild.rect().size, glm::vec2(10, 10));
    EXPECT_EQ(grandchild.transform().position(), glm::vec3(200, 100, 0));

    parent->setSizeDelta({800, 100});
    // Correct before any step, because reading the rectangle resolves it against the parent's new
    // size.
    EXPECT_EQ(rt.rect().size, glm::vec2(800, 100));
    world.step(1.0 / 60);  // the frame's pass resolves everything dirty
    EXPECT_EQ(grandchild.transform().position(), glm::vec3(400, 50, 0));

    // Moved under another parent: placed against it in the next pass.
    RectTransform& other = RectTransform::of(world.create("other"));
    other.setSizeDelta({100, 100});
    other.transform().setLocalPosition({1000, 0, 0});
    // The anchors are kept, so the object lands on the new parent's top-right corner: 1000 + 50
    // across and 50 up.
    grandchild.object().setParent(&other.object(), false);
    world.step(1.0 / 60);
    EXPECT_EQ(grandchild.transform().position(), glm::vec3(1050, 50, 0));
}

TEST_F(RectTransformTest, MovingTheTransformDirectlyBecomesTheAnchoredPosition) {
    RectTransform& rt = child();
    rt.setAnchors({0, 0}, {0, 0});
    rt.setAnchoredPosition({50, 50});
    // No size was set, so this is the default size delta; with both anchors on one point it is the
    // whole size.
    EXPECT_EQ(rt.rect().size, glm::vec2(100, 100));
    EXPECT_EQ(rt.transform().localPosition(), glm::vec3(-150, -50, 0));
    // A tween on the local x, as pagers and list rows do.
    rt.transform().setLocalPosition({-100, -50, 0});
    // The anchor is the parent's corner at (-200, -100), so a local position of (-100, -50) reads
    // back as (100, 50).
    EXPECT_EQ(rt.anchoredPosition(), glm::vec2(100, 50));
    // A later resize keeps the moved position.
    rt.setSizeDelta({20, 20});
    world.step(1.0 / 60);
    EXPECT_EQ(rt.transform().localPosition(), glm::vec3(-100, -50, 0));
}

// Left and right edge of a rectangle in its parent, as drawn.
glm::vec2 drawnSpan(const RectTransform& rt) {
    const float x = rt.transform().localPosition().x;
    return {x + rt.rect().min.x, x + rt.rect().max().x};
}

// The drawn x of a rectangle's pivot in its parent.
float placedX(const RectTransform& rt) {
    // No frame runs between an edit and this read, so pending changes have to be settled here.
    rt.resolve();
    return rt.transform().localPosition().x;
}

TEST_F(RectTransformTest, RightToLeftPlacesTheMirrorImageAndKeepsTheSetValues) {
    struct Placing {
        const char* what;
        glm::vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    };
    // Parent rectangle: x from -200 to 200.
    const Placing placings[] = {
        {"point anchor right of centre",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {60, 0},
         {100, 50}},
        {"left edge, pivot at its left", {0, 1}, {0, 1}, {0, 1}, {16, -8}, {120, 40}},
        {"stretched, wider margin left", {0, 0}, {1, 1}, {0.3f, 0.5f}, {30, 0}, {-100, 0}},
        {"a quarter of the parent", {0, 0}, {0.25f, 1}, {0, 0.5f}, {10, 0}, {0, 0}},
    };
    // Spans recorded before the switch serve as the reference. The loop below builds new children
    // from the same values instead of reusing these.
    std::vector<glm::vec2> leftToRight;
    for (const Placing& p : placings)
        leftToRight.push_back(
            drawnSpan(child(p.anchorMin, p.anchorMax, p.pivot, p.anchored, p.sizeDelta)));
    world.service<UiDirection>().setRightToLeft(true);
    parent->markDirty();  // no canvas here to carry the change down
    for (std::size_t i = 0; i < std::size(placings); ++i) {
        const Placing& p = placings[i];
        SCOPED_TRACE(p.what);
        RectTransform& rt = child(p.anchorMin, p.anchorMax, p.pivot, p.anchored, p.sizeDelta);
        const glm::vec2 span = drawnSpan(rt);
        // Mirroring negates and swaps the edges: the left-edge case spans -184 to -64 and must
        // become 64 to 184. The pivot of 0.3 has no exact float form, hence the tolerance.
        EXPECT_NEAR(span.x, -leftToRight[i].y, 1e-4);
        EXPECT_NEAR(span.y, -leftToRight[i].x, 1e-4);
        // Callers read back what they set; the mirroring shows in the placement alone.
        EXPECT_EQ(rt.anchoredPosition(), p.anchored);
        EXPECT_EQ(rt.pivot(), p.pivot);
        EXPECT_TRUE(rt.mirrored());
    }
}

TEST_F(RectTransformTest, RightToLeftReadsTransformMovesBackAndHonoursOptOuts) {
    world.service<UiDirection>().setRightToLeft(true);
    parent->markDirty();
    RectTransform& rt = child();
    rt.setAnchors({0, 0.5f}, {0, 0.5f});
    rt.setAnchoredPosition({50, 0});
    EXPECT_EQ(placedX(rt), 150);  // 50 in from the right edge
    // A tween that moves the drawn place 30 to the right moves the
    // left-to-right place 30 towards the left edge.
    rt.transform().setLocalPosition({180, 0, 0});
    // The distance is now counted from the right edge at 200, so 200 - 180 = 20.
    EXPECT_EQ(rt.anchoredPosition(), glm::vec2(20, 0));
    world.step(1.0 / 60);
    // The stored value has to reproduce the moved place, or this pass would pull a running tween
    // back.
    EXPECT_EQ(placedX(rt), 180);

    // Off: this one keeps its left-to-right place; what it holds is still
    // mirrored inside it.
    RectTransform& strip = child();
    strip.setAnchors({0, 0.5f}, {0, 0.5f});
    strip.setAnchoredPosition({50, 0});
    strip.setMirror(false);
    RectTransform& cell = RectTransform::of(world.create("cell", &strip.object()));
    cell.setAnchors({0, 0.5f}, {0, 0.5f});
    cell.setAnchoredPosition({10, 0});
    // Not mirrored, so it is 50 in from the left edge: -200 + 50.
    EXPECT_EQ(placedX(strip), -150);
    // The strip has the default width of 100, so its right edge is at 50 and the mirrored cell
    // sits 10 inside it. Opting out covers the strip's own place and is not inherited.
    EXPECT_EQ(placedX(cell), 40);
    EXPECT_FALSE(strip.mirrored());
    EXPECT_TRUE(cell.mirrored());
    strip.setMirror(true);
    EXPECT_EQ(placedX(strip), 150);
    // Measured inside the strip, so the cell's place does not change when the strip itself flips.
    EXPECT_EQ(placedX(cell), 40);
}

}  // namespace
}  // namespace qv
