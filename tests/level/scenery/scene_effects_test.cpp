// The small scene components: fade-in on first sight, particles that follow
// the run's pause, and delayed showing and hiding.

#include <gtest/gtest.h>

#include "level/scenery/delay_enable_anim.h"
#include "level/scenery/eluosifangkuai.h"
#include "level/scenery/into_camera_alpha_changer.h"
#include "level/scenery/level_run_view.h"
#include "level/scenery/particle_stop_when_game_stop.h"
#include "level/scenery/scene_action_behavior.h"
#include "platform/anim/particle_system.h"
#include "platform/base/log.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/procedural_mesh.h"
#include "platform/scene/world.h"

namespace qv::game {
namespace {

TEST(IntoCameraAlphaChanger, FadesInOnceWhenFirstSeen) {
    World world;
    Object& cam = world.create("Camera");
    cam.addComponent<Camera>().isMain = true;
    Object& thing = world.create("Thing");
    thing.transform().setLocalPosition({0, 0, 50});  // behind the camera's view at first
    auto& mesh = thing.addComponent<ProceduralMesh>();
    auto& renderer = thing.addComponent<MeshRenderer>();
    renderer.mesh = mesh.build();
    renderer.sharedMaterial = std::make_shared<Material>("lit");
    renderer.sharedMaterial->setColor("_Color", Color(1, 1, 1, 0.8f));
    cam.transform().setLocalEulerAngles({0, 180, 0});  // looking away
    auto& fade = thing.addComponent<IntoCameraAlphaChanger>();
    world.step(0.01);
    const Material& own = renderer.material();
    EXPECT_FLOAT_EQ(own.getColor("_Color").a, 0);
    world.step(0.01);
    EXPECT_EQ(fade.stepsLeft(), 10);  // not seen yet
    cam.transform().setLocalEulerAngles({0, 0, 0});
    world.step(0.01);
    EXPECT_NEAR(own.getColor("_Color").a, 0.08f, 1e-5f);  // a tenth of 0.8 per step
    for (int i = 0; i < 20; ++i) world.step(0.025);
    EXPECT_NEAR(own.getColor("_Color").a, 0.8f, 1e-4f);
    EXPECT_EQ(fade.stepsLeft(), 0);
    // Out of view and back again: it keeps its full alpha.
    cam.transform().setLocalEulerAngles({0, 180, 0});
    world.step(0.02);
    cam.transform().setLocalEulerAngles({0, 0, 0});
    world.step(0.02);
    EXPECT_NEAR(own.getColor("_Color").a, 0.8f, 1e-4f);
}

TEST(ParticleStopWhenGameStop, FollowsThePauseWithoutTouchingChildren) {
    World world;
    Object& fx = world.create("Fx");
    auto& particles = fx.addComponent<ParticleSystem>();
    Object& child = world.create("Child", &fx);
    auto& childParticles = child.addComponent<ParticleSystem>();
    fx.addComponent<ParticleStopWhenGameStop>();
    world.step(0.02);  // no level: nothing changes
    ASSERT_TRUE(particles.isPlaying());
    LevelRunView& run = openLevelRun(world);
    run.IsPlaying = false;
    world.step(0.02);
    EXPECT_TRUE(particles.isPaused());
    EXPECT_FALSE(childParticles.isPaused());
    run.IsPlaying = true;
    world.step(0.02);
    EXPECT_FALSE(particles.isPaused());
}

TEST(DelayEnableAnim, ShowsItsTargetLaterAndEffectsHideThemselves) {
    World world;
    Object& holder = world.create("Holder");
    Object& target = world.create("Target");
    world.beginInstantiate();
    auto& delayed = holder.addComponent<DelayEnableAnim>();
    delayed.delay = 0.5f;
    delayed.target = target.id();
    Object& flash = world.create("Flash");
    flash.addComponent<effectDisable>();
    world.endInstantiate();
    EXPECT_FALSE(target.activeSelf());
    world.step(0.05);
    EXPECT_TRUE(flash.activeSelf());
    for (int i = 0; i < 3; ++i) world.step(0.05);
    EXPECT_FALSE(flash.activeSelf());  // 0.1 s after its first frame
    EXPECT_FALSE(target.activeSelf());
    for (int i = 0; i < 8; ++i) world.step(0.05);
    EXPECT_TRUE(target.activeSelf());  // 0.5 s after the holder's first frame
}

TEST(SceneActionBehavior, ShowsOneChildAtATimeQuietlyAndWithoutChildrenDoesNothing) {
    int errors = 0;
    log::setSink([&](log::Level level, std::string_view) { errors += level == log::Level::Error; });
    World world;
    Object& decor = world.create("Decor");
    std::vector<Object*> kids;
    for (const char* name : {"A", "B", "C"}) kids.push_back(&world.create(name, &decor));
    auto& action = decor.addComponent<SceneActionBehavior>();
    Object& bare = world.create("Bare");
    auto& empty = bare.addComponent<SceneActionBehavior>();
    auto shown = [&] {
        std::vector<bool> out;
        for (Object* kid : kids) out.push_back(kid->activeSelf());
        return out;
    };
    action.OnLevelStart();
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    for (int change = 0; change < 3; ++change) action.OnChangeColorAction();
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));  // wrapped round
    action.OnChangeColorAction();
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
    empty.OnLevelStart();
    empty.OnChangeColorAction();
    EXPECT_EQ(empty.index, 0);
    EXPECT_EQ(errors, 0);  // a level start or a colour change is no error
    log::setSink({});
}

