/*
 * Checks how UI items get their object from a template and what they then do with it: take data,
 * show, hide, fade, resize, turn grey, attach to an existing object and warn when a template
 * cannot be built. A UIItem is a shared C++ object that holds a scene object, while a UIMonoItem
 * is a component standing in the template itself. The fixture adds the "TestItem" template and
 * makes the UI root before a test body runs, because items made without a parent go under the
 * root's Main layer. Tests that need other templates add them before making the item.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/missing_lookup.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/scene/component_registry.h"
#include "ui/common/ui_fps.h"
#include "ui/ui_item.h"
#include "ui/ui_mono_item.h"
#include "ui_fixture.h"

namespace qv::game::test {
namespace {

struct CountingItem : UIItem {
    int inits = 0, updates = 0;
    // When false, Initialize leaves out the base call that marks the item as initialized, so
    // SetData runs it again.
    bool callBase = true;
    std::string PrefabName() const override { return "TestItem"; }
    bool Initialize() override {
        ++inits;
        return callBase ? UIItem::Initialize() : true;
    }
    bool OnUpdate() override {
        ++updates;
        return true;
    }
};
// Shares the template of CountingItem.
struct TwinItem : UIItem {
    std::string PrefabName() const override { return "TestItem"; }
};

class UIItemTest : public UiGame {
  protected:
    void SetUp() override {
        templates->addSource(
            "ui/TestItem",
            "<template><object name=\"TestItem\"><RectTransform sizeDelta=\"10 10\"/>"
            "<Image/><object name=\"Icon\"><Image/></object></object></template>");
        // The common items are left out, so a test can change one of their templates before they
        // are made.
        makeRoot(false);
    }
};

TEST_F(UIItemTest, DataInitializesOnceAndRefreshesEveryTime) {
    auto item = UIItem::Make<CountingItem>(nullptr);
    item->SetData(7);
    // The same value again: the refresh does not depend on the data having changed.
    item->SetData(7);
    EXPECT_EQ(item->inits, 1);  // the constructor's
    EXPECT_EQ(item->updates, 2);
    // An Initialize that never marks the item runs again at each assignment.
    auto lazy = std::make_shared<CountingItem>();
    // The item is built in two steps because this flag must be set before Construct runs
    // Initialize. Construct gives the first run and SetData the second, hence 2.
    lazy->callBase = false;
    lazy->Construct(nullptr);
    lazy->SetData(std::string("a"));
    EXPECT_EQ(lazy->inits, 2);
    // Made without a parent: under the Main canvas, named after its template.
    EXPECT_EQ(item->SelfObject()->parent(), UIRoot::Instance()->RootLayer(ECanvasLayer::Main));
    EXPECT_EQ(item->SelfObject()->name(), "TestItem");
}

TEST_F(UIItemTest, ShowHideAndFadeDriveActiveAndAlpha) {
    auto item = UIItem::Make<CountingItem>(nullptr);
    // A value between 0 and 1 proves that Show sets the alpha itself and does not just leave it at
    // 1.
    item->_CanvasGroup()->alpha = 0.5f;
    item->Show();
    EXPECT_FLOAT_EQ(item->_CanvasGroup()->alpha, 1);
    item->Hide();
    EXPECT_TRUE(item->NeedShow());
    EXPECT_FLOAT_EQ(item->_CanvasGroup()->alpha, 0);
    item->Show();
    item->Fade();
    // About 42 frames of a sixtieth of a second, enough for the fade to end. Alpha is then 0 as
    // after Hide, but NeedShow() is false where Hide leaves it true.
    frames(0.7);
    EXPECT_FALSE(item->NeedShow());
    EXPECT_FLOAT_EQ(item->_CanvasGroup()->alpha, 0);
    item->Show();
    EXPECT_FLOAT_EQ(item->_CanvasGroup()->alpha, 1);
}

TEST_F(UIItemTest, SizeAndGreyLookChangeOnlyOnChange) {
    auto item = UIItem::Make<CountingItem>(nullptr);
    item->SetSize({0, 0});  // the size it has: nothing set
    EXPECT_EQ(item->rectTransform()->sizeDelta(), glm::vec2(10, 10));
    item->SetSize({200, 80});
    EXPECT_EQ(item->rectTransform()->size(), glm::vec2(200, 80));

    templates->addSource(
        "ui/SpriteManager",
        "<template><object name=\"SpriteManager\"><SpriteManager/></object></template>");
    item->SetGray(true);
    // The image of a child object: the grey look reaches below the item's own object.
    Image* icon = item->Control("Icon")->getComponent<Image>();
    auto grey = icon->material;
    ASSERT_NE(grey, nullptr);
    // A second call in the same state must keep the material, so the pointers are compared.
    item->SetGray(true);
    EXPECT_EQ(icon->material, grey);
    item->SetGray(false);
    EXPECT_EQ(icon->material, nullptr);
    EXPECT_FLOAT_EQ(icon->color.a, 1);
}

TEST_F(UIItemTest, AttachingKeepsAnObjectThatIsAlreadyInPlace) {
    Object& parent = world.create("List");
    world.create("A", &parent);
    // B stands between A and C, at index 1. Were it attached to its parent again as a new child,
    // it would move to the end, index 2.
    Object& b = world.create("B", &parent);
    world.create("C", &parent);
    auto item = UIItem::MakeOn<TwinItem>(&b, &parent, "Row");
    EXPECT_EQ(b.siblingIndex(), 1);
    EXPECT_EQ(b.name(), "Row");
    // A null object still gives an item, one without an object, and the mistake is logged.
    auto missing = UIItem::MakeOn<TwinItem>(nullptr, &parent);
    EXPECT_EQ(missing->SelfObject(), nullptr);
    EXPECT_EQ(logged("'In_self' is null"), 1u);
}

TEST_F(UIItemTest, ItemsOfOneTemplateShareOneCachedTemplate) {
    auto a = UIItem::Make<CountingItem>(nullptr);
    auto b = UIItem::Make<TwinItem>(nullptr);
    // The two item types differ but name the same template, so the cache goes by template name and
    // not by item type.
    EXPECT_EQ(a->PrefabInstance(), b->PrefabInstance());
}

struct CardItem : UIMonoItem {
    std::string PrefabName() const override { return "TestCard"; }
};

TEST_F(UIItemTest, ComponentItemsComeFromTheirTemplateAndGoWithTheirObject) {
    // The name given here is the tag used in the template below, so it has to be registered before
    // the template is instantiated.
    ComponentRegistry::define<CardItem>("TestCardItem");
    templates->addSource("ui/TestCard",
                         "<template><object name=\"Whatever\"><RectTransform/><TestCardItem/>"
                         "<object name=\"Label\"/></object></template>");
    CardItem* card = UIMonoItem::Create<CardItem>(nullptr, "TestCard");
    ASSERT_NE(card, nullptr);
    // The object takes the name of its template, not the "Whatever" written inside it.
    EXPECT_EQ(card->object().name(), "TestCard");
    EXPECT_EQ(card->object().parent(), UIRoot::Instance()->RootLayer(ECanvasLayer::Main));
    // The child is called "Label": Control finds children whatever the case.
    EXPECT_NE(card->Control("label"), nullptr);
    card->SetActive(false);
    EXPECT_TRUE(card->NeedShow());
    card->Close();
    EXPECT_EQ(card->SelfObject(), nullptr);
    // After Close the item has no object left, so Show logs a line instead of showing anything.
    card->Show();
    EXPECT_EQ(logged("Try to show a instance of 'TestCard' with no 'SelfObject'."), 1u);
}

// A template holding a component that the game never registered gives no
// object. That is loud: one warning per asker names the component, the file
// and line where it stands and who asked, and the driver lists it as missed.
TEST_F(UIItemTest, AnItemWhoseTemplateHoldsAnUnregisteredComponentWarnsOnceNamingIt) {
    // The root's own frame-rate label, its template given a piece of no registry.
    std::ifstream in(std::filesystem::path(QV_SOURCE_DIR) / "content/ui/UIFps.xml");
    std::stringstream fps;
    fps << in.rdbuf();
    std::string text = fps.str();
    const std::string root = "<RectTransform stretch=\"true\"/>";
    // The edit depends on this exact tag standing in the package's template. If it is ever written
    // differently, the test stops here instead of running on an unchanged template.
    ASSERT_NE(text.find(root), std::string::npos);
    text.replace(text.find(root), root.size(), root + "<NoSuchMeter/>");
    templates->addSource("ui/UIFps", text);
    // The root makes its frame-rate label here, the first asker. Making a second UIFps under
    // another layer below meets the same broken template and must not add a warning.
    UIRoot::Instance()->CreateCommonComponent();
    EXPECT_EQ(UIRoot::Instance()->Fps()->SelfObject(), nullptr);
    auto again = UIItem::Make<UIFps>(UIRoot::Instance()->RootLayer(ECanvasLayer::Guide));
    EXPECT_EQ(again->SelfObject(), nullptr);
    EXPECT_EQ(logged("missing component 'NoSuchMeter' (asked by ui/UIFps.xml:"), 1u);
    EXPECT_EQ(logged("for the UIFps item under 'UIRoot/"), 1u);
    // The lookup is recorded under its kind and name, besides being logged.
    EXPECT_EQ(missedLookups().count("component 'NoSuchMeter'"), 1u);

    // The same through an include and an override: the file that names it.
    templates->addSource("ui/TestBadge",
                         "<template>\n<include template=\"ui/TestItem\" name=\"Badge\">\n"
                         "<override path=\"Icon\" component=\"NoSuchTint\" field=\"a\" "
                         "value=\"1\"/>\n</include>\n</template>");
    // Three templates deep: the shelf includes the badge, and the badge includes TestItem and
    // overrides its Icon.
    templates->addSource("ui/TestShelf",
                         "<template><object name=\"Shelf\"><RectTransform/>"
                         "<include template=\"ui/TestBadge\"/></object></template>");
    EXPECT_EQ(UIMonoItem::Create<CardItem>(nullptr, "TestShelf"), nullptr);
    // The override stands on the third line of the TestBadge text, after the template and include
    // tags, hence ":3". The place is that of the file naming the component, while the asker is the
    // outer template that was created.
    EXPECT_EQ(logged("missing component 'NoSuchTint' (asked by ui/TestBadge.xml:3 for the "
                     "TestShelf item under 'UIRoot/"),
              1u);
}

}  // namespace
}  // namespace qv::game::test
