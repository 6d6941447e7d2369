// Decoration placed ahead of the runner on its schedule, camera objects by
// index, and the static row along the path.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "../../core/game_fixture.h"
#include "data/scenery_data.h"
#include "data/table_parser.h"
#include "level/scenery/fever_dressing.h"
#include "level/scenery/level_run_view.h"
#include "level/scenery/material_color_record.h"
#include "level/scenery/register_scenery_components.h"
#include "level/scenery/scene_object_maker.h"
#include "platform/anim/anim_components.h"
#include "platform/base/files.h"
#include "platform/render/material_library.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/register_render_components.h"
#include "platform/scene/object_pool.h"
#include "platform/scene/template_library.h"

namespace qv::game {
namespace {

// The package's own row of a scene.
SceneryData packageRow(std::string_view scene) {
    const auto text =
        readFileText(std::filesystem::path(QV_SOURCE_DIR) / "content/Tables/SceneryData.txt");
    EXPECT_TRUE(text);
    const auto rows = TableParser::ParseValue<SceneryData>(text ? *text : "");
    if (rows)
        for (const SceneryData& row : *rows)
            if (row.Name == scene) return row;
    ADD_FAILURE() << "no row " << scene;
    return {};
}

struct Maker : test::Game {
    SceneryData forest = packageRow("ForestMorning");
    TemplateLibrary templates;
    LevelRunView& run = openLevelRun(world);
    Object& makerObject = world.create("SceneObjectMaker");
    SceneObjectMaker& maker = makerObject.addComponent<SceneObjectMaker>();

    Maker() {
        registerSceneryComponents();
        templates.addSource(
            "deco",
            "<template><object name=\"Deco\"><GameObjectWidth width=\"40\"/></object></template>");
        run.mRunSpeed = 40;
        run.lastNoteTime = 100;
        run.endPointTime = 100;
        run.firstStarValue = 0.2f;
        templates.addSource("sky", "<template><object name=\"Sky\"/></template>");
        for (const char* name : {"ForestMiddle_Lanterns", "ForestMiddle_Flowers",
                                 "ForestCamera_Birds", "ForestCamera_Kites"})
            maker.addPrefab(name, *templates.load("deco"));
        maker.addPrefab("ForestCamera_Balloons", *templates.load("sky"));
        maker.mSpeed = run.mRunSpeed;
        maker.UseRecord(&forest, "ForestMorning");
        maker.ResetPlay();
    }
    std::vector<float> placedZ() const {
        std::vector<float> out;
        for (ObjectId id : maker.allObjs) out.push_back(world.get(id)->transform().position().z);
        return out;
    }
    void playUntil(float seconds) {
        while (run.mPassedTime < seconds) {
            run.mPassedTime += 0.1f;
            maker.CreateObject(run.mPassedTime);
            frame(0.1);
        }
    }
};

TEST(SceneObjectMaker, NothingBeforeTheFirstStarThenOnlyAheadOfTheRunner) {
    Maker m;
    EXPECT_EQ(m.maker.mSpeed, 40);
    EXPECT_FLOAT_EQ(m.maker.longestObjTime, 0.5f);
    // The first star lies at 20 % of a 100 s song: the placing time
    // (passed time + 75 / 40 s) reaches it at 18.1 s.
    m.playUntil(18);
    EXPECT_TRUE(m.maker.allObjs.empty());
    EXPECT_EQ(m.maker.currentCreatedTime, 5);
    // From then on at most one object a frame, and none in the slots from
    // 5 s on that the runner passed while the schedule waited.
    std::size_t before = 0;
    while (m.run.mPassedTime < 30) {
        m.playUntil(m.run.mPassedTime + 0.05f);
        EXPECT_LE(m.maker.allObjs.size(), before + 1);
        before = m.maker.allObjs.size();
    }
    ASSERT_GE(m.maker.allObjs.size(), 2u);
    for (float z : m.placedZ()) EXPECT_GE(z, 18 * 40);
    // The schedule has caught up: its next slot lies ahead of the runner.
    EXPECT_GT(m.maker.currentCreatedTime, 30);
}

TEST(SceneObjectMaker, AMakerMadeBeforeTheSpeedIsKnownTakesItOnceKnown) {
    Maker m;
    m.run.firstStarValue = 0;
    m.run.mRunSpeed = 0;
    m.maker.mSpeed = 0;
    m.maker.UseRecord(&m.forest, "ForestMorning");
    m.playUntil(2);
    EXPECT_TRUE(m.maker.allObjs.empty());
    EXPECT_EQ(m.maker.currentCreatedTime, 5);  // the schedule waits, whole
    m.run.mRunSpeed = 40;
    m.playUntil(20);
    EXPECT_GE(m.maker.allObjs.size(), 3u);
    EXPECT_FLOAT_EQ(m.maker.longestObjTime, 0.5f);
}

TEST(SceneObjectMaker, LastStretchStaysEmpty) {
    Maker m;
    m.run.firstStarValue = 0;
    m.playUntil(120);
    ASSERT_FALSE(m.maker.allObjs.empty());
    // No object starts after the last note time minus the longest travel time.
    EXPECT_LE(m.placedZ().back(), (100 - 0.5f) * 40);
    // Gaps are (75 + 20) / 40 s plus 0 or 1 whole second.
    const auto z = m.placedZ();
    for (std::size_t i = 1; i < z.size(); ++i) {
        const float gap = (z[i] - z[i - 1]) / 40;
        EXPECT_TRUE(std::abs(gap - 2.375f) < 1e-3f || std::abs(gap - 3.375f) < 1e-3f) << gap;
    }
}

TEST(SceneObjectMaker, CameraObjectsByIndexAndStaticRow) {
    Maker m;
    Object& rig = m.world.create("dabao");
    m.maker.CreateCameraObj(rig, 3);  // beyond the list: nothing
    EXPECT_EQ(m.world.get(m.maker.cameraObj), nullptr);
    m.maker.CreateCameraObj(rig, 1);
    Object* shown = m.world.get(m.maker.cameraObj);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->parent(), &rig);
    m.maker.CreateCameraObj(rig, 2);
    EXPECT_FALSE(shown->activeSelf());  // the previous one went back to the pool

