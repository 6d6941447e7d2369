/*
 * Builds object trees from XML templates and checks includes, overrides, references, error
 * positions, file caching and copies of live objects. Sources are added to a TemplateLibrary by
 * name or read from files under its root folder; load gives a template that can be instantiated,
 * and instantiate does both steps. Label, Link and Tally come from the shared test components and
 * have to be registered before a template names them, which the fixture does. Label counts its
 * creations and Link notes what its references led to, so the tests can tell what was ready when
 * onCreate ran.
 */
#include "platform/scene/template_library.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <glm/gtc/epsilon.hpp>

#include "platform/scene/template_instantiate.h"
#include "test_components.h"

namespace qv {
namespace {

using test::Label;
using test::Link;
using test::Tally;

struct TemplateTest : ::testing::Test {
    void SetUp() override { test::registerTestComponents(); }
    World world;
    TemplateLibrary library;
};

// The smallest building block, included twice by the dialog. The position of Caption gives only x
// and y; z stays 0.
constexpr const char* kButton = R"(<template>
  <object name="Button" scale="2">
    <Label text="ok" size="30"/>
    <object name="Caption" position="1 2">
      <Label text="caption"/>
    </object>
  </object>
</template>)";

// Includes the same button twice but overrides only the first, so that Cancel shows whether a
// change leaks from one include to the other. An override without a path applies to the included
// root itself.
constexpr const char* kDialog = R"(<template>
  <object name="Dialog" layer="5" rotation="90" keep="true">
    <Label text="title" color="#ff000080" bold="true"/>
    <Tally count="|||"/>
    <object name="Body" active="false"> <Label/> </object>
    <include template="ui/button" name="Ok" position="0 -100 0">
      <override path="Caption" component="Label" field="text" value="accept"/>
      <override scale="1"><Label size="40" enabled="false"/></override>
      <object name="Extra"/>
    </include>
    <include template="ui/button" name="Cancel"/>
  </object>
</template>)";

// Its override reaches through two levels: the dialog's Ok is itself an include, and Caption lies
// in the button template.
constexpr const char* kScreen = R"(<template>
  <include template="ui/dialog">
    <override path="Ok/Caption"><Label text="deep"/></override>
  </include>
  <object name="Second"/>
</template>)";

TEST_F(TemplateTest, IncludesAndOverridesBuildTheTree) {
    library.addSource("ui/button", kButton);
    library.addSource("ui/dialog", kDialog);
    library.addSource("ui/screen", kScreen);
    auto screen = library.load("ui/screen");
    ASSERT_TRUE(screen) << screen.error().text();
    std::vector<Object*> roots = (*screen)->instantiateAll(world);
    // A template may have several top-level elements; each gives one root, in file order. Here the
    // include gives Dialog and the object gives Second.
    ASSERT_EQ(roots.size(), 2u);
    Object& dialog = *roots[0];
    EXPECT_EQ(roots[1]->name(), "Second");

    EXPECT_EQ(dialog.layer(), 5);
    EXPECT_EQ(dialog.sceneId(), Object::kKeptScene);
    EXPECT_NEAR(dialog.transform().localEulerAngles().z, 90.0f, 1e-3f);
    auto* title = dialog.getComponent<Label>();
    EXPECT_EQ(title->text, "title");
    // Eight hex digits are red, green, blue and alpha: ff is 1, 00 is 0, and 80 is 128 of 255.
    EXPECT_EQ(title->color, Color(1, 0, 0, 128 / 255.0f));
    EXPECT_TRUE(title->bold);
    EXPECT_EQ(title->size, 12) << "omitted fields keep their defaults";
    // The registered setter counts the marks in "|||" instead of reading a number.
    EXPECT_EQ(dialog.getComponent<Tally>()->count, 3);

    Object* body = dialog.find("Body");
    EXPECT_FALSE(body->activeSelf());
    // Body is inactive, so its Label exists but onCreate has not run yet.
    EXPECT_EQ(body->getComponent<Label>()->created, 0) << "created at first activation";

    Object* ok = dialog.find("Ok");
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->transform().localPosition(), glm::vec3(0, -100, 0));
    // A single number sets all three axes, and the override's 1 replaces the button's own 2.
    EXPECT_EQ(ok->transform().localScale(), glm::vec3(1));
    auto* okLabel = ok->getComponent<Label>();
    // The override named only size and enabled, so the text of the button template stays.
    EXPECT_EQ(okLabel->text, "ok");
    EXPECT_EQ(okLabel->size, 40);
    EXPECT_FALSE(okLabel->enabled());
    // The text goes from "caption" in the button to "accept" in the dialog and then to "deep" in
    // the screen.
    EXPECT_EQ(ok->find("Caption")->getComponent<Label>()->text, "deep")
        << "an outer override wins over the inner one";
    EXPECT_EQ(ok->find("Caption")->transform().localPosition(), glm::vec3(1, 2, 0));
    ASSERT_EQ(ok->children().size(), 2u);
    // Objects written inside an include are added after the children that the included root
    // already has.
    EXPECT_EQ(ok->children()[1]->name(), "Extra");

    Object* cancel = dialog.find("Cancel");
    EXPECT_EQ(cancel->transform().localScale(), glm::vec3(2)) << "overrides stay in their include";
    EXPECT_EQ(cancel->find("Caption")->getComponent<Label>()->text, "caption");
    EXPECT_EQ(cancel->getComponent<Label>()->created, 1);
}

