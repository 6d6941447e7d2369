/*
 * Checks horizontal paging: a carousel whose cells wrap into a ring, a tab bar that drives a row
 * of pages, and a shop strip tied to a stand-alone pager. The carousel tests move the content
 * inside a drag or ask for an index, let frames pass and compare cell positions with the expected
 * spacing. The pager tests switch tabs or drag pages and check that tab and page stay in step in
 * both directions. Carousel cells are numbered from 0, while its callbacks report them from 1.
 */
#include <algorithm>
#include <cstdint>

#include <gtest/gtest.h>

#include "core/utils.h"
#include "platform/canvas/image.h"
#include "platform/canvas/scroll_rect.h"
#include "platform/canvas/text.h"
#include "platform/canvas/toggle.h"
#include "platform/canvas/toggle_group.h"
#include "ui/lists/all_root_ui_view.h"
#include "ui/lists/com_scene.h"
#include "ui/lists/duvik_scroll_rect.h"
#include "ui/lists/page_ui_scroll_rect.h"
#include "ui/lists/ui_circular_scroll_view_auto_centered.h"
#include "ui/lists/ui_shop_tab_menus.h"
#include "ui/lists/ui_tab_menus.h"
#include "ui/window_style.h"
#include "widgets_fixture.h"

namespace qv::game::test {
namespace {

class CarouselTest : public WidgetsGame {
  protected:
    CarouselTest() { makeRoot(false); }

    // A 1080-wide carousel of `count` scene cells 300 wide, 20 apart.
    UICircularScrollViewAutoCentered& make(int count, float width = 300) {
        Object* parent = UIRoot::Instance()->SafeLayer(ECanvasLayer::Main);
        Object& o = world.create("Carousel", parent);
        RectTransform::of(o).setSizeDelta({1080, 400});
        o.addComponent<Image>();
        auto& scroll = o.addComponent<ScrollRect>();
        scroll.vertical = false;
        // The content has to move past either end for the cells to wrap around, so the ScrollRect
        // must not hold it back.
        scroll.movementType = ScrollRect::MovementType::Unrestricted;
        Object& content = world.create("Content", &o);
        RectTransform::of(content).setSizeDelta({0, 400});
        scroll.content = &RectTransform::of(content);
        Object& cell = world.create("Cell", &o);
        RectTransform::of(cell).setSizeDelta({width, 400});
        cell.addComponent<Image>();
        Object& mark = world.create("Selected", &cell);
        RectTransform::of(mark);
        auto& selected = mark.addComponent<Image>();
        auto& scene = cell.addComponent<ComScene>();
        scene.imgSelected = &selected;
        // The cell serves only as the pattern for copies and stays hidden.
        cell.setActive(false);
        auto& c = o.addComponent<UICircularScrollViewAutoCentered>();
        c.cellPrefab = cell.id();
        c.spacing = 20;
        c.Init([](Object& cellObject, int index) {
            // Copies carry no ComScene (it is not copied): give each its scene.
            auto& s = cellObject.getOrAddComponent<ComScene>();
            s.imgSelected = cellObject.find("Selected")->getComponent<Image>();
            // The index passed here counts from 1, so cell 0 gets scene 10 and cell 1 scene 20.
            s.Init(index * 10, "");
        });
        c.autoCenteredFunc = [this](Object&, int index) { reported.push_back(index); };
        // The prefab, the spacing and both callbacks are set first, because showing the list
        // creates the cells and fills them.
        c.ShowList(count);
        frame();
        return c;
    }
    static float x(UICircularScrollViewAutoCentered& c) {
        return c.content()->anchoredPosition().x;
    }

