/*
 * Loads material definitions from XML text and checks what comes out: inherited and overridden
 * values, error messages with file and line, and the fallback for a renderer that names an unknown
 * material. The first two tests work on a library of their own, with a stub in place of texture
 * loading where one is needed. The last goes through a template and a world, and reads the outcome
 * from the component and the log.
 */
#include "platform/render/material_library.h"

#include <gtest/gtest.h>

#include "../base/log_lines.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/register_render_components.h"
#include "platform/render/texture.h"
#include "platform/scene/template_library.h"
#include "platform/scene/world.h"

namespace qv {
namespace {

TEST(MaterialLibrary, DefinitionsInheritAndOverride) {
    MaterialLibrary library;
    int loads = 0;
    // Stands in for reading an image, so no file has to exist. The path it expects shows that the
    // file name was joined to the "/art" folder passed to loadText.
    library.setTextureLoader([&](const std::string& path) {
        ++loads;
        EXPECT_EQ(path, "/art/stripe.png");
        return std::make_shared<Texture>(2, 2);
    });
    // "child" comes first but starts from "parent", which is defined after it.
    const char* xml = R"(<materials>
  <material name="child" base="parent" blend="additive" depthWrite="false" queue="3100">
    <color name="_Color" value="#ff0000"/>
  </material>
  <material name="parent" shader="unlit" cull="off">
    <color name="_Color" value="0 1 0 1"/>
    <float name="_Fog" value="0.5"/>
    <texture name="_MainTex" file="stripe.png"/>
  </material>
</materials>)";
    ASSERT_TRUE(library.loadText(xml, "test.xml", "/art")) << library.errors().front();
    auto parent = library.get("parent");
    auto child = library.get("child");
    ASSERT_TRUE(parent && child);
    // Shader and cull are set on the parent alone, so these two values can reach the child just by
    // inheritance; the next three come from the child's own attributes.
    EXPECT_EQ(child->shader(), "unlit");
    EXPECT_EQ(child->cull, CullMode::Off);
    EXPECT_EQ(child->blend, BlendMode::Additive);
    EXPECT_FALSE(child->depthWrite);
    EXPECT_EQ(child->renderQueue, 3100);
    // A colour in hex form without alpha comes out opaque. The parent uses the other form, four
    // numbers from 0 to 1.
    EXPECT_EQ(child->color(), Color(1, 0, 0, 1));
    EXPECT_EQ(parent->color(), Color(0, 1, 0, 1)) << "the base is left alone";
    EXPECT_FLOAT_EQ(child->getFloat("_Fog"), 0.5f);
    EXPECT_EQ(child->mainTexture(), parent->mainTexture());
    // The child inherits the texture already loaded for its parent, so the loader runs once for
    // both.
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(library.get("glow") && library.get("ui")) << "built-ins stay";
}

TEST(MaterialLibrary, ErrorsNameFileAndLine) {
    struct Case {
        const char* xml;
        const char* expected;
    };
    const Case cases[] = {
        {"<materials>\n<material name=\"a\">\n<color name=\"_Color\" "
         "value=\"pink\"/>\n</material>\n</materials>",
         "bad.xml:3: \"pink\" is not a colour"},
        {"<materials>\n\n<material name=\"a\" base=\"missing\"/>\n</materials>",
         "bad.xml:3: unknown base material \"missing\""},
        {"<materials>\n<material name=\"a\" base=\"b\"/>\n<material name=\"b\" "
         "base=\"a\"/>\n</materials>",
         "is its own base"},
        {"<materials>\n<material name=\"a\" blend=\"glass\"/>\n</materials>",
         "bad.xml:2: unknown blend \"glass\""},
        {"<materials>\n<material name=\"a\">\n</materials>", "bad.xml:3:"},
    };
    for (const Case& c : cases) {
        // A fresh library for each case, so that the first error belongs to this case's XML.
        MaterialLibrary library;
        EXPECT_FALSE(library.loadText(c.xml, "bad.xml", "."));
        // Has to stop the test when there are no errors, because front() on an empty list is
        // undefined.
        ASSERT_FALSE(library.errors().empty()) << c.xml;
        EXPECT_NE(library.errors().front().find(c.expected), std::string::npos)
            << library.errors().front();
    }
}

// A renderer whose material the library lacks draws lit, and says which
// material it missed and whose it was.
TEST(MaterialLibrary, AMissingMaterialIsNamedWithItsRenderer) {
    // Comes before instantiate, which has to turn the MeshRenderer element into a component.
    registerRenderComponents();
    // Created ahead of the template work, so that a message logged while the object is being built
    // is counted.
    test::LogLines log;
    TemplateLibrary templates;
    templates.addSource("box", R"(<template><object name="Crate">
  <MeshRenderer material="no_such_material"/>
</object></template>)");
    World world;
    auto made = templates.instantiate("box", world);
    ASSERT_TRUE(made) << made.error().text();
    const MeshRenderer* r = (*made)->getComponent<MeshRenderer>();
    ASSERT_TRUE(r && r->currentMaterial());
    EXPECT_EQ(r->currentMaterial()->shader(), "lit");
    // One line is expected although currentMaterial() was asked twice above, so the message must
    // not repeat with each call. It names the object, Crate, and not the template, box.
    EXPECT_EQ(log.count("material \"no_such_material\" of Crate is not in the library"), 1u);
}

}  // namespace
}  // namespace qv
