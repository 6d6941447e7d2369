// Decoration placed ahead of the runner on its schedule, camera objects by
// index, and the static row along the path.

#include <gtest/gtest.h>

#include "../../core/game_fixture.h"
#include "level/scenery/level_run_view.h"
#include "level/scenery/register_scenery_components.h"
#include "level/scenery/scene_object_maker.h"
#include "platform/scene/object_pool.h"
#include "platform/scene/template_library.h"

namespace qv::game {
namespace {

struct Maker : test::Game {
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
        startRoutine(maker, maker.Init({}, "ForestMorning"));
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

TEST(SceneObjectMaker, NothingBeforeTheFirstStarThenOnePerFrame) {
    Maker m;
    EXPECT_EQ(m.maker.mSpeed, 40);
    EXPECT_FLOAT_EQ(m.maker.longestObjTime, 0.5f);
    // The first star lies at 20 % of a 100 s song: the placing time
    // (passed time + 75 / 40 s) reaches it at 18.1 s.
    m.playUntil(18);
    EXPECT_TRUE(m.maker.allObjs.empty());
    EXPECT_EQ(m.maker.currentCreatedTime, 5);
    m.frame(0.1);
    m.playUntil(18.3f);
    // The backlog from 5 s on comes one object per frame, not all at once.
    ASSERT_FALSE(m.maker.allObjs.empty());
    EXPECT_LE(m.maker.allObjs.size(), 4u);
    EXPECT_EQ(m.placedZ().front(), 5 * 40);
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
    m.maker.InitNameList("NoSuchScene");
    EXPECT_TRUE(m.maker.cameraNameList.empty());
    m.maker.CreateCameraObj(rig, 0);
    EXPECT_EQ(m.world.get(m.maker.cameraObj), nullptr);
    // A static template without a width of more than 1 unit is not laid.
    m.maker.staticnameList = {"ForestCamera_Balloons"};
    m.maker.CreateStaticObject(250);
    EXPECT_TRUE(m.maker.staticObjs.empty());
}

}  // namespace
}  // namespace qv::game