    std::vector<int> reported;
};

TEST_F(CarouselTest, PageValuesCentreEachCell) {
    auto& c = make(6);
    ASSERT_EQ(c.PageValues().size(), 6u);
    // The first cell is centred at (1080 - 300) / 2 = 390, and each further one needs the content
    // 320 more to the left: 70, then -250.
    EXPECT_FLOAT_EQ(c.PageValues()[0], 390);
    EXPECT_FLOAT_EQ(c.PageValues()[1], 70);
    EXPECT_FLOAT_EQ(c.PageValues()[2], -250);
}

TEST_F(CarouselTest, ASlowRowGlidesToTheNearestCellAndReportsItOnce) {
    auto& c = make(8);
    PointerEventData e(world);
    c.onBeginDrag(e);
    c.content()->setAnchoredPosition({-400, 0});  // between cells 2 (-250) and 3 (-570)
    c.onEndDrag(e);
    frames(1.5);
    // From -400 it is 150 to cell 2 and 170 to cell 3, so cell 2 wins.
    EXPECT_EQ(c.TargetIndex(), 2);
    EXPECT_FLOAT_EQ(x(c), -250);
    EXPECT_EQ(reported, (std::vector<int>{3}));  // reported counting from 1
    EXPECT_FLOAT_EQ(c.cellObject(2)->transform().localScale().x, 1.2f);
    // More frames at rest must not report the same cell again.
    frames(0.5);
    EXPECT_EQ(reported.size(), 1u);

    // SetIndex counts from 0, so the callback reports this cell as 5. The cell left behind returns
    // to its normal scale.
    c.SetIndex(4);
    frames(1.5);
    EXPECT_FLOAT_EQ(x(c), c.PageValues()[4]);
    EXPECT_FLOAT_EQ(c.cellObject(2)->transform().localScale().x, 1);
    EXPECT_FLOAT_EQ(c.cellObject(4)->transform().localScale().x, 1.2f);
    EXPECT_EQ(reported, (std::vector<int>{3, 5}));
}

TEST_F(CarouselTest, ADragClearsTheSelectionMarks) {
    auto& c = make(5);
    // The argument is a scene's number, not a cell's index.
    c.SetSelectedFlag(20);  // the scene of cell 1 (cell i shows scene 10 (i + 1))
    auto mark = [&](int i) { return c.cellObject(i)->find("Selected")->activeSelf(); };
    EXPECT_TRUE(mark(1));
    EXPECT_FALSE(mark(2));
    // The behaviour is chosen before the drag begins; once both calls are done no cell may keep
    // its mark.
    c.SetBeginDragBehavior();
    PointerEventData e(world);
    c.onBeginDrag(e);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(mark(i));
    c.onEndDrag(e);
}

TEST_F(CarouselTest, CellsWrapAroundIntoAnEndlessRing) {
    auto& c = make(8);  // 8 x 320 = 2560 of cells
    PointerEventData e(world);
    c.onBeginDrag(e);
    // Twelve steps of 160 move the row 1920 units, so the right edge of the 1080-wide view passes
    // the 2560 units the cells first filled. Without wrapping, the spots there would be empty.
    for (int step = 0; step < 12; ++step) {
        c.content()->setAnchoredPosition({x(c) - 160, 0});  // scroll left, past the last cell
        frame();
    }
    // Every spot of the view is covered by some cell.
    for (float at : {0.0f, 300.0f, 700.0f, 1060.0f}) {
        bool covered = false;
        for (int i = 0; i < c.cellCount(); ++i) {
            // This is the cell's left edge as seen in the view. The width tested is 320, cell plus
            // gap, so a spot that falls into a gap still counts as covered.
            float left = c.cell(i).position.x + x(c);
            covered |= at >= left && at < left + 320;
        }
        EXPECT_TRUE(covered) << at;
    }
    c.onEndDrag(e);
}

// Drags of any size and glides to any cell, in a row about three views long
// as the scene choice has: no two cells ever sit on one spot, and every cell
// is drawn where the ring has put it (the centred one grown from its bottom
// middle).
TEST_F(CarouselTest, TheRingNeverStacksTwoCellsWhateverTheScrolling) {
    struct Row {
        int count;
        float width;
    };
    // The rows differ in how far they exceed the 1080-wide view: 14 x 320 = 4480 is about four
    // views, 6 x 190 = 1140 barely fills one, and 4 x 260 = 1040 is even shorter than the view.
    for (Row row : {Row{14, 300}, Row{13, 216}, Row{5, 240}, Row{4, 240}, Row{6, 170}}) {
        SCOPED_TRACE(row.count);
        auto& c = make(row.count, row.width);
        const float step = row.width + 20;
        PointerEventData e(world);
        // A fixed seed gives the same moves on every run, so a failing round can be repeated.
        std::uint32_t seed = 7;
        auto next = [&seed](int n) {
            // The unsigned product wraps around at 32 bits, which is well defined. The lowest
            // eight bits are dropped because in such a generator they repeat after short periods.
            // The result lies in 0 to n - 1, so n must be positive.
            seed = seed * 1664525u + 1013904223u;
            return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(n));
        };
        auto check = [&](int round) {
            std::vector<float> xs;
            for (int i = 0; i < c.cellCount(); ++i) {
                xs.push_back(c.cell(i).position.x);
                RectTransform& rt = RectTransform::of(*c.cellObject(i));
                glm::vec2 drawn = rt.anchoredPosition();
                // The centred cell has its pivot at its bottom middle, which shifts its anchored
                // position by half the width and by its height of 400. Taking that off gives the
                // top-left corner, which is what the ring stores.
                if (rt.pivot() == glm::vec2(0.5f, 0)) drawn -= glm::vec2(row.width / 2, -400);
                EXPECT_EQ(drawn, c.cell(i).position) << "round " << round << " cell " << i;
            }
            // In sorted order only neighbours need comparing: if each pair is a full step apart,
            // no two cells can overlap. The 0.01 allows for float rounding. A failed ASSERT leaves
            // this lambda only, so the remaining rounds still run.
            std::sort(xs.begin(), xs.end());
            for (std::size_t i = 1; i < xs.size(); ++i)
                ASSERT_GE(xs[i] - xs[i - 1], step - 0.01f) << "round " << round << " at " << xs[i];
        };
        for (int round = 0; round < 60; ++round) {
            // About a third of the rounds glide to a random cell and wait 0.2 to 1.6 s, which may
            // cut the glide short, so the next round can start in mid-movement.
            if (next(3) == 0) {
                c.SetIndex(next(row.count));
                frames(0.2 + 0.1 * next(15));
            } else {
                c.onBeginDrag(e);
                int steps = 1 + next(10);
                // From -700 to 700 units a frame: at the top end the row skips more than two cells
                // between updates, so wrapping must cope with several cells at once.
                float by = static_cast<float>(next(1401) - 700);  // units a frame
                for (int k = 0; k < steps; ++k) {
                    c.content()->setAnchoredPosition({x(c) + by, 0});
                    frame();
                }
                c.onEndDrag(e);
                frames(0.1 * next(20));
            }
            check(round);
        }
        // Each row gets a carousel of its own. The reference c dangles from here on and must not
        // be used again.
        world.destroy(c.object());
    }
}

// Cells made from a template by name, as the scene choice builds them: each
// is the template's own cell, shown, in its place on the row and on the
// carousel's layer (the UI camera draws no other), so it is drawn.
TEST_F(CarouselTest, CellsFromATemplateByNameAreDrawnOnTheCarouselsLayer) {
    Object* parent = UIRoot::Instance()->SafeLayer(ECanvasLayer::Main);
    Object& o = world.create("Carousel", parent);
    o.setLayer(kUiLayer);
    RectTransform::of(o).setSizeDelta({1080, 264});
    auto& scroll = o.addComponent<ScrollRect>();
    scroll.vertical = false;
    scroll.movementType = ScrollRect::MovementType::Unrestricted;
    Object& content = world.create("Content", &o);
    content.setLayer(kUiLayer);
    scroll.content = &RectTransform::of(content);
    // No cellPrefab is set here; the cells come from the named template.
    auto& c = o.addComponent<UICircularScrollViewAutoCentered>();
    c.cellTemplate = "ui/ComScene";
    c.spacing = 24;
    std::vector<int> filled;
    c.Init([&](Object& cell, int index) {
        // Unlike the copies in make(), these cells bring their own ComScene, so the callback does
        // not have to add one.
        EXPECT_NE(cell.getComponent<ComScene>(), nullptr);
        filled.push_back(index);
    });
    c.ShowList(4);
    frame();
    EXPECT_EQ(filled, (std::vector<int>{1, 2, 3, 4}));
    // The spacing is 24, so the cell width of 216 is read from the template's cell.
    EXPECT_FLOAT_EQ(c.step(), 216 + 24);
    for (int i = 0; i < 4; ++i) {
        Object* cell = c.cellObject(i);
        ASSERT_NE(cell, nullptr);
        EXPECT_TRUE(cell->activeInHierarchy()) << i;
        EXPECT_FLOAT_EQ(c.cell(i).position.x, 240.0f * static_cast<float>(i));
        Object* icon = cell->find("Tile/Icon");
        ASSERT_NE(icon, nullptr);
        // The icon lies two levels below the cell, so the layer has to be set on the whole subtree
        // and not just on the cell.
        EXPECT_EQ(cell->layer(), kUiLayer) << i;
        EXPECT_EQ(icon->layer(), kUiLayer) << i;
    }
}

class PagerTest : public WidgetsGame {
  protected:
    PagerTest() {
        makeRoot(false);
        // Five tabs stand 300 apart in a bar 1500 wide. They cover the different looks: T0 and T1
        // have a text, T2 an empty text and two images, T3 an image without a text, and T4
        // neither. The group's pivot is at its left edge, so its x is where the bar begins.
        templates->addSource(
            "ui/UITabMenus",
            R"(<template><object name="UITabMenus"><RectTransform sizeDelta="1500 120"/><UITabMenus/>
                 <object name="ToggleGroup"><RectTransform sizeDelta="1500 120" pivot="0 0.5"/><ToggleGroup/>
                   <object name="T0"><RectTransform anchorMin="0 0.5" anchorMax="0 0.5" anchoredPosition="0 0"/><Toggle isOn="true"/><Text text="A"/></object>
                   <object name="T1"><RectTransform anchorMin="0 0.5" anchorMax="0 0.5" anchoredPosition="300 0"/><Toggle/><Text text="B"/></object>
                   <object name="T2"><RectTransform anchorMin="0 0.5" anchorMax="0 0.5" anchoredPosition="600 0"/><Toggle/><Text text=""/>
                     <object name="ImageBg"><RectTransform/><Image/></object>
                     <object name="ImageBg1"><RectTransform/><Image/></object></object>
                   <object name="T3"><RectTransform anchorMin="0 0.5" anchorMax="0 0.5" anchoredPosition="900 0"/><Toggle/>
                     <object name="ImageBg2"><RectTransform/><Image/></object></object>
                   <object name="T4"><RectTransform anchorMin="0 0.5" anchorMax="0 0.5" anchoredPosition="1200 0"/><Toggle/></object>
                 </object></object></template>)");
    }

