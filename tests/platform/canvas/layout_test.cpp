/*
 * Checks the sizes and positions that layout groups and content fitters give to rectangles. The
 * helpers build children with wished sizes under a group; a test then runs frame(), whose pass
 * also notices edited fields and added or hidden children, or calls forceRebuildLayoutImmediate()
 * to lay out one subtree on the spot. Expected edges are world units around the canvas centre with
 * y pointing up, so the top of the canvas is at 960.
 */
#include <gtest/gtest.h>

#include "platform/canvas/content_size_fitter.h"
#include "platform/canvas/grid_layout_group.h"
#include "platform/canvas/horizontal_layout_group.h"
#include "platform/canvas/layout_element.h"
#include "platform/canvas/layout_system.h"
#include "platform/canvas/vertical_layout_group.h"
#include "ui_fixture.h"

namespace qv {
namespace {

using test::UiFixture;

class LayoutTest : public UiFixture {
  protected:
    // A value of -1 leaves that size unspecified. The rectangle starts at 10 by 10, unlike the
    // sizes the tests expect, so a group that does nothing is noticed.
    RectTransform& element(const char* name, Object& parent, glm::vec2 preferred,
                           glm::vec2 flexible = {-1, -1}, glm::vec2 min = {-1, -1}) {
        RectTransform& rt = rect(name, {0, 0}, {10, 10}, &parent);
        auto& e = rt.object().addComponent<LayoutElement>();
        e.setPreferredWidth(preferred.x);
        e.setPreferredHeight(preferred.y);
        e.setFlexibleWidth(flexible.x);
        e.setFlexibleHeight(flexible.y);
        e.setMinWidth(min.x);
        e.setMinHeight(min.y);
        return rt;
    }
    // Rows 10 apart, top to bottom, in a content that grows to hold them.
    static VerticalLayoutGroup& fittedList(RectTransform& content) {
        auto& list = content.object().addComponent<VerticalLayoutGroup>();
        list.spacing = 10;
        // Rows keep their preferred height, which makes the fitted height a plain sum: rows of 120
        // and 80 give 120 + 10 + 80 = 210.
        list.childForceExpandHeight = false;
        content.object().addComponent<ContentSizeFitter>().verticalFit =
            ContentSizeFitter::FitMode::PreferredSize;
        return list;
    }
    // Left, bottom, right, top edges in world space (the canvas has no camera).
    static glm::vec4 edges(const RectTransform& rt) {
        // The corners run bottom-left, top-left, top-right, bottom-right, so 0 and 2 span the
        // rectangle.
        auto c = rt.worldCorners();
        return {c[0].x, c[0].y, c[2].x, c[2].y};
    }
};

TEST_F(LayoutTest, VerticalGroupPadsSpacesAlignsAndSkipsIgnoredChildren) {
    RectTransform& box = rect("box", {0, 0}, {300, 400});
    auto& group = box.object().addComponent<VerticalLayoutGroup>();
    // Left, right, top, bottom. The box spans -150..150 by -200..200, so rows run from x = -140 to
    // 130 and the first one starts at y = 200 - 30 = 170.
    group.padding = {10, 20, 30, 40};
    group.spacing = 5;
    group.childForceExpandHeight = false;
    RectTransform& a = element("a", box.object(), {50, 100});
    // It sits between a and b on purpose: if it took a slot or a second gap, b would not start at
    // 70 - 5 = 65.
    RectTransform& ignored = element("ignored", box.object(), {50, 500});
    ignored.object().getComponent<LayoutElement>()->setIgnoreLayout(true);
    ignored.setSizeDelta({7, 7});
    RectTransform& b = element("b", box.object(), {50, 50});
    frame();
    // Width stretched inside the padding; heights preferred, from the top.
    EXPECT_EQ(edges(a), glm::vec4(-140, 70, 130, 170));
    EXPECT_EQ(edges(b), glm::vec4(-140, 15, 130, 65));
    EXPECT_EQ(ignored.rect().size, glm::vec2(7, 7));

    // Editing a field is seen by the frame's pass.
    group.childAlignment = TextAnchor::LowerCenter;
    frame();
    EXPECT_EQ(edges(b).y, -200 + 40);
    EXPECT_EQ(edges(a).w, -200 + 40 + 50 + 5 + 100);
}

TEST_F(LayoutTest, HorizontalGroupSharesSpaceByMinPreferredAndFlexibleSizes) {
    struct Case {
        const char* what;
        float width;
        glm::vec2 prefA, prefB, flexA, flexB, minA, minB;
        float widthA, widthB;
    };
    // First case: the surplus of 600 - 200 = 400 is split 1 to 3, giving 100 + 100 and 100 + 300.
    // Second: 150 is halfway between the minimum total of 100 and the preferred total of 200, so
    // each child gets 50 + 0.5 * 50 = 75. Third: with no flexible weight, 600 - 250 = 350 stays
    // empty on the right.
    const Case cases[] = {
        {"surplus shared by flexible weight",
         600,
         {100, 0},
         {100, 0},
         {1, -1},
         {3, -1},
         {-1, -1},
         {-1, -1},
         200,
         400},
        {"between minimum and preferred",
         150,
         {100, 0},
         {100, 0},
         {-1, -1},
         {-1, -1},
         {50, -1},
         {50, -1},
         75,
         75},
        {"no flexible: preferred sizes, left aligned",
         600,
         {100, 0},
         {150, 0},
         {-1, -1},
         {-1, -1},
         {-1, -1},
         {-1, -1},
         100,
         150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RectTransform& row = rect("row", {0, 0}, {c.width, 80});
        auto& group = row.object().addComponent<HorizontalLayoutGroup>();
        group.childForceExpandWidth = false;
        RectTransform& a = element("a", row.object(), c.prefA, c.flexA, c.minA);
        RectTransform& b = element("b", row.object(), c.prefB, c.flexB, c.minB);
        forceRebuildLayoutImmediate(row);
        EXPECT_FLOAT_EQ(a.rect().size.x, c.widthA);
        EXPECT_FLOAT_EQ(b.rect().size.x, c.widthB);
        EXPECT_FLOAT_EQ(edges(b).x, edges(a).z);  // b starts where a ends
        EXPECT_FLOAT_EQ(a.rect().size.y, 80);     // forced to the row's height
        world.destroyImmediate(row.object());
    }
}

TEST_F(LayoutTest, GridWithFitterIsSizedInTheSameFrame) {
    RectTransform& grid = rect("grid", {0, 0}, {400, 10});
    // With the pivot on the top edge, growing from 10 to 170 high moves the bottom and leaves the
    // top at y = 0, which the cell position below relies on.
    grid.setPivot({0.5f, 1});
    auto& g = grid.object().addComponent<GridLayoutGroup>();
    g.cellSize = {100, 50};
    g.spacing = {10, 10};
    g.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    g.constraintCount = 3;
    grid.object().addComponent<ContentSizeFitter>().verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 7; ++i) cells.push_back(&rect("cell", {0, 0}, {1, 1}, &grid.object()));
    forceRebuildLayoutImmediate(grid);
    // Seven cells in three columns fill three rows with two gaps, 170 in all; the width is not
    // fitted and stays 400.
    EXPECT_EQ(grid.rect().size, glm::vec2(400, 3 * 50 + 2 * 10));
    // Cell 4: second column of the second row, counted from the top-left.
    auto c = cells[4]->worldCorners();
    // One step is a cell plus a gap: 110 to the right and 60 down.
    EXPECT_EQ(glm::vec2(c[1]), glm::vec2(-200 + 110, -60));
    EXPECT_EQ(cells[4]->rect().size, glm::vec2(100, 50));
}

TEST_F(LayoutTest, FittedListFollowsAddedAndHiddenRowsNextFrame) {
    RectTransform& content = rect("content", {0, 0}, {500, 0});
    // Stretched along the canvas's top edge with no size delta, the content takes the canvas width
    // of 1080, while the fitter supplies the height.
    content.setAnchors({0, 1}, {1, 1});
    content.setPivot({0.5f, 1});
    content.setSizeDelta({0, 0});
    fittedList(content);
    RectTransform& first = element("row", content.object(), {0, 120});
    element("row", content.object(), {0, 80});
    frame();
    EXPECT_EQ(content.rect().size, glm::vec2(1080, 210));
    EXPECT_EQ(first.rect().size.x, 1080);

    RectTransform& third = element("row", content.object(), {0, 40});
    first.object().setActive(false);
    frame();
    // The hidden row gives up its height and also its gap.
    EXPECT_EQ(content.rect().size.y, 80 + 10 + 40);
    EXPECT_EQ(edges(third).w, 960 - 90);  // below the second row
    // A row's own size change travels up to the fitted content.
    third.object().getComponent<LayoutElement>()->setPreferredHeight(140);
    frame();
    EXPECT_EQ(content.rect().size.y, 80 + 10 + 140);
}

TEST_F(LayoutTest, HiddenAndShownAgainTheListStillSeesDirectEdits) {
    // Only enabled watchers are polled: one hidden and shown again must be
    // polled again, or edits to public fields go unseen.
    RectTransform& content = rect("content", {0, 0}, {500, 0});
    VerticalLayoutGroup& list = fittedList(content);
    RectTransform& row = element("row", content.object(), {0, 100});
    element("row", content.object(), {0, 50});
    frame();
    EXPECT_EQ(content.rect().size.y, 160);

    row.object().setActive(false);
    frame();
    EXPECT_EQ(content.rect().size.y, 50);
    row.object().setActive(true);
    frame();
    EXPECT_EQ(content.rect().size.y, 160);
    // Written straight to the field instead of through setIgnoreLayout(), so this relies on
    // polling.
    row.object().getComponent<LayoutElement>()->ignoreLayout = true;
    frame();
    EXPECT_EQ(content.rect().size.y, 50);

    list.setEnabled(false);
    // This frame makes a layout pass run while the group is disabled, before it is enabled again.
    frame();
    list.setEnabled(true);
    row.object().getComponent<LayoutElement>()->ignoreLayout = false;
    frame();
    // The frame before has settled the other changes, so this edit is the one thing left to
    // notice: 100 + 30 + 50 = 180.
    list.spacing = 30;
    frame();
    EXPECT_EQ(content.rect().size.y, 180);
}

}  // namespace
}  // namespace qv
