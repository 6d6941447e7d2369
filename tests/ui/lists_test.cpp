/*
 * Checks the recycling list, the component that hands one drag over between two nested lists, and
 * the component that computes a clip area for models inside a view. The list tests build a
 * ScrollRect by hand, move its content directly, run a frame and read which pooled views are
 * active and which items they were named after. Item offsets are counted from the content's top,
 * with padding 10 at both ends and spacing 2.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "flow/main_script.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_mask.h"
#include "platform/canvas/scroll_rect.h"
#include "platform/render/mesh_renderer.h"
#include "ui/lists/infinite_scroll.h"
#include "ui/lists/scroll_view_model_and_effect_clip.h"
#include "ui/lists/scroller_switcher.h"
#include "widgets_fixture.h"

namespace qv::game::test {
namespace {

class ListTest : public WidgetsGame {
  protected:
    ListTest() { makeRoot(false); }

    // A vertical list `view` big, its views copies of a 100-high row.
    InfiniteScroll& makeList(glm::vec2 view = {800, 600}, Object* parent = nullptr) {
        if (!parent) parent = UIRoot::Instance()->SafeLayer(ECanvasLayer::Main);
        Object& o = world.create("List", parent);
        RectTransform::of(o).setSizeDelta(view);
        o.addComponent<Image>();
        auto& scroll = o.addComponent<ScrollRect>();
        scroll.horizontal = false;
        // Unrestricted movement without inertia keeps the content where a test puts it; otherwise
        // the ScrollRect could pull it back or let it drift between frames.
        scroll.movementType = ScrollRect::MovementType::Unrestricted;
        scroll.inertia = false;
        Object& viewport = world.create("Viewport", &o);
        RectTransform::of(viewport).stretchToParent();
        viewport.addComponent<RectMask>();
        Object& content = world.create("Content", &viewport);
        RectTransform& c = RectTransform::of(content);
        // Anchored to the viewport's top edge with its pivot there, the content moves up as its y
        // grows, and items lie at negative y below its top. Its width follows the viewport; its
        // height starts at 0 and comes from the list.
        c.setAnchors({0, 1}, {1, 1});
        c.setPivot({0.5f, 1});
        c.setSizeDelta({0, 0});
        scroll.content = &c;
        scroll.viewport = &RectTransform::of(viewport);
        Object& row = world.create("Row", &o);
        RectTransform::of(row).setSizeDelta({view.x, 100});
        row.addComponent<Image>();
        // The row is only the pattern for the views, so it is hidden and must not show up as an
        // item itself.
        row.setActive(false);
        auto& list = o.addComponent<InfiniteScroll>();
        list.Prefab = row.id();
        list.OnHeight = [](int) { return 100; };
        list.OnFill = [this](int i, Object&) { fills.push_back(i); };
        return list;
    }
    static void scrollTo(InfiniteScroll& l, float y) { l.content()->setAnchoredPosition({0, y}); }
    // A view's name is the index of the item it shows. Views sit in pool order, which differs from
    // item order after scrolling, hence the sort. Inactive views are skipped before their names
    // are parsed.
    static std::vector<int> shownItems(InfiniteScroll& l) {
        std::vector<int> out;
        for (Object* v : l.Views())
            if (v->activeSelf()) out.push_back(std::stoi(v->name()));
        std::sort(out.begin(), out.end());
        return out;
    }

    std::vector<int> fills;
};

TEST_F(ListTest, ItemsAreLaidOutFromTheTopWithPaddingAndSpacing) {
    InfiniteScroll& l = makeList();
    std::vector<int> heights = {100, 200, 300};
    l.OnHeight = [&](int i) { return heights[static_cast<std::size_t>(i)]; };
    l.InitData(3);
    // Item 1 starts at 10 + 100 + 2 = 112 and item 2 at 112 + 200 + 2 = 314; the content ends at
    // 314 + 300 + 10 = 624.
    EXPECT_FLOAT_EQ(l.positionOf(0), -10);
    EXPECT_FLOAT_EQ(l.positionOf(1), -112);
    EXPECT_FLOAT_EQ(l.positionOf(2), -314);
    EXPECT_FLOAT_EQ(l.content()->rect().size.y, 624);
    EXPECT_EQ(l.ViewCount(), 10);
    EXPECT_EQ(shownItems(l), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(fills, (std::vector<int>{0, 1, 2}));
    Object* second = l.Views()[1];
    EXPECT_FLOAT_EQ(RectTransform::of(*second).anchoredPosition().y, -112);
    EXPECT_FLOAT_EQ(RectTransform::of(*second).rect().size.y, 200);

    fills.clear();
    l.InitData(0);
    // With no items the two paddings remain, 10 + 10, and the views used before are hidden without
    // being filled again.
    EXPECT_FLOAT_EQ(l.content()->rect().size.y, 20);
    EXPECT_TRUE(shownItems(l).empty());
    EXPECT_TRUE(fills.empty());
}

TEST_F(ListTest, ViewsFollowTheFirstVisibleItemOneAboveIt) {
    InfiniteScroll& l = makeList();
    l.InitData(30);
    // Item 5 spans 520..620 from the content's top: the viewport's top inside it.
    scrollTo(l, 560);
    frame();
    // Item 5 is the first one visible, and the list starts one item above it, so the ten views
    // cover 4 to 13.
    EXPECT_EQ(l.PreviousPosition(), 4);
    EXPECT_EQ(shownItems(l), (std::vector<int>{4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    for (Object* v : l.Views()) {
        int item = std::stoi(v->name());
        EXPECT_FLOAT_EQ(RectTransform::of(*v).anchoredPosition().y, l.positionOf(item));
        // An item keeps to the slot given by its index modulo the pool size: item 13 sits in slot
        // 3. Scrolling by one item therefore reuses one view and leaves the others in place.
        EXPECT_EQ(l.Views()[static_cast<std::size_t>(item % l.ViewCount())], v);
    }
    scrollTo(l, 1e5f);  // below the last item: back to the first
    frame();
    EXPECT_EQ(l.PreviousPosition(), 0);
}

TEST_F(ListTest, TheFirstViewIsFoundAtItemEdgesOfMixedSizes) {
    InfiniteScroll& l = makeList();
    // Item ends from the content's top (padding 10, spacing 2): 0 ends at 60,
    // 1 (empty) at 62, 2 at 364, 3 at 416, 4..11 every 102 from 518.
    std::vector<int> heights = {50, 0, 300, 50, 100, 100, 100, 100, 100, 100, 100, 100};
    l.OnHeight = [&](int i) { return heights[static_cast<std::size_t>(i)]; };
    l.InitData(static_cast<int>(heights.size()));
    struct Case {
        float y;
        int first;
    };
    // The first visible item is the first whose end is not above the offset, and the result is the
    // one before it, never below 0. At 364 item 2 still counts, giving 1; at 365 item 3 is first,
    // giving 2. An offset past the last end, such as 5000, gives 0.
    for (Case c : {Case{-50, 0}, Case{0, 0}, Case{62, 0}, Case{62.5f, 1}, Case{364, 1},
                   Case{365, 2}, Case{416, 2}, Case{417, 3}, Case{620, 4}, Case{621, 5},
                   Case{1130, 9}, Case{1131, 10}, Case{5000, 0}}) {
        l.UpdatePos(c.y);
        EXPECT_EQ(l.PreviousPosition(), c.first) << "at " << c.y;
    }
}

TEST_F(ListTest, PullingPastAnEndShowsItsLabelAndReleasingRaisesOnPullOnce) {
    InfiniteScroll& l = makeList();
    std::vector<InfiniteScroll::Direction> pulls;
    l.OnPull = [&](InfiniteScroll::Direction d) { pulls.push_back(d); };
    l.InitData(30);
    frame();
    PointerEventData drop(world);

    scrollTo(l, -90);
    frame();
    ASSERT_TRUE(shown(&l.topLabel()->object()));
    EXPECT_EQ(l.topLabel()->text, "Pull to refresh");
    scrollTo(l, -130);
    frame();
    EXPECT_EQ(l.topLabel()->text, "Release to load");
    // The second drop comes without a new pull and must raise nothing, so the list has to forget
    // the pull once it has reported it.
    l.onDrop(drop);
    l.onDrop(drop);
    EXPECT_EQ(pulls, (std::vector<InfiniteScroll::Direction>{InfiniteScroll::Direction::Top}));

    // The content is 30 x 100 + 29 x 2 + 20 = 3078 high, so with a 600 viewport the end lies at
    // 2478. Pulls at the bottom are measured beyond that offset.
    float end = l.content()->rect().size.y - 600;  // fully scrolled down
    scrollTo(l, end - 1);
    frame();
    EXPECT_FALSE(shown(&l.topLabel()->object()));
    scrollTo(l, end + 130);
    frame();
    ASSERT_TRUE(shown(&l.bottomLabel()->object()));
    EXPECT_EQ(l.bottomLabel()->text, "Release to load");
    l.onDrop(drop);
    EXPECT_EQ(pulls.back(), InfiniteScroll::Direction::Bottom);
    EXPECT_EQ(pulls.size(), 2u);
}

TEST_F(ListTest, AMoveRequestWithinHalfASecondOfTheLastIsIgnored) {
    InfiniteScroll& l = makeList();
    l.InitData(30);
    frame();
    ScrollRect& s = *l.scroll();
    l.MoveToSide(InfiniteScroll::Direction::Bottom);
    frames(0.2);
    l.MoveToSide(InfiniteScroll::Direction::Top);  // 200 ms later: ignored
    frames(0.5);
    // Normalized position 0 is the bottom. Had the second request been obeyed, the list would be
    // back at the top, at 1.
    EXPECT_NEAR(s.verticalNormalizedPosition(), 0, 1e-3);
    l.MoveToSide(InfiniteScroll::Direction::Top);  // 700 ms after the first
    frames(0.5);
    EXPECT_NEAR(s.verticalNormalizedPosition(), 1, 1e-3);
}

TEST_F(ListTest, ThePoolOfViewsHasTheSizeOfItsUse) {
    struct Case {
        bool results, group;
        int views;
    };
    // Fifty items are more than any of these pools, so the item count does not limit them. The
    // result setting wins over grouping: with both on, the pool is 30 and not 4.
    for (Case c : {Case{false, false, 10}, Case{false, true, 4}, Case{true, true, 30}}) {
        MainScript::setResultshow(c.results);
        InfiniteScroll& l = makeList();
        l.isGroup = c.group;
        l.InitData(50);
        EXPECT_EQ(l.ViewCount(), c.views) << c.results << c.group;
    }
    // The setting is static and outlives this test, so it is put back for the ones that follow.
    MainScript::setResultshow(false);
}

// The pool of a horizontal list is sized by the items' average width: an
// empty list, or one of items without width, keeps only the extra views.
TEST_F(ListTest, AHorizontalListWithoutWidthStillMakesItsExtraViews) {
    // Zero items have no average width, and three items of width 0 average 0. Neither can divide
    // the view's width, so the pool size has to come from extendCount alone.
    for (int count : {0, 3}) {
        InfiniteScroll& l = makeList({900, 200});
        l.Type = 1;
        l.OnWidth = [](int) { return 0; };
        l.InitData(count);
        EXPECT_EQ(l.ViewCount(), l.extendCount) << count;
        EXPECT_EQ(shownItems(l).size(), static_cast<std::size_t>(std::min(count, l.extendCount)));
    }
}

// Two vertical lists, one inside the other: a drag moves the outer one to its
// bottom, then the inner one, then back.
TEST_F(ListTest, OneDragPassesBetweenNestedListsAtTheirEnds) {
    InfiniteScroll& outerList = makeList({800, 600});
    outerList.InitData(8);  // 820 high: 220 to scroll
    ScrollRect& outer = *outerList.scroll();
    InfiniteScroll& innerList = makeList({700, 300}, &outerList.content()->object());
    innerList.InitData(8);
    ScrollRect& inner = *innerList.scroll();
    frame();
    Object& catcher = world.create("Switcher", UIRoot::Instance()->SafeLayer(ECanvasLayer::Main));
    auto& sw = catcher.addComponent<ScrollerSwitcher>();
    // Both lists are assigned before onCreate runs.
    sw.parent = &outer;
    sw.child = &inner;
    sw.onCreate();

    PointerEventData e(world);
    glm::vec2 at = screenOf(outerList.object());
    e.pressPosition = e.position = at;
    sw.onBeginDrag(e);
    // Delta and position change together, as in a real drag, and a frame runs after each move so
    // that the next one starts from updated lists.
    auto move = [&](float dy) {
        e.delta = {0, dy};
        e.position += e.delta;
        sw.onDrag(e);
        frame();
    };
    for (int i = 0; i < 6; ++i) move(50);  // finger up: the outer list reaches its bottom
    EXPECT_EQ(sw.current(), &inner);
    EXPECT_NEAR(outer.verticalNormalizedPosition(), 0, 1e-3);
    move(50);
    move(50);
    EXPECT_GT(inner.content->anchoredPosition().y, 40);
    // The inner list was moved by far less than these 300 units, so it reaches its top on the way
    // and control returns to the outer one.
    for (int i = 0; i < 6; ++i) move(-50);  // finger down: the inner list back at its top
    EXPECT_EQ(sw.current(), &outer);
    sw.onEndDrag(e);
}

TEST_F(ListTest, TheClipAreaIsTheViewsVerticalExtent) {
    Object& view = world.create("Clip", UIRoot::Instance()->SafeLayer(ECanvasLayer::Main));
    RectTransform& rt = RectTransform::of(view);
    rt.setSizeDelta({600, 1000});
    Object& model = world.create("Model", &view);
    auto& mesh = model.addComponent<MeshRenderer>();
    mesh.sharedMaterial = std::make_shared<Material>("unlit");
    auto& clip = view.addComponent<ScrollViewModelAndEffectClip>();
    clip.scrollViewArea = &rt;
    frame();
    frame();
    float scale = view.getComponentInParent<Canvas>()->transform().localScale().x;
    float y = rt.transform().position().y;
    // The area is min x, min y, max x, max y in world units. Half the view's height of 1000, times
    // the canvas scale, lies on either side of its centre; the x limits are wide enough to leave
    // the sides unclipped.
    glm::vec4 expected(-10000, y - 500 * scale, 10000, y + 500 * scale);
    EXPECT_EQ(clip.area(), expected);
    EXPECT_EQ(mesh.material().getVector("_Area"), expected);
    EXPECT_EQ(mesh.material().shader(), "unlitScrollViewClip");  // its clipping variant
    EXPECT_EQ(clip.CalculateArea({0, 0, 0}, {0.5f, 0.5f}),
              glm::vec4(-10000, -500 * scale, 10000, 500 * scale));
}

}  // namespace
}  // namespace qv::game::test
