// The run path: song time to distance, the path and road it builds, and the
// note points it makes of a chart.

#include <gtest/gtest.h>

#include <ostream>

#include "../run_state_probe.h"
#include "level/run/game_scene.h"
#include "level/run/run_path_controller.h"
#include "platform/anim/spline_mesh.h"
#include "platform/scene/object.h"
#include "run_fixture.h"

namespace qv::game::test {
namespace {

struct DistanceCase {
    float time;
    float speed, delta;
    std::vector<float> points;
    float distance;
};
void PrintTo(const DistanceCase& c, std::ostream* out) {
    *out << "t=" << c.time << " d=" << c.delta;
}

class RunDistance : public ::testing::TestWithParam<DistanceCase> {};

TEST_P(RunDistance, RampsToEachStepOverThreeSeconds) {
    const DistanceCase& c = GetParam();
    EXPECT_NEAR(RunPathController::Distance(c.time, c.points, c.speed, c.delta), c.distance,
                1e-3f * std::max(1.0f, c.distance));
}

const std::vector<float> kStars{0, 10, 20, 30};

INSTANTIATE_TEST_SUITE_P(
    Table, RunDistance,
    ::testing::Values(
        // At a change point the new step adds nothing yet.
        DistanceCase{10, 20, 2, kStars, 200}, DistanceCase{11.5f, 20, 2, kStars, 230.75f},
        // Three seconds on the step runs at its full speed.
        DistanceCase{13, 20, 2, kStars, 263}, DistanceCase{15, 20, 2, kStars, 307},
        DistanceCase{20, 20, 2, kStars, 417}, DistanceCase{21, 20, 2, kStars, 439.3333f},
        DistanceCase{40, 20, 2, kStars, 911},
        // Without a step the speed is constant; before the start nothing is covered.
        DistanceCase{37.5f, 20, 0, kStars, 750}, DistanceCase{-1, 20, 2, kStars, 0},
        DistanceCase{5, 20, 2, {}, 0}));

// A run path on a level object, with the driver beside it.
struct PathGame : RunGame {
    Object& levelObject = world.create("GameLevel");
    GameScene& level = levelObject.addComponent<GameScene>();
    Object& pathObject = world.create("RunPath", &levelObject);
    SplinePath& spline = pathObject.addComponent<SplinePath>();
    RunPathController& path = pathObject.addComponent<RunPathController>();
    std::vector<NoteData> chart;