    UITabMenus& tabs() {
        auto* t = UIMonoItem::Create<UITabMenus>(nullptr, "UITabMenus");
        t->Initialize();
        return *t;
    }
    // A row of `pages` pages, each with its data preparation counted.
    AllRootUIView& row(int pages) {
        Object& r = world.create("Row", UIRoot::Instance()->SafeLayer(ECanvasLayer::Main));
        RectTransform::of(r).setSizeDelta({1080, 1200});
        std::vector<Ref<PageUIScrollRect>> list;
        for (int p = 0; p < pages; ++p) {
            Object& page = world.create("Page" + std::to_string(p), &r);
            RectTransform::of(page).setAnchoredPosition({1080.0f * static_cast<float>(p), 0});
            auto& scroll = page.addComponent<PageUIScrollRect>();
            // The page number is captured by value because p changes with the loop while the
            // callback runs later.
            scroll.addPageInitData([this, p] { prepared.push_back(p); });
            list.push_back(&scroll);
        }
        auto& view = r.addComponent<AllRootUIView>();
        // The pages are handed over before onCreate runs.
        view.Pages = list;
        view.onCreate();
        return view;
    }
    // The pages keep their places and the row itself moves: page p is in view when this is -1080
    // p.
    static float rowX(AllRootUIView& v) { return v.object().transform().localPosition().x; }