// Link builds its seen string in onCreate, from the name of the target and the text of the label,
// with "-" for a missing one. The strings are right only if the references were set before
// creation, even where the target comes later in the file.
TEST_F(TemplateTest, ReferencesResolveBeforeCreation) {
    library.addSource("part", R"(<template>
      <object name="Part">
        <Link target="Inner"/>
        <object name="Inner"><Link target="" label="."/><Label text="inner"/></object>
      </object>
    </template>)");
    // Sibling's "../Leaf" goes up to Panel and down to Leaf. The override puts "Panel" into the
    // Link of the included Part, although Panel exists only in this file.
    library.addSource("main", R"(<template>
      <object name="Root">
        <Link target="Panel/Leaf" label="Panel/Leaf"/>
        <object name="Panel">
          <object name="Leaf"><Label text="leaf"/></object>
          <object name="Sibling"><Link target="../Leaf" label="../Leaf"/></object>
        </object>
        <include template="part">
          <override component="Link" field="target" value="Panel"/>
        </include>
      </object>
      <object name="Other"><Link target="../Root"/></object>
    </template>)");
    auto made = library.load("main");
    ASSERT_TRUE(made) << made.error().text();
    std::vector<Object*> roots = (*made)->instantiateAll(world);
    Object& root = *roots[0];
    auto seen = [](Object* o) { return o->getComponent<Link>()->seen; };
    EXPECT_EQ(seen(&root), "Leaf|leaf");
    EXPECT_EQ(seen(root.find("Panel/Sibling")), "Leaf|leaf");
    // Replaces the "Inner" that the part file had given. This Link has no label, hence the "-".
    EXPECT_EQ(seen(root.find("Part")), "Panel|-") << "an override path starts at its own file";
    // The "." in the label path is the object itself, so Inner finds its own Label.
    EXPECT_EQ(seen(root.find("Part/Inner")), "Part|inner") << "included paths start at the include";
    // Other is a root, so ".." leads to the list of roots made together with it, where Root is
    // found.
    EXPECT_EQ(seen(roots[1]), "Root|-") << "above a root lie the other roots";
}

