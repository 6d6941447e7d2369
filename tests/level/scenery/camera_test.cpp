// The chase camera's offsets eased to presets and back, and the shake bump.

#include <gtest/gtest.h>

#include <cmath>

#include "../../core/game_fixture.h"
#include "level/scenery/camera_motion_manager.h"
#include "level/scenery/camera_shake.h"
#include "level/scenery/chase_camera.h"
#include "platform/render/camera.h"

namespace qv::game {
namespace {

struct Rig : test::Game {
    Object& cameraObject = world.create("Main Camera");
    Camera& camera = cameraObject.addComponent<Camera>();
    ChaseCamera& chase = cameraObject.addComponent<ChaseCamera>();
    CameraMotionManager& motion = CameraMotionManager::Instance();
    Rig() {
        camera.isMain = true;
        motion.SetCamera(camera);
    }
};

TEST(CameraMotion, DoubleTapPresetGoesOutLinearlyAndComesBack) {
    Rig rig;
    const glm::vec3 target = rig.motion.doubleClickVector;
    EXPECT_NEAR(target.y, 0.75f, 1e-6f);
    EXPECT_NEAR(target.z, -1.5f, 1e-6f);
    rig.frame(0.03);  // a frame to start the clock
    rig.motion.MoveCamera(target, rig.motion.doubleClickTime, true, rig.motion.doubleClickBackTime);
    // The first step ran inside the call with this frame's time (0.03 s).
    EXPECT_NEAR(rig.chase.currentCameraOffset.z, -1.5f * 0.3f, 1e-5f);
    rig.frame(0.03);
    rig.frame(0.03);
    rig.frame(0.03);  // 0.12 s: the last linear step passes the target by one share
    EXPECT_NEAR(rig.chase.currentCameraOffset.z, -1.5f * 1.2f, 1e-5f);
    // The next frame puts it exactly on the target, and the return starts in
    // the same frame: what is left shrinks by dt / 0.1 each frame for 0.05 s.
    rig.frame(0.03);
    EXPECT_NEAR(rig.chase.currentCameraOffset.z, -1.5f * 0.7f, 1e-5f);
    rig.frame(0.03);
    EXPECT_NEAR(rig.chase.currentCameraOffset.z, -1.5f * 0.7f * 0.7f, 1e-5f);
    rig.frame(0.03);
    EXPECT_EQ(rig.chase.currentCameraOffset, glm::vec3(0));
    EXPECT_EQ(rig.chase.shakeOffset, glm::vec3(0));  // the other offset never moved
}

TEST(CameraMotion, NewRequestStartsFromWhereTheOldOneStopped) {
    Rig rig;
    rig.frame(0.1);
    rig.motion.MoveCamera(rig.motion.leftSideVector, 0.5f, false, 0);
    rig.frame(0.1);
    const glm::vec3 reached = rig.chase.currentCameraOffset;
    EXPECT_NEAR(reached.x, -0.4f, 1e-5f);
    rig.motion.ResetCameraOffset(rig.motion.sideBackTime);
    for (int i = 0; i < 4; ++i) rig.frame(0.1);
    EXPECT_EQ(rig.chase.currentCameraOffset, glm::vec3(0));  // no overshoot, no return leg
    for (int i = 0; i < 3; ++i) rig.frame(0.1);
    EXPECT_EQ(rig.chase.currentCameraOffset, glm::vec3(0));
}

TEST(CameraMotion, WithoutChaseCameraRequestsAreIgnored) {
    test::Game game;
    Object& o = game.world.create("Camera");
    Camera& cam = o.addComponent<Camera>();
    auto& motion = CameraMotionManager::Instance();
    motion.SetCamera(cam);
    motion.MoveCamera({1, 1, 1}, 0.1f, false, 0);
    EXPECT_FALSE(motion.currentCoroutine.running());
}

TEST(CameraShake, FollowsTheSineAndDecaysToRest) {
    struct Case {
        int type;
        glm::vec3 expectedVector;
    };
    const Case cases[] = {
        {4, {0, 0.25f, 0.1f}},  // the caller's vector, unscaled
        {2, {-0.3f, 0, 0}},     // left by the amount
        {1, {0, 0.3f, 0}},
        {3, {0, 0, 0.3f}},
    };
    for (const Case& c : cases) {
        test::Game game;
        Object& cam = game.world.create("Main Camera");
        cam.transform().setLocalPosition({0, 5, -9});
        Object& root = game.world.create("RootNode");
        auto& shake = cam.addComponent<CameraShake>();
        EXPECT_EQ(shake.ShakeType, CameraShake::kTuningShakeType);
        shake.SetFollowTransform(root);
        shake.ShakeType = c.type;
        shake.shakeTimeValue = 0.1f;
        shake.shakeAmount = 0.3f;
        shake.shakeVector3 = {0, 0.25f, 0.1f};
        shake.Shake();
        EXPECT_EQ(shake.shakeVector3, c.expectedVector) << c.type;
        game.world.step(1.0 / 60);
        const glm::vec3 first = std::sin(15 * 0.1f) * c.expectedVector;
        const glm::vec3 p = cam.transform().localPosition();
        EXPECT_NEAR(p.x, first.x, 1e-5f) << c.type;
        EXPECT_NEAR(p.y, 5 + first.y, 1e-5f) << c.type;
        EXPECT_NEAR(root.transform().localPosition().y, first.y, 1e-5f);
        for (int i = 0; i < 10; ++i) game.world.step(1.0 / 60);
        EXPECT_EQ(shake.shake, 0);
        EXPECT_EQ(root.transform().localPosition(), glm::vec3(0));
    }
}

}  // namespace
}  // namespace qv::game
