// Baked-lighting slots handed from a template to the renderers of each
// instance, by hierarchy order.

#include <gtest/gtest.h>

#include "level/scenery/prefab_lightmap_data.h"
#include "level/scenery/register_scenery_components.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/register_render_components.h"
#include "platform/scene/template_library.h"
#include "platform/scene/world.h"

namespace qv::game {
namespace {

// Four renderers (the third one inactive) under a root; `entries` is put
// inside the PrefabLightmapData element's attributes.
std::string rock(const std::string& entries) {
    return "<template><object name=\"Rock\"><PrefabLightmapData " + entries +
           "/>"
           "<object name=\"A\"><MeshRenderer/></object>"
           "<object name=\"B\"><MeshRenderer/></object>"
           "<object name=\"C\" active=\"false\"><MeshRenderer/></object>"
           "<object name=\"D\"><MeshRenderer/></object>"
           "</object></template>";
}

struct Fixture {
    World world;
    TemplateLibrary templates;
    Object* made = nullptr;

    explicit Fixture(const std::string& entries) {
        registerRenderComponents();
        registerSceneryComponents();
        templates.addSource("rock", rock(entries));
        auto result = templates.instantiate("rock", world);
        EXPECT_TRUE(result.ok()) << (result ? "" : result.error().text());
        if (result) made = *result;
        world.step(0.02);  // first frame: the slots are handed out
    }
    const RendererLightmap* slot(const char* child) const {
        return lightmapOf(*made->find(child)->getComponent<MeshRenderer>());
    }
};

TEST(PrefabLightmapData, GivesEachRendererTheEntryOfItsIndex) {
    // Entry 1 has no renderer reference: B keeps whatever it had (nothing).
    // Entry 2 still reaches C, although C is inactive. D has no entry.
    Fixture f(
        "renderer0=\"A\" lightmapIndex0=\"2\" lightmapOffsetScale0=\"0.5 0.5 0 0.25\" "
        "lightmapIndex1=\"7\" "
        "renderer2=\"C\" lightmapIndex2=\"0\" lightmapOffsetScale2=\"0.25 0.25 0.75 0\"");
    ASSERT_NE(f.made, nullptr);
    ASSERT_EQ(f.made->getComponent<PrefabLightmapData>()->rendererList.size(), 3u);

    const RendererLightmap* a = f.slot("A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->lightmapIndex, 2);
    EXPECT_EQ(a->lightmapOffsetScale, glm::vec4(0.5f, 0.5f, 0, 0.25f));
    EXPECT_EQ(f.slot("B"), nullptr);
    const RendererLightmap* c = f.slot("C");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->lightmapIndex, 0);
    EXPECT_EQ(c->lightmapOffsetScale, glm::vec4(0.25f, 0.25f, 0.75f, 0));
    EXPECT_EQ(f.slot("D"), nullptr);

    // Loading again updates the same slot rather than adding a second one.
    f.made->getComponent<PrefabLightmapData>()->rendererList[0].lightmapIndex = 5;
    f.made->getComponent<PrefabLightmapData>()->LoadLightmap();
    EXPECT_EQ(f.slot("A")->lightmapIndex, 5);
    int slots = 0;
    for (const auto& c2 : f.made->find("A")->components())
        slots += dynamic_cast<RendererLightmap*>(c2.get()) != nullptr;
    EXPECT_EQ(slots, 1);
}

TEST(PrefabLightmapData, AnEmptyListTouchesNothing) {
    Fixture f("");
    ASSERT_NE(f.made, nullptr);
    for (const char* child : {"A", "B", "C", "D"}) EXPECT_EQ(f.slot(child), nullptr) << child;
}

TEST(PrefabLightmapData, MoreEntriesThanRenderersStopAtTheLastRenderer) {
    Fixture f(
        "renderer0=\"A\" lightmapIndex0=\"1\" renderer1=\"B\" renderer2=\"C\" renderer3=\"D\" "
        "renderer4=\"D\" lightmapIndex4=\"9\" lightmapIndex3=\"3\"");
    ASSERT_NE(f.made, nullptr);
    EXPECT_EQ(f.slot("A")->lightmapIndex, 1);
    EXPECT_EQ(f.slot("D")->lightmapIndex, 3);  // entry 4 has no renderer of its index
}

}  // namespace
}  // namespace qv::game