TEST(eluosifangkuai, ScrollsItsOwnMaterialOrItsImagesAndKeepsTheScale) {
    World world;
    // A mesh: the offset moves on its own copy; the shared material and the
    // texture scale stay as they were.
    Object& belt = world.create("Belt");
    auto& renderer = belt.addComponent<MeshRenderer>();
    renderer.sharedMaterial = std::make_shared<Material>("unlit");
    renderer.sharedMaterial->setVector("_MainTex_ST", {2, 3, 0.7f, 0.7f});
    auto& scroll = belt.addComponent<eluosifangkuai>();
    scroll.speed = 2;
    scroll.ItemPos = {0.5f, -1};
    // A UI image with no material of its own is given one.
    Object& banner = world.create("Banner");
    RectTransform::of(banner);
    auto& image = banner.addComponent<Image>();
    banner.addComponent<eluosifangkuai>();
    // Neither: nothing to scroll, and no harm.
    Object& bare = world.create("Bare");
    auto& none = bare.addComponent<eluosifangkuai>();

    world.step(0.0);  // first frame: the offset starts at (0, 0)
    for (int i = 0; i < 10; ++i) world.step(0.1);
    const glm::vec4 st = renderer.material().getVector("_MainTex_ST");
    EXPECT_FLOAT_EQ(st.x, 2);
    EXPECT_FLOAT_EQ(st.y, 3);
    EXPECT_NEAR(st.z, 1, 1e-5f);  // 0.5 x 2 per second for 1 s
    EXPECT_NEAR(st.w, -2, 1e-5f);
    EXPECT_EQ(renderer.sharedMaterial->getVector("_MainTex_ST"), glm::vec4(2, 3, 0.7f, 0.7f));

    ASSERT_NE(image.material, nullptr);
    EXPECT_EQ(image.material->shader(), "ui");
    EXPECT_EQ(image.material->blend, BlendMode::Alpha);
    const glm::vec4 ui = image.material->getVector("_MainTex_ST");
    EXPECT_EQ(glm::vec2(ui.x, ui.y), glm::vec2(1, 1));
    EXPECT_NEAR(ui.w, 1, 1e-5f);  // the default (0, 1) at speed 1
    EXPECT_EQ(none.ScrolledMaterial(), nullptr);
}

}  // namespace
}  // namespace qv::game
