/*
 * Drives scrolling views with simulated touches and a wheel, then checks how their content moves.
 * Each test builds its scene through one helper, feeds input frame by frame through the fixture
 * and reads the content's anchored position. That position is zero when nothing is scrolled; y
 * grows as the content moves up, and x falls as it moves left.
 */
#include "platform/canvas/scroll_rect.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/canvas/button.h"
#include "platform/canvas/rect_mask.h"
#include "ui_fixture.h"

namespace qv {
namespace {

using test::UiFixture;

class ScrollRectTest : public UiFixture {
  protected:
    // A view of size `view` at the canvas centre, its content anchored to the
    // top-left corner with size `content`.
    ScrollRect& scrollView(glm::vec2 view, glm::vec2 content, bool horizontal, bool vertical,
                           Object* parent = nullptr, glm::vec2 at = {0, 0}) {
        Image& viewport = image("view", at, view, parent);
        viewport.object().addComponent<RectMask>();
        ScrollRect& s = viewport.object().addComponent<ScrollRect>();
        RectTransform& c = rect("content", {0, 0}, content, &viewport.object());
        c.setAnchors({0, 1}, {0, 1});
        c.setPivot({0, 1});
        s.content = &c;
        s.horizontal = horizontal;
        s.vertical = vertical;
        frame();
        return s;
    }
    static glm::vec2 offset(const ScrollRect& s) { return s.content->anchoredPosition(); }
};

TEST_F(ScrollRectTest, PulledPastTheTopStretchesAndSpringsBack) {
    ScrollRect& s = scrollView({600, 800}, {600, 2000}, false, true);
    // The finger stays down, because letting go would start the spring back before the stretched
    // offset is read.
    drag({0, 0}, {0, -300}, 6, false);
    float pulled = offset(s).y;
    EXPECT_LT(pulled, -50);   // followed the finger past the end...
    EXPECT_GT(pulled, -300);  // ...but less than the finger moved
    release();
    float last = offset(s).y;
    // 90 frames are 1.5 seconds. Updating last on every pass checks the direction of each single
    // step, not just the resting place.
    for (int i = 0; i < 90; ++i) {
        frame();
        EXPECT_GE(offset(s).y, last - 1e-3f);  // straight back, no overshoot
        EXPECT_LE(offset(s).y, 1e-3f);
        last = offset(s).y;
    }
    EXPECT_NEAR(offset(s).y, 0, 0.5f);
    EXPECT_EQ(s.velocity(), glm::vec2(0));
}

TEST_F(ScrollRectTest, FlingKeepsGoingAndSlowsDownInsideTheContent) {
    ScrollRect& s = scrollView({600, 800}, {600, 6000}, false, true);
    // 50 units a frame at 60 frames a second is 3000 units a second, so the 1000 expected below
    // leaves room for smoothing.
    drag({0, -300}, {0, 0}, 6);  // 50 units a frame upwards
    float atRelease = offset(s).y;
    EXPECT_GT(s.velocity().y, 1000);  // units a second
    frame();
    frame();
    float v1 = s.velocity().y;
    EXPECT_GT(offset(s).y, atRelease);
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_LT(s.velocity().y, v1 * 0.5f);
    for (int i = 0; i < 600; ++i) frame();
    EXPECT_EQ(s.velocity(), glm::vec2(0));
    // The content can travel 6000 - 800 = 5200 units before its bottom edge meets the view's.
    EXPECT_LE(offset(s).y, 6000 - 800 + 0.5f);
    // A new press stops a fling at once.
    s.setVelocity({0, 2000});
    press({0, 0});
    float held = offset(s).y;
    frame({});
    EXPECT_EQ(offset(s).y, held);
}

TEST_F(ScrollRectTest, NormalizedPositionWheelAndValueEvents) {
    ScrollRect& s = scrollView({600, 800}, {1600, 2000}, true, true);
    std::vector<glm::vec2> seen;
    s.onValueChanged.add(*root, [&](glm::vec2 v) { seen.push_back(v); });
    EXPECT_EQ(s.normalizedPosition(), glm::vec2(0, 1));  // left, top
    s.setNormalizedPosition({0.5f, 0});
    // The hidden part is 1600 - 600 = 1000 wide and 2000 - 800 = 1200 high. Half of the first
    // moves the content 500 to the left; a vertical 0 means the bottom, so y is the full 1200.
    EXPECT_EQ(offset(s), glm::vec2(-500, 1200));
    frame();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), glm::vec2(0.5f, 0));
    // Half of 1200 puts y at 600 and the wheel adds 100, so the position ends at 1 - 700 / 1200.
    s.setVerticalNormalizedPosition(0.5f);
    frame({}, {0, 100}, screen({0, 0}));  // the wheel: content up by 100
    EXPECT_FLOAT_EQ(offset(s).y, 700);
    EXPECT_FLOAT_EQ(s.verticalNormalizedPosition(), 0.5f - 100.0f / 1200);
}

TEST_F(ScrollRectTest, DragOnAButtonScrollsTheListWithoutClicking) {
    ScrollRect& s = scrollView({600, 800}, {600, 3000}, false, true);
    Button& row =
        image("row", {300, -100}, {600, 150}, &s.content->object()).object().addComponent<Button>();
    int clicks = 0;
    row.onClick.add(*root, [&] { ++clicks; });
    drag({0, 300}, {0, 500});
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(offset(s).y, 150);
    s.stopMovement();
    tap({0, 300});
    EXPECT_EQ(clicks, 0);  // the row moved away from under the finger
}

TEST_F(ScrollRectTest, CrossDragsPassBetweenNestedViews) {
    ScrollRect& outer = scrollView({1080, 1600}, {1080, 4000}, false, true);
    ScrollRect& inner =
        scrollView({1000, 300}, {3000, 300}, true, false, &outer.content->object(), {540, -400});
    RectTransform::of(inner.object()).setAnchors({0, 1}, {0, 1});  // from the content's top-left
    glm::vec2 rowCentre(0, 800 - 400);  // canvas point of the inner view's centre
    drag(rowCentre, rowCentre + glm::vec2(-200, 20));
    EXPECT_LT(offset(inner).x, -100);
    EXPECT_EQ(offset(outer).y, 0);

    // Speed left over from the first drag would move the views during the second and spoil the
    // comparison with innerX.
    inner.stopMovement();
    outer.stopMovement();
    float innerX = offset(inner).x;
    drag(rowCentre, rowCentre + glm::vec2(15, 200));
    EXPECT_GT(offset(outer).y, 100);
    EXPECT_FLOAT_EQ(offset(inner).x, innerX);
    // The press landed on the inner view, so the outer one must also be told when the drag it took
    // over ends.
    EXPECT_FALSE(outer.isDragging());
}

}  // namespace
}  // namespace qv
