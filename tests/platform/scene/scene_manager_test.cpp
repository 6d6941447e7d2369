/*
 * Loads, adds and unloads scenes built from templates and checks which root objects remain.
 * Requests are queued on the SceneManager, a service of the World, and carried out at the end of
 * the next world.step, so each group of calls is followed by a step before its results are
 * checked. Kept roots belong to no loaded scene and survive single loads. The names of the roots,
 * in order, serve as the main evidence.
 */
#include "platform/scene/scene_manager.h"

#include <gtest/gtest.h>

#include "platform/scene/template_library.h"
#include "test_components.h"

namespace qv {
namespace {

using test::Label;

struct SceneTest : ::testing::Test {
    void SetUp() override {
        test::registerTestComponents();
        library.addSource("home", R"(<template>
            <object name="HomeRoot"><Label text="home"/><object name="Child"/></object>
            <object name="Service" keep="true"/>
          </template>)");
        library.addSource("level", "<template><object name=\"LevelRoot\"/></template>");
        library.addSource("scenery", "<template><object name=\"Hills\"/></template>");
        scenes.setTemplates(library);
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        // Destroyed roots can still be in the list, so they are skipped.
        for (Object* o : world.roots())
            if (!o->destroyed()) out.push_back(o->name());
        return out;
    }
    World world;
    TemplateLibrary library;
    SceneManager& scenes = world.service<SceneManager>();
};

TEST_F(SceneTest, SingleReplacesAdditiveAddsKeptObjectsStay) {
    Object& early = world.create("Early");  // start-up scene: unloaded by the first single load
    Object& ui = world.create("Overlay");
    ui.setKeepAcrossLoads(true);
    Object& window = world.create("Window", &ui);
    std::vector<std::string> loaded;
    // The first argument owns the listener: it is dropped when ui is destroyed, as the end of the
    // test checks.
    scenes.onSceneLoaded(ui, [&](const Scene& s, SceneLoadMode mode) {
        loaded.push_back(s.name + (mode == SceneLoadMode::Single ? ":single" : ":additive"));
    });

    SceneLoad home = scenes.loadScene("home");
    EXPECT_FALSE(home.done());
    EXPECT_TRUE(world.get(early.id())) << "loads wait for the frame's end";
    world.step(0.016);
    ASSERT_TRUE(home.done());
    // Early went with the start-up scene. Service came with the load but is marked keep, so it
    // will outlast this scene.
    EXPECT_EQ(names(), (std::vector<std::string>{"Overlay", "HomeRoot", "Service"}));
    EXPECT_EQ(scenes.activeScene(), home.sceneId());
    Object* homeRoot = world.findByName("HomeRoot");
    EXPECT_EQ(homeRoot->find("Child")->sceneId(), home.sceneId());
    EXPECT_EQ(homeRoot->getComponent<Label>()->created, 1);
    EXPECT_EQ(world.create("Runtime").sceneId(), home.sceneId())
        << "new roots join the active scene";

    scenes.loadScene("level");
    // Both requests are carried out in the same step, in the order made. The other way round, the
    // single load would remove the scenery again.
    SceneLoad hills = scenes.loadScene("scenery", SceneLoadMode::Additive);
    world.step(0.016);
    // Runtime is gone too, because it had joined the home scene.
    EXPECT_EQ(names(), (std::vector<std::string>{"Overlay", "Service", "LevelRoot", "Hills"}));
    EXPECT_NE(scenes.activeScene(), hills.sceneId()) << "an additive load leaves the active scene";
    EXPECT_EQ(scenes.scenes().size(), 2u);
    EXPECT_TRUE(world.get(window.id())) << "children of kept objects stay";

    scenes.unloadScene("scenery");
    // The mode is single by default, yet LevelRoot stays: the old scenes are not unloaded for a
    // template that cannot be loaded.
    SceneLoad bad = scenes.loadScene("nowhere");
    world.step(0.016);
    EXPECT_TRUE(bad.failed());
    EXPECT_NE(bad.error().find("nowhere"), std::string::npos);
    EXPECT_EQ(names(), (std::vector<std::string>{"Overlay", "Service", "LevelRoot"}))
        << "a failed load leaves the scenes alone";
    EXPECT_EQ(loaded,
              (std::vector<std::string>{"home:single", "level:single", "scenery:additive"}));

    world.destroy(ui);  // the listener's owner
    scenes.loadScene("home");
    world.step(0.016);
    // Still the three entries from before, although home was loaded again.
    EXPECT_EQ(loaded.size(), 3u);
}

TEST_F(SceneTest, OnlyKeptRootsLeaveTheirScene) {
    scenes.loadScene("home");
    world.step(0.016);
    Object* child = world.findByName("Child");
    // The flag alone does not move a child; the scene of an object is decided at its root.
    child->setKeepAcrossLoads(true);
    EXPECT_NE(child->sceneId(), Object::kKeptScene);
    // Taken now, because the pointer must not be used once the object is destroyed, while an id
    // can still be looked up.
    ObjectId childId = child->id();
    scenes.loadScene("level");
    world.step(0.016);
    EXPECT_FALSE(world.get(childId)) << "a kept child goes with its root";

    scenes.loadScene("home");
    world.step(0.016);
    Object* root = world.findByName("HomeRoot");
    root->setKeepAcrossLoads(true);
    // Keeping a root moves its whole tree, so the child has the kept scene's id without a flag of
    // its own.
    EXPECT_EQ(root->find("Child")->sceneId(), Object::kKeptScene);
    scenes.loadScene("level");
    world.step(0.016);
    // Each load of home makes another kept Service. The first is from the first load; HomeRoot and
    // the second came with the second load.
    EXPECT_EQ(names(), (std::vector<std::string>{"Service", "HomeRoot", "Service", "LevelRoot"}));
}

}  // namespace
}  // namespace qv