    // A scene with a static row: enough copies to cover the distance + 150.
    m.maker.staticnameList = {"ForestMiddle_Lanterns"};
    m.maker.CreateStaticObject(250);
    EXPECT_EQ(m.maker.staticObjs.size(), 11u);  // (40 - 1) * 11 >= 400
    m.maker.CreateStaticObject(250);
    m.maker.CreateStaticObject(100);
    EXPECT_EQ(m.maker.staticObjs.size(), 11u);
}

TEST(SceneObjectMaker, AnUnknownSceneAndANarrowStaticTemplatePlaceNothing) {
    Maker m;
    Object& rig = m.world.create("dabao");
    // A scene the table does not name keeps no camera templates of the last one.
    m.maker.UseRecord(nullptr, "NoSuchScene");
    EXPECT_TRUE(m.maker.cameraNameList.empty());
    m.maker.CreateCameraObj(rig, 0);
    EXPECT_EQ(m.world.get(m.maker.cameraObj), nullptr);
    // A static template without a width of more than 1 unit is not laid.
    m.maker.staticnameList = {"ForestCamera_Balloons"};
    m.maker.CreateStaticObject(250);
    EXPECT_TRUE(m.maker.staticObjs.empty());
}

TEST(SceneObjectMaker, WithoutItsTableTheSceneRunsBareAndTheLogSaysWhy) {
    Maker m;  // the fixture's package holds no tables
    m.run.firstStarValue = 0;
    m.maker.InitNameList("ForestMorning");
    EXPECT_EQ(
        m.log.countContaining("the scenery maker cannot read its table: Tables/SceneryData.txt"),
        1u);
    EXPECT_EQ(m.log.countContaining("scene ForestMorning runs without decoration"), 1u);
    EXPECT_TRUE(m.maker.middleNameList.empty());
    m.playUntil(30);
    EXPECT_TRUE(m.maker.allObjs.empty());
}

TEST(SceneObjectMaker, ARowWithAProblemIsNamedFieldByFieldAndPlacesNothing) {
    Maker m;
    m.run.firstStarValue = 0;
    SceneryData bad = m.forest;
    bad.IntervalMax = bad.IntervalMin;  // a gap drawn from an empty range
    bad.Camera = "ForestCamera_Birds||ForestCamera_Kites";
    m.maker.UseRecord(&bad, "ForestMorning");
    EXPECT_EQ(m.log.countContaining("Tables/SceneryData.txt, scene ForestMorning, IntervalMax: "),
              1u);
    EXPECT_EQ(m.log.countContaining("Tables/SceneryData.txt, scene ForestMorning, Camera: "), 1u);
    EXPECT_TRUE(m.maker.middleNameList.empty());
    EXPECT_TRUE(m.maker.cameraNameList.empty());
    m.playUntil(30);
    EXPECT_TRUE(m.maker.allObjs.empty());
}

TEST(SceneObjectMaker, FeverFadesLitAndParticleMaterialsOnce) {
    Maker m;
    auto lit = std::make_shared<Material>("lit");
    lit->setColor("_Color", Color(0.5f, 0.4f, 0.3f, 1));
    auto glow = std::make_shared<Material>("particle");
    glow->blend = BlendMode::Additive;
    glow->depthWrite = false;
    glow->renderQueue = 3000;
    glow->setColor("_TintColor", Color(1, 1, 1, 0.5f));
    // Two placed templates that share the lit material, one with a glow too.
    auto deco = [&](const std::string& name, std::vector<std::shared_ptr<Material>> materials) {
        Object& root = m.world.create(name);
        for (auto& material : materials)
            m.world.create("part", &root).addComponent<MeshRenderer>().sharedMaterial = material;
        auto& record = root.addComponent<MaterialColorRecord>();
        record.CollectRenderers();
        m.maker.allColorChangers[name].emplace_back(&record);
    };
    deco("Gate", {lit, glow});
    deco("Stalls", {lit});

    m.maker.HideAll();
    // A shared material steps once, not once per template that uses it.
    EXPECT_FLOAT_EQ(lit->getColor("_Color").a, 0.95f);
    // Opaque materials draw blended while faded, or alpha would show nothing.
    EXPECT_EQ(lit->blend, BlendMode::Alpha);
    EXPECT_FALSE(lit->depthWrite);
    EXPECT_GE(lit->renderQueue, 2500);
    for (int i = 0; i < 12; ++i) m.frame(0.05);
    EXPECT_EQ(lit->getColor("_Color").a, 0);
    EXPECT_EQ(glow->getColor("_TintColor").a, 0);
    EXPECT_EQ(lit->getColor("_Color").r, 0.5f);  // only the alpha moves

    m.maker.ShowAll();
    for (int i = 0; i < 12; ++i) m.frame(0.05);
    EXPECT_EQ(lit->getColor("_Color").a, 1);
    EXPECT_EQ(glow->getColor("_TintColor").a, 1);
    // Fully shown, the opaque material is opaque again; the glow kept its own state.
    EXPECT_EQ(lit->blend, BlendMode::Opaque);
    EXPECT_TRUE(lit->depthWrite);
    EXPECT_EQ(lit->renderQueue, 2000);
    EXPECT_EQ(glow->blend, BlendMode::Additive);
    EXPECT_EQ(glow->renderQueue, 3000);
}

TEST(SceneObjectMaker, TheFadeLeavesTheScenesOwnPiecesAlone) {
    Maker m;
    registerRenderComponents();
    auto wood = std::make_shared<Material>("lit");
    wood->setColor("_Color", Color(0.4f, 0.2f, 0.1f, 1));
    m.world.service<MaterialLibrary>().add("wood", wood);
    m.templates.addSource(
        "lamp",
        "<template><object name=\"Lamp\"><MaterialColorRecord colorChangeId=\"w\"/>"
        "<MeshRenderer material=\"wood\"/></object></template>");
    auto lamp = m.templates.load("lamp");
    ASSERT_TRUE(lamp) << lamp.error().text();
    m.maker.addPrefab("ForestMiddle_Lanterns", *lamp);
    m.maker.addPrefab("ForestMiddle_Flowers", *lamp);
    m.run.firstStarValue = 0;
    m.playUntil(12);
    ASSERT_GE(m.maker.allObjs.size(), 2u);
    std::vector<Material*> used;
    for (ObjectId id : m.maker.allObjs)
        used.push_back(m.world.get(id)->getComponent<MeshRenderer>()->sharedMaterial.get());
    // Every middle object draws with the same copy, not the scene's material.
    EXPECT_NE(used.front(), wood.get());
    EXPECT_EQ(std::count(used.begin(), used.end(), used.front()), std::ssize(used));
    m.maker.HideAll();
    for (int i = 0; i < 12; ++i) m.frame(0.05);
    EXPECT_EQ(used.front()->getColor("_Color").a, 0);
    EXPECT_EQ(wood->getColor("_Color").a, 1);
    EXPECT_EQ(wood->blend, BlendMode::Opaque);
    EXPECT_EQ(used.front()->getColor("_Color").r, 0.4f);
    // A replay in the middle of a fever starts with the decoration in view.
    m.maker.ResetPlay();
    EXPECT_EQ(used.front()->getColor("_Color").a, 1);
    EXPECT_EQ(used.front()->blend, BlendMode::Opaque);
}

TEST(FeverDressing, EachSceneGetsItsOffsetOnce) {
    test::Game game;
    registerRenderComponents();
    registerAnimComponents();
    registerSceneryComponents();
    TemplateLibrary content{std::filesystem::path(QV_SOURCE_DIR) / "content"};
    for (int scene : {2001, 2004, 2007, 2009, 2011, 2013, 2014}) {
        auto offset = content.load("SceneObject/" + std::string(PositionOffsetName(scene)));
        ASSERT_TRUE(offset) << offset.error().text();
        Object& fever = game.world.create("FeverParticles");
        Object& anchor =
            game.world.create("FeverParticleNEW", &game.world.create("FeverParticlesNEW", &fever));
        ProcessFever(fever, *offset);
        ASSERT_EQ(anchor.children().size(), 1u) << scene;
        EXPECT_EQ(anchor.children()[0]->name(), PositionOffsetName(scene));
        ProcessFever(fever, *offset);  // dressed already: nothing more
        EXPECT_EQ(anchor.children().size(), 1u) << scene;
    }
    EXPECT_EQ(PositionOffsetName(2003), "PositionOffset_mid");
    EXPECT_EQ(PositionOffsetName(2005), "PositionOffset_short");
}

}  // namespace
}  // namespace qv::game
