// The reward flyer's homing and its arrival, and the progress marks' looks.

#include <gtest/gtest.h>

#include "data/song_data.h"
#include "hud_fixture.h"
#include "level/hud/com_star.h"
#include "level/hud/track_mover.h"
#include "platform/anim/spline.h"
#include "platform/canvas/ui_screen.h"
#include "platform/render/camera.h"
#include "platform/scene/component_ref.h"

namespace qv::game::test {
namespace {

// One camera at the origin serves as both the flyer's and the "UI" camera,
// so the end point lies on the ray through the target at depth 10.
class FlyerTest : public HudGame {
  protected:
    FlyerTest() {
        Object& eye = world.create("Eye");
        camera = &eye.addComponent<Camera>();
        Object& target = world.create("Target");
        target.setParent(&eye, false);
        target.transform().setLocalPosition({0, 0, 40});
        targetId = target.id();
        frame();
    }
    // Flyers still in the air credit their reward as they are destroyed:
    // they go while the count they add to still exists.
    ~FlyerTest() override {
        for (Object* root : world.roots())
            if (root->name() == "Flyer") world.destroyImmediate(*root);
    }
    // A flyer at `at` heading along `heading`, started toward the target. The
    // handle reads as none once the flyer has landed and its object is gone.
    Ref<TrackMover> launch(glm::vec3 at, glm::vec3 heading, float turn = 400) {
        Object& o = world.create("Flyer");
        o.transform().setPosition(at);
        o.transform().setRotation(lookRotation(heading));
        TrackMover& m = o.addComponent<TrackMover>();
        m.moveVelocity = 10;
        m.maxVelocity = 30;
        m.minVelocity = 4;
        m.acceleration = 20;
        m.rotateVelocity = turn;
        m.mCamera = camera;
        m.destroyEvent = [this] { ++arrivals; };
        m.StartMove(targetId, EndType::UI_TF);
        return &m;
    }
    static bool flying(const Ref<TrackMover>& m) { return m && m->flying(); }
    glm::vec3 end() const {
        glm::vec3 s = camera->worldToScreenPoint({0, 0, 40}, UiScreen::kReference);
        s.z = 10;
        return camera->screenToWorldPoint(s, UiScreen::kReference);
    }

    Camera* camera = nullptr;
    ObjectId targetId;
    int arrivals = 0;
};

TEST_F(FlyerTest, AFlyerFacingItsTargetFliesStraightAndShrinksOverTheLastTwoThirds) {
    const glm::vec3 goal = end();
    Ref<TrackMover> m = launch(goal + glm::vec3(-9, 0, 0), {1, 0, 0});
    EXPECT_NEAR(glm::distance(m->endPoint(), goal), 0, 1e-3);
    Object& o = m->object();
    const float maxSize = m->maxSize;
    std::vector<float> sizes;
    for (int i = 0; i < 120 && flying(m); ++i) {
        frame(1.0 / 60);
        if (!flying(m)) break;
        EXPECT_NEAR(o.transform().position().y, goal.y, 1e-3);  // no wobble
        sizes.push_back(m->pointSize());
    }
    EXPECT_EQ(arrivals, 1);
    ASSERT_GT(sizes.size(), 6u);
    EXPECT_NEAR(sizes.front(), maxSize, 0.02f);  // full during the first third
    EXPECT_LT(sizes.back(), 0.1f);
    EXPECT_TRUE(std::is_sorted(sizes.rbegin(), sizes.rend()));
}

TEST_F(FlyerTest, AStepThatWouldPassTheTargetFinishesInThatFrame) {
    Ref<TrackMover> m = launch(end() + glm::vec3(-0.1f, 0, 0), {1, 0, 0});
    frame(1.0 / 60);
    EXPECT_FALSE(flying(m));
    EXPECT_EQ(arrivals, 1);
    frames(0.5);
    EXPECT_EQ(arrivals, 1);  // once per flight
}

TEST_F(FlyerTest, AFlyerMovingAwaySlowsDownToItsLeastSpeed) {
    Ref<TrackMover> m = launch(end() + glm::vec3(-3, 0, 0), {-1, 0, 0}, 30);
    frames(0.6);
    ASSERT_TRUE(flying(m));
    EXPECT_FLOAT_EQ(m->speed(), 4);
}

TEST_F(FlyerTest, EveryFlightArrivesOnce) {
    // A turn far too slow for its speed would circle for ever: it lands
    // after the longest flight.
    Ref<TrackMover> slow = launch(end() + glm::vec3(-3, 0, 0), {-1, 0, 0}, 1);
    frames(TrackMover::kMaxFlightSeconds + 0.1);
    EXPECT_FALSE(flying(slow));
    EXPECT_EQ(arrivals, 1);

    // A target that is gone arrives at once.
    Object& o = world.create("Flyer");
    TrackMover& lost = o.addComponent<TrackMover>();
    lost.mCamera = camera;
    lost.destroyEvent = [this] { ++arrivals; };
    lost.StartMove(ObjectId{}, EndType::UI_TF);
    EXPECT_EQ(arrivals, 2);

    // A flyer destroyed on its way still credits its reward, once.
    Ref<TrackMover> cut = launch(end() + glm::vec3(-9, 0, 0), {1, 0, 0});
    frame();
    world.destroy(cut->object());
    frames(0.1);
    EXPECT_EQ(arrivals, 3);
}

TEST_F(FlyerTest, WithoutAFlyerTemplateTheRewardArrivesAtOnce) {
    bool arrived = false;
    TrackMover::Fly(nullptr, nullptr, camera, camera, {0, 0, 5}, 270, targetId,
                    [&] { arrived = true; });
    EXPECT_TRUE(arrived);
}

TEST_F(FlyerTest, MarksTakeTheLookOfTheSongsReward) {
    struct Case {
        int id, type, scene, mode;
        const char* dim;
        float y;
        bool black;
    };
    for (const Case& c : {Case{1001, 0, 2001, 0, "ProgressStarDisable", 0, false},
                          Case{1002, 0, 2001, 1, "ProgressCrownDisable", 5, false},
                          Case{1003, 0, 2001, 2, "ProgressCupDisable", 0, false},
                          Case{-7, 0, 2001, 0, "ProgressHeadPhoneDisable", 0, false},
                          Case{-8, 1, 2013, 0, "ProgressCDDisable", 0, false},
                          Case{1004, 0, 2012, 1, "ProgressCrownDisable_shuimo", 5, true}}) {
        SongData song;
        song.SongId = c.id;
        song.Type = c.type;
        song.Scene = c.scene;
        song.SetModeType(c.mode);
        auto look = ComStar::LookFor(song);
        ASSERT_TRUE(look) << c.id;
        EXPECT_EQ(look->dimSprite, c.dim) << c.id;
        EXPECT_EQ(look->y, c.y) << c.id;
        EXPECT_EQ(look->blackStar, c.black) << c.id;
    }
    SongData video;
    video.SongId = -9;
    video.Type = 1;
    video.Scene = 2001;
    EXPECT_FALSE(ComStar::LookFor(video));  // keeps the template's look
}

}  // namespace
}  // namespace qv::game::test