    void build(float speed, float delta = 0, std::vector<float> stars = {0}) {
        path.Initialize();
        path.InitPath(chart, stars, speed, delta);
        path.InitSplineSettingList();
        path.ResetPlay();
        path.InitData();
        path.GenerateNotePoint();
    }
};

TEST(RunPath, BuildsAStraightPathWithThreeRoadSections) {
    PathGame game;
    game.chart = {chartRow(1, 1000), chartRow(2, 36000)};
    game.build(20);
    const LineSetting& setting = game.path.SplineSettingList.at(0);
    // 20 units/s to 40 s: 800 units in 9 steps (the least) of 800/9.
    EXPECT_EQ(setting.TotalCP, 9);
    EXPECT_FLOAT_EQ(setting.CPStepSize, 800.0f / 9);
    EXPECT_EQ(setting.SectionCPCount, 3);
    const Spline& s = game.spline.spline;
    ASSERT_EQ(s.pointCount(), 2u + 3 * 3);
    EXPECT_FLOAT_EQ(s.points().back().x, 0);
    EXPECT_NEAR(s.length(), 10 * 800.0f / 9, 0.05f);
    // Three meshes side by side along the path, rebuilt on a second build.
    ASSERT_EQ(game.path.Generators().size(), 3u);
    float previousEnd = 0;
    for (ObjectId id : game.path.Generators()) {
        const SplineMesh* mesh = game.world.get(id)->getComponent<SplineMesh>();
        EXPECT_NEAR(mesh->from, previousEnd, 1e-3f);
        EXPECT_FALSE(mesh->chunks().empty());
        previousEnd = mesh->to;
    }
    EXPECT_NEAR(previousEnd, s.distanceOfPoint(9), 1e-3f);
    game.chart.push_back(chartRow(1, 96000));  // a long song: one step per 100 units
    game.build(20);
    EXPECT_EQ(game.path.SplineSettingList.at(0).TotalCP, 21);
    EXPECT_EQ(game.path.Generators().size(), 3u);
}

TEST(RunPath, NotePointsCarryDistancesLanesAndDoubles) {
    PathGame game;
    game.chart = {chartRow(128, 2000), chartRow(384, 2000),       chartRow(1, 5000, 7000),
                  chartRow(2, 9000),   chartRow(1, 9000, 0, "B"), chartRow(2, 12000, 0, "S")};
    game.chart[4].NodeType = NotePointType::Bomb;  // as the level build copies it
    game.build(20, 2, {0, 3});
    const std::vector<NotePoint>& points = game.path.GetAllLinePoints();
    ASSERT_EQ(points.size(), game.chart.size());
    EXPECT_EQ(points[0].line, 1);
    EXPECT_EQ(points[1].line, 2);
    EXPECT_TRUE(points[0].isDoubleClickNote && points[1].isDoubleClickNote);
    // A note beside a bomb is no double.
    EXPECT_FALSE(points[3].isDoubleClickNote || points[4].isDoubleClickNote);
    // The hold ends where the ramped path is at 7 s.
    EXPECT_FLOAT_EQ(points[2].distance, RunPathController::Distance(5, {0, 3}, 20, 2));
    EXPECT_FLOAT_EQ(points[2].endDistance, RunPathController::Distance(7, {0, 3}, 20, 2));
    EXPECT_FLOAT_EQ(points[2].endTime, 7);
    // The touch window: 1.5 units ahead and 0.8 behind at 20 units/s.
    EXPECT_FLOAT_EQ(points[0].offsetTime, 0.075f);
    EXPECT_FLOAT_EQ(points[0].offsetTimeEnd, 0.04f);
}

TEST(RunPath, RunsToItsEndOneSpeedPastTheLastPoint) {
    PathGame game;
    game.chart = {chartRow(1, 1000), chartRow(2, 10000)};
    game.build(20);
    EXPECT_FLOAT_EQ(game.path.EndPos(), 200);
    game.path.ProcessUpdate(10.5f);
    EXPECT_TRUE(game.path.IsPassLastPoint());
    EXPECT_FALSE(game.path.IsEnd());
    game.path.LoadRoadTrap();
    EXPECT_EQ(game.path.loadedObstascleId, 1);
    EXPECT_FLOAT_EQ(game.path.GetAllLinePoints()[1].position.z, 200);
    game.path.ProcessUpdate(0.5f);
    EXPECT_TRUE(game.path.IsEnd());
}

TEST(RunPath, LaterEndlessRoundsDropStarsAndAddACheckpoint) {
    PathGame game;
    game.setMode(2);
    game.chart = {chartRow(1, 4000), chartRow(2, 10000, 0, "S"), chartRow(1, 20000, 0, "S"),
                  chartRow(2, 30000, 0, "S"), chartRow(1, 40000)};
    auto stars = [&] {
        int n = 0;
        for (const NotePoint& p : game.path.GetAllLinePoints()) n += p.mType == NotePointType::Star;
        return n;
    };
    game.build(35);
    EXPECT_EQ(stars(), 2);  // the first star never has a point in endless mode
    RunStateProbe::of(game.level).round = 1;
    game.path.GenerateNotePoint();
    EXPECT_EQ(stars(), 1);
    RunStateProbe::of(game.level).round = 2;
    game.path.GenerateNotePoint();
    EXPECT_EQ(stars(), 0);
    const NotePoint& checkpoint = game.path.GetAllLinePoints().front();
    EXPECT_EQ(checkpoint.mType, NotePointType::CheckPoint);
    EXPECT_FLOAT_EQ(checkpoint.beginTime, 2);
    EXPECT_FLOAT_EQ(checkpoint.endTime, 2);
}

}  // namespace
}  // namespace qv::game::test
