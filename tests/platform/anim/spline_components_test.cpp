/*
 * Moves followers along a straight spline and sweeps a road mesh over it, both inside a real
 * World. The fixture holds the world, one object with the path, and helpers that add followers and
 * advance time. Each test sets up its component, steps the world, then compares distances and
 * positions with speed times time. The mesh test goes on to culling and to the rebuild after the
 * spline is edited.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/anim/spline_follower.h"
#include "platform/anim/spline_mesh.h"
#include "platform/anim/spline_path.h"
#include "platform/scene/world.h"

namespace qv {
namespace {

struct SplineComponentsTest : ::testing::Test {
    // Members initialise in declaration order, so world must stay first: track and path are
    // references into it.
    World world;
    Object& track = world.create("track");
    SplinePath& path = track.addComponent<SplinePath>();

    void SetUp() override {
        // 100 units straight along +Z, placed 5 up in the world.
        path.spline.setPoints({{0, 0, 0}, {0, 0, 50}, {0, 0, 100}});
        track.transform().setLocalPosition({0, 5, 0});
    }
    // Each call creates another runner object on the same path, so one test can run several
    // followers side by side.
    SplineFollower& follower() {
        Object& runner = world.create("runner");
        auto& f = runner.addComponent<SplineFollower>();
        f.path = &path;
        return f;
    }
    // Steps of 1/8 s are exact in binary, so t gathers no rounding error; run(1) makes 8 steps.
    void run(float seconds) {
        for (float t = 0; t < seconds; t += 0.125f) world.step(0.125);
    }
};

TEST_F(SplineComponentsTest, FollowerMovesAtItsSpeedWithItsOffsetAndStopsAtTheEnd) {
    SplineFollower& f = follower();
    f.speed = 40;
    f.offset = {1, 0, 0};
    f.playOnStart = true;
    int ends = 0;
    f.onEnd(f.object(), [&] { ++ends; });
    run(1);
    const Transform& t = f.object().transform();
    EXPECT_NEAR(t.position().z, 40, 1e-3);
    EXPECT_NEAR(t.position().x, 1, 1e-5) << "offset to the path's right";
    EXPECT_NEAR(t.position().y, 5, 1e-5) << "the path's own placement carries over";
    EXPECT_NEAR(t.forward().z, 1, 1e-5);
    // Three seconds at speed 40 would be 120 units; the follower must stop at 100 and fire onEnd
    // just once.
    run(2);
    EXPECT_NEAR(f.distance, 100, 1e-3);
    EXPECT_FALSE(f.isPlaying());
    EXPECT_EQ(ends, 1);
}

TEST_F(SplineComponentsTest, FollowerWrapsLoopsAndPingPongs) {
    SplineFollower& loop = follower();
    loop.wrap = SplineWrap::Loop;
    loop.speed = 80;
    loop.play();
    SplineFollower& bounce = follower();
    bounce.wrap = SplineWrap::PingPong;
    bounce.speed = 80;
    bounce.play();
    run(1.5f);  // 120 units of travel
    // Past the 100-unit end, looping keeps 120 - 100 = 20, while ping-pong turns back to 100 - 20
    // = 80.
    EXPECT_NEAR(loop.distance, 20, 1e-2);
    EXPECT_NEAR(bounce.distance, 80, 1e-2);
    EXPECT_NEAR(bounce.object().transform().position().z, 80, 1e-2);
}

TEST_F(SplineComponentsTest, MoveToTravelsThereAndArrivesOnce) {
    SplineFollower& f = follower();
    f.speed = 20;
    f.setDistance(50);
    EXPECT_NEAR(f.object().transform().position().z, 50, 1e-3) << "placed at once";
    int arrived = 0;
    f.onArrive(f.object(), [&] { ++arrived; });
    // The target lies behind the follower, so it travels backwards: 50 - 20 * 0.25 = 45 after the
    // first run.
    f.moveTo(40);
    run(0.25f);
    EXPECT_NEAR(f.distance, 45, 1e-3);
    run(1);
    EXPECT_EQ(f.distance, 40);
    EXPECT_EQ(arrived, 1);
    EXPECT_FALSE(f.isPlaying());
}

TEST_F(SplineComponentsTest, MeshChunksMeetWithoutASeamAndCullOnTheirOwn) {
    auto& road = track.addComponent<SplineMesh>();
    road.path = &path;
    road.shape.width = 5.5f;
    road.shape.step = 5;
    road.shape.uvLength = 10;
    road.shape.uScale = 2;
    road.chunkLength = 30;
    road.rebuild();
    ASSERT_EQ(road.chunks().size(), 4u);  // 30 + 30 + 30 + 10
    for (std::size_t k = 0; k < road.chunks().size(); ++k) {
        const Mesh& m = *road.chunks()[k];
        ASSERT_FALSE(m.indices.empty());
        EXPECT_NEAR(m.bounds().size().x, 5.5f, 1e-4);
        EXPECT_EQ(m.vertices.front().normal, glm::vec3(0, 1, 0));
        EXPECT_EQ(m.vertices[1].uv.x, 2) << "U runs across, repeated twice";
        // V is distance over uvLength: each chunk starts where the last one ended.
        EXPECT_NEAR(m.vertices.front().uv.y, static_cast<float>(k) * 3, 1e-4);
    }
    // Front faces look up: the first triangle winds counter-clockwise from above.
    const Mesh& m = *road.chunks()[0];
    const glm::vec3 a = m.vertices[m.indices[0]].position, b = m.vertices[m.indices[1]].position,
                    c = m.vertices[m.indices[2]].position;
    EXPECT_GT(glm::cross(b - a, c - a).y, 0);

    // A camera near the start that sees 40 units deep draws the first two chunks only.
    CameraView view;
    // Looking forward from z = -5 with a far plane of 40, the view ends near z = 35: inside the
    // second chunk (30 to 60), short of the third.
    view.position = {0, 8, -5};
    view.view = glm::lookAt(view.position, glm::vec3(0, 5, 20), glm::vec3(0, 1, 0));
    view.projection = glm::perspective(glm::radians(60.0f), 9.0f / 16.0f, 0.3f, 40.0f);
    std::vector<DrawCommand> out;
    DrawContext ctx{view, out};
    road.collect(ctx);
    EXPECT_EQ(out.size(), 2u);

    // Moving a control point marks the mesh stale: the next late step rebuilds it.
    path.spline.setPoint(2, {0, 0, 160});
    // The path is now 160 long, so chunks of 30 give five full ones and one of 10.
    world.step(0.125);
    EXPECT_EQ(road.chunks().size(), 6u);
}

}  // namespace
}  // namespace qv