TEST_F(TemplateTest, ErrorsNameFileAndLine) {
    // One faulty template and where its error must be reported. The message needs to be only a
    // part of the reported one.
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> sources;  // the first one is loaded
        std::string file;
        int line;
        std::string message;
    };
    std::vector<Case> cases{
        {"malformed XML",
         {{"a", "<template>\n<object name=\"A\">\n</template>\n"}},
         "a.xml",
         3,
         "malformed XML"},
        {"unknown component",
         {{"a", "<template>\n<object>\n  <Lable text=\"x\"/>\n</object>\n</template>"}},
         "a.xml",
         3,
         "unknown component 'Lable'"},
        {"unknown field on a later line",
         {{"a",
           "<template>\n<object>\n  <Label text=\"x\"\n    colour=\"#fff\"/>\n</object>\n"
           "</template>"}},
         "a.xml",
         4,
         "Label has no field 'colour'"},
        {"unreadable value",
         {{"a", "<template>\n<object>\n<Label size=\"big\"/></object></template>"}},
         "a.xml",
         3,
         "cannot read 'big' as Label.size"},
        {"unknown object attribute",
         {{"a", "<template>\n\n<object postion=\"1 2\"/></template>"}},
         "a.xml",
         3,
         "unknown attribute 'postion'"},
        {"bad layer",
         {{"a", "<template><object\n layer=\"40\"/></template>"}},
         "a.xml",
         2,
         "0 to 31"},
        {"missing include",
         {{"a", "<template>\n<object>\n<include template=\"nowhere\"/></object></template>"}},
         "a.xml",
         3,
         "no template 'nowhere'"},
        {"include cycle",
         {{"a", "<template>\n<include template=\"b\"/></template>"},
          {"b", "<template>\n<object>\n\n<include template=\"a\"/></object></template>"}},
         "b.xml",
         4,
         "include cycle: a -> b -> a"},
        {"error inside an include",
         {{"a", "<template>\n<include template=\"c\"/></template>"},
          {"c", "<template>\n<object>\n<Nope/></object></template>"}},
         "c.xml",
         3,
         "(included from a.xml:2)"},
        {"override path",
         {{"a",
           "<template>\n<include template=\"c\">\n<override path=\"Missing\" "
           "active=\"false\"/>\n</include></template>"},
          {"c", "<template><object name=\"C\"/></template>"}},
         "a.xml",
         3,
         "no object 'Missing' in 'C'"},
        {"override of a missing component",
         {{"a",
           "<template><include template=\"c\">\n<override>\n<Label text=\"x\"/>"
           "</override></include></template>"},
          {"c", "<template><object name=\"C\"/></template>"}},
         "a.xml",
         3,
         "'C' has no Label"},
        {"unresolved reference",
         {{"a", "<template><object>\n<Link\n target=\"Nope\"/></object></template>"}},
         "a.xml",
         3,
         "no object 'Nope' for Link.target"},
        {"text outside attributes",
         {{"a", "<template><object>\n<Label/> hello\n</object></template>"}},
         "a.xml",
         2,
         "unexpected text"},
    };
    for (const Case& c : cases) {
        // A new library for each case, because the cases reuse the names a, b and c for different
        // sources.
        TemplateLibrary lib;
        for (auto& [name, text] : c.sources) lib.addSource(name, text);
        // The world is shared by all cases, so the count after the loop covers each of them.
        auto result = lib.instantiate(c.sources.front().first, world);
        // An assert and not an expect, since error() below needs a failed result.
        ASSERT_FALSE(result) << c.what;
        const TemplateError& e = result.error();
        EXPECT_EQ(e.file, c.file) << c.what << ": " << e.text();
        EXPECT_EQ(e.line, c.line) << c.what << ": " << e.text();
        EXPECT_NE(e.message.find(c.message), std::string::npos) << c.what << ": " << e.text();
    }
    // Objects that come before the fault in a template must not be left behind either.
    EXPECT_EQ(world.objectCount(), 0u) << "a failed load makes nothing";
}

TEST_F(TemplateTest, LoadsFilesByNameOnceAndCopiesLiveObjects) {
    auto root =
        std::filesystem::temp_directory_path() /
        ("qv_templates_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    // Writing a file does not make its folder, so ui has to exist first.
    std::filesystem::create_directories(root / "ui");
    // The stream is a temporary and closes at the end of this statement, so the whole text is on
    // disk before the library reads it.
    std::ofstream(root / "ui/button.xml") << kButton;
    // A name is turned into a path below this folder with .xml added: "ui/button" is read from
    // ui/button.xml.
    TemplateLibrary files(root);
    Object& canvas = world.create("Canvas");
    auto button = files.instantiate("ui/button", canvas);
    ASSERT_TRUE(button) << button.error().text();
    EXPECT_EQ((*button)->parent(), &canvas);
    auto first = files.load("ui/button");
    // With the folder gone, the next load can succeed only from what the library has kept.
    std::filesystem::remove_all(root);
    auto again = files.load("ui/button");
    ASSERT_TRUE(again) << "cached after the first read";
    // Both results point to the same template object, not to two equal ones.
    EXPECT_EQ(first.value().get(), again.value().get());
    auto missing = files.load("ui/shop");
    ASSERT_FALSE(missing);
    // The message gives the full path that was tried, so a wrong root folder can be told from a
    // wrong name.
    EXPECT_NE(missing.error().message.find((root / "ui/shop.xml").string()), std::string::npos);
    EXPECT_FALSE(files.load("../secret"));

    // The first star opens the result, the second follows the object pointer in it. The copy is
    // made from the live object, so the removed file does not matter.
    Object* copy = instantiateCopy(**button);
    EXPECT_EQ(copy->transform().localScale(), glm::vec3(2));
    EXPECT_EQ(copy->find("Caption")->getComponent<Label>()->text, "caption");
    // Label's clone leaves out the counter, so the copy starts at 0 and its own onCreate makes it
    // 1. Carrying the original's count over would give 2.
    EXPECT_EQ(copy->getComponent<Label>()->created, 1);
}

}  // namespace
}  // namespace qv
