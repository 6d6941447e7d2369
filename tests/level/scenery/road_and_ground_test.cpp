// Road units kept from 50 behind to 200 ahead of the runner, and ground
// pieces added up to 300 ahead.

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <vector>

#include "level/scenery/ground_controller.h"
#include "level/scenery/register_scenery_components.h"
#include "level/scenery/road_unit_creator.h"
#include "platform/scene/template_library.h"
#include "platform/scene/world.h"

namespace qv::game {
namespace {

struct Road {
    World world;
    TemplateLibrary templates;
    Object& parent = world.create("RoadUnitParent");
    RoadUnitCreator creator;

    explicit Road(float length, float offset = 0) {
        registerSceneryComponents();
        templates.addSource("unit", "<template><object name=\"Unit\"><RoadUnit mLenth=\"" +
                                        std::to_string(length) + "\" offset=\"" +
                                        std::to_string(offset) + "\"/></object></template>");
        creator.InitRoadUnit(*templates.load("unit"), parent);
    }
    static std::vector<float> multiples(float from, float to, float step) {
        std::vector<float> out;
        for (float z = from; z <= to + 1e-3f; z += step) out.push_back(z);
        return out;
    }
};

TEST(RoadUnitCreator, WindowFollowsTheRunnerAndRecycles) {
    Road road(30);
    EXPECT_EQ(road.creator.roadUnitLenth, 30);
    // From distance 0: 0, L, 2L ... up to the first multiple at or past 200 - L.
    road.creator.LoadRoad(0);
    EXPECT_EQ(road.creator.placedZ(), Road::multiples(0, 180, 30));

    // Further on, units behind a - L - 50 go back to the pool.
    road.creator.LoadRoad(150);
    EXPECT_EQ(road.creator.placedZ(), Road::multiples(90, 360, 30));
    const std::size_t live = road.creator.roadUnits.size();
    road.creator.LoadRoad(151);
    EXPECT_EQ(road.creator.roadUnits.size(), live);  // nothing to do within a unit

    // A revive moves the runner back: clear and rebuild around it.
    road.creator.ClearRoadUnits();
    road.creator.LoadRoad(40);
    EXPECT_EQ(road.creator.placedZ(), Road::multiples(0, 210, 30));
}

TEST(RoadUnitCreator, EndlessOffsetShiftsTheWindowInTheParentsFrame) {
    Road road(40);
    // With no unit placed a = R + curr - L; units from a - 50 to past a + 200.
    road.creator.LoadRoad(0, 1000);
    const auto z = road.creator.placedZ();
    ASSERT_FALSE(z.empty());
    EXPECT_EQ(z.front(), 920);  // first multiple of 40 at or past 960 - 50
    EXPECT_GE(z.back(), 1160);
    EXPECT_LT(z.back(), 1200);
}

TEST(RoadUnitCreator, EmptyCreatorsDoNothing) {
    World world;
    Object& parent = world.create("RoadUnitParent");
    RoadUnitCreators creators;
    creators.InitRoadUnit({"", ""}, parent);
    EXPECT_TRUE(creators.roadUnits().empty());
    creators.LoadRoad(100);
    creators.ClearRoadUnits();
    EXPECT_TRUE(roadUnitNamesOfScene(2001).empty());
    EXPECT_EQ(roadUnitNamesOfScene(2011).size(), 2u);
}

// A runner and a ground whose piece is 20 units long.
struct GroundScene {
    World world;
    Object& runner = world.create("Runner");
    Object& ground = world.create("GroundParent");
    Object& piece = world.create("Piece", &ground);
    GroundController& g = ground.addComponent<GroundController>();
    GroundScene() {
        piece.transform().setLocalScale({1, 2.6666667f, 1});
        g.childObj = piece.id();
    }
};

TEST(GroundController, AddsOnePiecePerFrameUpTo300Ahead) {
    GroundScene scene;
    auto& [world, runner, ground, piece, g] = scene;
    piece.transform().setLocalPosition({0, -0.5f, 0});
    world.step(0.016);
    EXPECT_NEAR(g.childSize, 20, 1e-3f);
    EXPECT_EQ(g.childnum, 1);  // no runner: nothing happens
    g.player = runner.id();
    for (int i = 0; i < 40; ++i) world.step(0.016);
    // Pieces while 300 > 20 * (n - 0.5): n reaches 16, one per frame.
    EXPECT_EQ(g.childnum, 16);
    EXPECT_EQ(ground.children().size(), 16u);
    const Object* last = ground.children().back();
    EXPECT_EQ(last->transform().localPosition(), glm::vec3(0, -0.5f, 300));
    runner.transform().setLocalPosition({0, 0, 25});
    world.step(0.016);
    world.step(0.016);
    EXPECT_EQ(g.childnum, 17);
}

// The places (local Z / 20) of the ground's copies, sorted.
std::vector<int> piecePlaces(const Object& ground, const Object& piece) {
    std::vector<int> places;
    for (const Object* child : ground.children())
        if (child != &piece)
            places.push_back(
                static_cast<int>(std::lround(child->transform().localPosition().z / 20)));
    std::sort(places.begin(), places.end());
    return places;
}

TEST(GroundController, MovesPiecesFarBehindAheadAndBackAfterARewind) {
    GroundScene scene;
    auto& [world, runner, ground, piece, g] = scene;
    g.player = runner.id();
    // 5,000 units at 10 a frame: a new place about every other frame.
    for (int z = 0; z <= 5000; z += 10) {
        runner.transform().setLocalPosition({0, 0, static_cast<float>(z)});
        world.step(0.016);
    }
    // Every place from 60 behind to 300 ahead is covered, by about 19 copies
    // rather than the 265 a copy for every place would make.
    std::vector<int> places = piecePlaces(ground, piece);
    EXPECT_EQ(g.childnum, 266);
    EXPECT_LE(places.size(), 21u);
    for (int place = (5000 - 60) / 20 + 1; place <= 265; ++place)
        EXPECT_TRUE(std::binary_search(places.begin(), places.end(), place)) << place;
    // Taken back to the start, the runner gets its ground again in that frame,
    // from the copies it had.
    runner.transform().setLocalPosition({0, 0, 0});
    world.step(0.016);
    places = piecePlaces(ground, piece);
    EXPECT_LE(places.size(), 21u);
    for (int place = 1; place <= 16; ++place)
        EXPECT_TRUE(std::binary_search(places.begin(), places.end(), place)) << place;
    EXPECT_EQ(g.childnum, 266);
}

}  // namespace
}  // namespace qv::game
