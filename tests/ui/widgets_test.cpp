/*
 * Exercises the widgets and the item list inside a whole game with a UI root: star rows, the rank
 * row, a filling bar, underlined labels, a draggable panel, a switcher and scrolling lists.
 * WidgetTest makes the root, and the tests either make items from templates or put components on
 * bare objects under the Main layer. Some effects come at once from a call and others when frame()
 * steps the world. Tests therefore step a frame before tapping a new row, counting a list's
 * children or reading what a component made.
 */
#include <gtest/gtest.h>

#include "data/languages_manager.h"
#include "data/localization_text.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "ui/lists/ui_scroll_view.h"
#include "ui/lists/ui_scroll_view_item.h"
#include "ui/widgets/auto_drag.h"
#include "ui/widgets/image_filled_gradation.h"
#include "ui/widgets/link_button.h"
#include "ui/widgets/switcher.h"
#include "ui/widgets/ui_star_five.h"
#include "ui/widgets/ui_star_list.h"
#include "widgets_fixture.h"

namespace qv::game::test {
namespace {

class WidgetTest : public WidgetsGame {
  protected:
    // Made in the constructor, so the root and its layers exist before a test body asks for them.
    WidgetTest() { makeRoot(false); }
    Object& under(const char* name) {
        return world.create(name, UIRoot::Instance()->SafeLayer(ECanvasLayer::Main));
    }
};

TEST_F(WidgetTest, TappingAStarRatesUpToIt) {
    // The stars stand at x = -300, -150, 0, 150 and 300. Each is 120 wide, which leaves gaps of
    // 30, so a tap at one centre cannot fall on a neighbour. The inner "star" image takes no
    // touches, which leaves them to the outer one.
    std::string stars;
    for (int i = 0; i < 5; ++i)
        stars += "<object name=\"star_" + std::to_string(i) +
                 "\"><RectTransform anchoredPosition=\"" + std::to_string(i * 150 - 300) +
                 " 0\" sizeDelta=\"120 120\"/><Image/><object name=\"star\"><RectTransform/><Image "
                 "raycastTarget=\"false\"/></object></object>";
    templates->addSource("ui/UIStarFive",
                         "<template><object name=\"UIStarFive\"><RectTransform "
                         "sizeDelta=\"800 160\"/>" +
                             stars + "</object></template>");
    auto row = UIItem::Make<UIStarFive>(UIRoot::Instance()->SafeLayer(ECanvasLayer::Main));
    std::vector<int> rated;
    row->onClickCallback = [&](int n) { rated.push_back(n); };
    frame();
    // Counts the inner "star" objects that are active; the outer ones stay as places to tap.
    auto lit = [&] {
        int n = 0;
        for (int i = 0; i < 5; ++i)
            n += row->Control("star_" + std::to_string(i))->find("star")->activeSelf();
        return n;
    };
    tap(*row->Control("star_4"));
    EXPECT_EQ(row->RateNum(), 5);
    EXPECT_EQ(lit(), 5);
    // Rating lower must also put out the four stars lit before.
    tap(*row->Control("star_0"));
    EXPECT_EQ(lit(), 1);
    EXPECT_EQ(rated, (std::vector<int>{5, 1}));
    // The rate is the number at the end of the name plus one, as names count from 0. It may have
    // more than one digit: "big_star_10" gives 11.
    EXPECT_EQ(UIStarFive::rateOf("star_2"), 3);
    EXPECT_EQ(UIStarFive::rateOf("big_star_10"), 11);
}

// The package's own row: its marks are the ones its template names.
TEST_F(WidgetTest, TheRankRowShowsOneKindByPriority) {
    auto* row = UIMonoItem::Create<UIStarList>(nullptr, "UIStarList");
    ASSERT_NE(row, nullptr);
    Object& o = row->object();
    // Marks are numbered from 0, so S1 is the second of its group.
    auto on = [&](const char* group, int i) {
        return o.find(std::string(group) + "/S" + std::to_string(i) + "/On")->activeSelf();
    };
    auto groupShown = [&](const char* g) { return o.find(g)->activeSelf(); };
    row->SetNum(2, 3, 0, 0);  // crowns before stars
    EXPECT_TRUE(groupShown("Crowns"));
    EXPECT_FALSE(groupShown("Stars"));
    // Two crowns: S1 is lit, while S2 stays in place with its Off look.
    EXPECT_TRUE(on("Crowns", 1));
    EXPECT_FALSE(on("Crowns", 2));
    EXPECT_TRUE(o.find("Crowns/S2/Off")->activeSelf());
    row->SetNum(1, 1, 1, 2);  // CDs first
    EXPECT_TRUE(groupShown("CDs"));
    EXPECT_FALSE(groupShown("Crowns"));
    // The last number, 2, is the one that lights S1 here; the other three are all 1.
    EXPECT_TRUE(on("CDs", 1));
    row->SetNum(0, 2, 0, 0);
    EXPECT_TRUE(groupShown("Stars"));
    // Stars past the count are hidden themselves instead of showing an Off look: with 2, S1 is
    // active and S2 is not.
    EXPECT_TRUE(o.find("Stars/S1")->activeSelf());
    EXPECT_FALSE(o.find("Stars/S2")->activeSelf());
    // With nothing to show, the whole row is switched off, not just its groups.
    row->SetNum(0, 0, 0, 0);
    EXPECT_FALSE(o.activeSelf());
}

TEST_F(WidgetTest, AFillMovesInEqualStepsOneAFrame) {
    Object& o = under("Bar");
    auto& bar = o.addComponent<ImageFilledGradation>();
    bar.type = ImageType::Filled;
    bar.setFillAmount(0.2f);
    frame();
    bar.ModifyFillAmountValue(1.5f);  // capped at 1: 0.04 a frame
    frame();
    EXPECT_NEAR(bar.fillAmount(), 0.24f, 1e-5);
    // From 0.2 to 1 there is 0.8 to go, 20 steps of 0.04. One step is done already, so this loop
    // brings it to 19 and the fill to 0.96; the frame after it ends the change.
    for (int i = 0; i < 18; ++i) frame();
    EXPECT_TRUE(bar.changing());
    frame();
    EXPECT_NEAR(bar.fillAmount(), 1, 1e-5);
    EXPECT_FALSE(bar.changing());
}

TEST(LinkButtonUnderline, CountsUnderscoresRoundingHalvesToEven) {
    struct Case {
        float textWidth, underscoreWidth;
        int count;
    };
    // The count is the rounded quotient plus one. 45 / 10 = 4.5 rounds to the even 4 and gives 5,
    // where rounding halves up would give 6; 55 / 10 = 5.5 rounds to 6 and gives 7. An empty text
    // still gets one underscore.
    for (Case c : {Case{45, 10, 5}, Case{55, 10, 7}, Case{0, 10, 1}, Case{31, 10, 4}})
        EXPECT_EQ(LinkButton::underscoreCount(c.textWidth, c.underscoreWidth), c.count)
            << c.textWidth;
}

// The underline copies its label's look: it is made once, not underlined in
// turn, and after a language load it is still underscores, not a second copy
// of the label's text.
TEST_F(WidgetTest, AnUnderlinedLabelKeepsOneLineOfUnderscoresThroughALanguageLoad) {
    LanguagesManager& languages = LanguagesManager::Instance();
    languages.Initialize("Languages", "English");
    Object& label = under("Label");
    RectTransform::of(label).setSizeDelta({600, 64});
    Text& text = label.addComponent<Text>();
    label.addComponent<LocalizationText>().ChangeKey("setting_privacy");
    label.addComponent<LinkButton>().linkText = &text;
    // The "Underline" child is looked for after this frame, once the components have run.
    frame();
    Object* line = label.find("Underline");
    ASSERT_NE(line, nullptr);
    // A copy taken before the language changes, to compare with afterwards. The line keeps its
    // first length even though the label's text is now another one.
    const std::string underscores = line->getComponent<Text>()->text;
    EXPECT_GT(underscores.size(), 3u);
    EXPECT_EQ(underscores.find_first_not_of('_'), std::string::npos);
    languages.Initialize("Languages", "French");
    frame();
    frame();
    EXPECT_EQ(text.text, "Confidentialité") << "the label took the new language";
    EXPECT_EQ(line->getComponent<Text>()->text, underscores);
    // One child means that the language load made no second underline.
    EXPECT_EQ(label.children().size(), 1u);
    // The line is not underlined in its turn.
    EXPECT_TRUE(line->children().empty());
}

TEST_F(WidgetTest, ADraggedPanelIsPutBackInsideItsBounds) {
    Object& bounds = under("Bounds");
    RectTransform::of(bounds).setSizeDelta({1000, 800});
    Object& o = world.create("Panel", &bounds);
    RectTransform& rt = RectTransform::of(o);
    auto& drag = o.addComponent<AutoDrag>();
    drag.MaxSizeTransform = &RectTransform::of(bounds);
    struct Case {
        glm::vec2 from, to;
    };
    // With bounds of 1000 by 800, x is held to -1000..0 and y to -800..0. The first panel lies
    // beyond the upper limits and the second beyond the lower ones; the third is inside and must
    // not move.
    for (Case c : {Case{{50, 20}, {0, 0}}, Case{{-1200, -900}, {-1000, -800}},
                   Case{{-300, -200}, {-300, -200}}}) {
        rt.setAnchoredPosition(c.from);
        drag.SetPositionCorrcetly();
        EXPECT_EQ(rt.anchoredPosition(), c.to);
    }
}

TEST_F(WidgetTest, TheSwitcherShowsOneOfItsTwoLooks) {
    Object& o = under("Switch");
    Object& on = world.create("On", &o);
    Object& off = world.create("Off", &o);
    auto& s = o.addComponent<Switcher>();
    // The looks are given as object ids, not pointers.
    s.turnOn = on.id();
    s.turnOff = off.id();
    // No state was set, so this frame shows the starting one, which is on. SetIsOn below takes
    // effect without another frame.
    frame();
    EXPECT_TRUE(on.activeSelf());
    EXPECT_FALSE(off.activeSelf());
    s.SetIsOn(false);
    EXPECT_FALSE(on.activeSelf());
    EXPECT_TRUE(off.activeSelf());
}

TEST_F(WidgetTest, EveryTemplateOfTheDialogsListsAndWidgetsLoads) {
    for (const char* name :
         {"HintBoxWnd", "TipsWnd", "GuideWnd", "MessageBoxWnd", "MessageBoxWnd1", "ReceivedTipWnd",
          "LoadingWnd", "LoadingWndFirst", "EmptyForLoadingWnd", "UITabMenus", "UIStarFive",
          "UIStarList", "UITextItem", "UIScrollView", "UI3DItem", "WidgetsShowcaseWnd",
          "showcase/WidgetsShowcase"}) {
        auto loaded = templates->load(std::string("ui/") + name);
        // A failed load prints its error text and the loop goes on, so one run reports every
        // broken template.
        EXPECT_TRUE(loaded) << (loaded ? "" : loaded.error().text());
    }
}

TEST_F(WidgetTest, AnItemListMakesRemovesAndReusesRows) {
    auto view =
        UIItem::Make<UIScrollView<UITextItem>>(UIRoot::Instance()->SafeLayer(ECanvasLayer::Main));
    ASSERT_NE(view->scrollRect(), nullptr);
    EXPECT_FALSE(view->scrollRect()->horizontal);
    for (const char* n : {"a", "b", "c", "d"}) view->AddItem(std::string(n), n);
    EXPECT_EQ(view->ItemCount(), 4);
    // The row is kept here past its removal, so that IndexOf can be asked about a row no longer in
    // the list.
    auto c = view->GetItem("c");
    EXPECT_EQ(view->IndexOf(c), 2);
    view->RemoveRange(1, 2);  // b, c
    EXPECT_EQ(view->ItemCount(), 2);
    EXPECT_EQ(view->IndexOf(c), -1);
    view->Remove("D");  // names compare ignoring case
    EXPECT_EQ(view->ItemCount(), 1);
    // The item count changes at once, but the holder's children are counted after a frame.
    frame();
    Object* holder = view->Control("ItemsList");
    EXPECT_EQ(holder->children().size(), 1u);
    // Rows of a new batch take the children made for their kind that are
    // already there; other children are skipped.
    view->Clear();
    frame();
    view->AddItem(std::string("kept"));  // named after the row's template
    frame();
    ASSERT_EQ(holder->children().size(), 1u);
    // One of the two new rows takes the child that is already there and the other gets a new one.
    // That makes two children but three items, since "kept" still counts.
    view->AddItems(std::vector<std::string>{"x", "y"});
    frame();
    EXPECT_EQ(holder->children().size(), 2u);
    EXPECT_EQ(view->ItemCount(), 3);
    view->Clear();
    EXPECT_EQ(view->ItemCount(), 0);
}

// A row whose constructor takes its caption.
class CaptionRow : public UITextItem {
  public:
    // The default caption lets the list make a row without being given constructor arguments.
    explicit CaptionRow(std::string caption = "none") : caption(std::move(caption)) {}
    std::string caption;
};

TEST_F(WidgetTest, RowsComeFromTheConstructorAskedForAndAnArrayReusesByName) {
    auto view =
        UIItem::Make<UIScrollView<CaptionRow>>(UIRoot::Instance()->SafeLayer(ECanvasLayer::Main));
    // The data comes first, then the constructor's arguments as a tuple, then the object's name.
    auto row = view->AddItem(1, std::tuple<std::string>("hello"), "First");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->caption, "hello");
    EXPECT_EQ(row->SelfObject()->name(), "First");
    EXPECT_EQ(view->AddItem(2)->caption, "none");
    frame();
    // Only the array form takes a child whose name merely holds the row's.
    Object* holder = view->Control("ItemsList");
    view->Clear();
    // Lets the cleared rows go before a foreign child is put in the holder.
    frame();
    world.create("OldUITextItemRow", holder);
    // The child's name holds "UITextItem" but is not equal to it, so the vector form skips the
    // child and 7 gets no row.
    view->AddItems(std::vector<int>{7});
    EXPECT_EQ(view->ItemCount(), 0);
    const int batch[] = {8, 9};
    // The array form accepts the name: one row takes the old child, which keeps its name and its
    // place at index 0, and the other gets a new object.
    view->AddItems(batch);
    frame();
    EXPECT_EQ(view->ItemCount(), 2);
    EXPECT_EQ(holder->children().size(), 2u);
    EXPECT_EQ(holder->children()[0]->name(), "OldUITextItemRow");
}

}  // namespace
}  // namespace qv::game::test