    std::vector<int> prepared;
};

TEST_F(PagerTest, TabsShowTheirLookAndTheChosenOneIsKeptInView) {
    UITabMenus& t = tabs();
    std::vector<int> chosen;
    t.addToggleChange([&](int i, Toggle&) { chosen.push_back(i); });
    ASSERT_EQ(t.tabCount(), 5);
    EXPECT_EQ(t.GetToggle(5), nullptr);
    t.GetToggle(2)->setIsOn(true);
    Object& group = t.group()->object();
    auto groupX = [&] {
        // The layout must be resolved first, or the position read could be the one from before the
        // tab change.
        RectTransform::of(group).resolve();
        return group.transform().localPosition().x;
    };
    auto alpha = [&](const char* path) {
        return group.find(path)->getComponent<Graphic>()->color.a;
    };
    EXPECT_FLOAT_EQ(alpha("T0"), 0.5f);          // a text tab, off
    EXPECT_FLOAT_EQ(alpha("T2/ImageBg"), 1.0f);  // an empty text: its images, on
    EXPECT_FLOAT_EQ(alpha("T3/ImageBg2"), 0.7f);
    // Only the tab switched on is reported; T0 going off in the same step is not.
    EXPECT_EQ(chosen, (std::vector<int>{2}));
    // A bar 1500 wide: the chosen tab moves to mid-screen within the limits.
    EXPECT_FLOAT_EQ(groupX(), -60);  // 540 - 600
    t.GetToggle(4)->setIsOn(true);   // at local x 1200: limited
    // Centring would need 540 - 1200 = -660, but the bar's right end may not come further in than
    // the screen's edge, so it stops at -420. For the tab at 300 the wanted 240 is cut to 0 in the
    // same way at the left end.
    EXPECT_FLOAT_EQ(groupX(), 1080 - 1500);
    t.GetToggle(1)->setIsOn(true);  // at 300
    EXPECT_FLOAT_EQ(groupX(), 0);
    t.GetToggle(2)->setIsOn(true);
    EXPECT_FLOAT_EQ(alpha("T2/ImageBg"), 1.0f);
    t.GetToggle(3)->setIsOn(true);
    // An image that goes off after being on drops to 0.6, while T3's ImageBg2 above showed 0.7, so
    // the off value depends on the image.
    EXPECT_FLOAT_EQ(alpha("T2/ImageBg"), 0.6f);
}

TEST_F(PagerTest, ANeighbourTabSlidesTheRowAFartherOneJumps) {
    AllRootUIView& v = row(4);
    UITabMenus& t = tabs();
    v.SetDelegate(&t);
    // Building the row and setting its delegate may already prepare pages; only those caused by
    // the tab change should count.
    prepared.clear();
    t.GetToggle(1)->setIsOn(true);
    EXPECT_EQ(prepared, (std::vector<int>{1}));  // now; its neighbours a frame later
    frame();
    EXPECT_EQ(prepared, (std::vector<int>{1, 0, 2}));
    frames(0.1);
    EXPECT_GT(rowX(v), -1080);  // sliding
    frames(0.15);
    EXPECT_FLOAT_EQ(rowX(v), -1080);
    // From page 1 to page 3 is more than one step, so the row is at 3 x -1080 = -3240 without a
    // frame passing.
    t.GetToggle(3)->setIsOn(true);
    EXPECT_FLOAT_EQ(rowX(v), -3240);  // two pages on: at once
    EXPECT_EQ(v.CurIndex(), 3);
}

TEST_F(PagerTest, ADragPastTenUnitsTurnsThePageAndLessSnapsBack) {
    AllRootUIView& v = row(3);
    UITabMenus& t = tabs();
    v.SetDelegate(&t);
    v.JumpToPage(1);
    // Eight units stay under the limit and the row returns to page 1; the twelve below exceed it
    // and turn the page, and its tab is switched on as well.
    v.DragMove(-8);
    v.DragOver();
    frames(0.3);
    EXPECT_FLOAT_EQ(rowX(v), -1080);
    EXPECT_EQ(v.CurIndex(), 1);
    v.DragMove(-12);
    v.DragOver();
    frames(0.3);
    EXPECT_EQ(v.CurIndex(), 2);
    EXPECT_FLOAT_EQ(rowX(v), -2160);
    EXPECT_TRUE(t.GetToggle(2)->isOn());
    v.DragMove(-50);  // past the last page: dropped whole
    EXPECT_FLOAT_EQ(rowX(v), -2160);
}

TEST_F(PagerTest, APageLocksEachGestureToItsFirstDirection) {
    AllRootUIView& v = row(2);
    PageUIScrollRect& page = *v.Pages[0];
    Object& content = world.create("Content", &page.object());
    page.content = &RectTransform::of(content);
    PointerEventData e(world);
    page.onBeginDrag(e);
    // The first move decides: 30 up against 2 sideways makes the gesture vertical. The later 40
    // sideways then moves neither the content nor the row.
    e.delta = {2, 30};  // mostly vertical
    page.onDrag(e);
    e.delta = {40, 0};  // then sideways: still vertical
    page.onDrag(e);
    EXPECT_TRUE(page.Vert);
    EXPECT_FLOAT_EQ(content.transform().localPosition().y, 30);
    EXPECT_FLOAT_EQ(rowX(v), 0);
    page.onEndDrag(e);
    // Ending the drag releases the lock, so the next gesture can choose its direction anew.
    EXPECT_FALSE(page.islock);
}

// The shop strip drives the stand-alone pager: a tab slides the pages, and
// a page reached at once turns its tab on without sliding them again.
TEST_F(PagerTest, TheShopStripDrivesTheStandAlonePager) {
    Object* parent = UIRoot::Instance()->SafeLayer(ECanvasLayer::Main);
    auto strip = UIItem::Make<UIShopTabMenus>(parent);
    ASSERT_EQ(strip->tabCount(), 2);
    auto labelColor = [&](int tab) {
        return strip->GetToggle(tab)->object().getComponent<Text>()->color;
    };
    EXPECT_EQ(labelColor(0), (Color{1, 1, 1, 1}));
    EXPECT_EQ(labelColor(1), Utils::HexToColor(UIShopTabMenus::kOffColor));

    Object& pager = world.create("Pager", parent);
    RectTransform::of(pager).setSizeDelta({1080, 1200});
    Object& viewport = world.create("Viewport", &pager);
    RectTransform::of(viewport).setSizeDelta({1080, 1200});
    world.create("Bar", &viewport);  // the first child is not a page
    // The world owns the pages; these pointers are only for reading positions.
    Object* pages[2];
    for (int p = 0; p < 2; ++p) {
        pages[p] = &world.create("Page" + std::to_string(p), &viewport);
        RectTransform::of(*pages[p]).setAnchoredPosition({1080.0f * static_cast<float>(p), 0});
    }
    auto& duvik = pager.addComponent<DuvikScrollRect>();
    // The viewport and the strip are assigned before the first frame runs, since the pager works
    // on both.
    duvik.viewport = &RectTransform::of(viewport);
    duvik.tabMenu = strip;
    frame();
    // Here each page moves by itself, unlike the row above, so both positions are checked.
    auto pageX = [&](int p) { return pages[p]->transform().localPosition().x; };

    strip->GetToggle(1)->setIsOn(true);
    frames(0.3);
    EXPECT_EQ(duvik.CurPage(), 1);
    EXPECT_FLOAT_EQ(pageX(0), -1080);
    EXPECT_FLOAT_EQ(pageX(1), 0);
    EXPECT_EQ(labelColor(0), Utils::HexToColor(UIShopTabMenus::kOffColor));

    // No frame runs between this call and the checks. If switching the tab on started another
    // slide, the pages would not already be at 0 and 1080.
    duvik.GoToPage(0, true);
    EXPECT_TRUE(strip->GetToggle(0)->isOn());
    EXPECT_FALSE(strip->GetToggle(1)->isOn());
    EXPECT_FLOAT_EQ(pageX(0), 0);
    EXPECT_FLOAT_EQ(pageX(1), 1080);
}

}  // namespace
}  // namespace qv::game::test
