// The runner's follower: its run speed and the control points it passes.

#include "level/character/runner_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/spline_path.h"
#include "platform/base/log.h"
#include "platform/scene/world.h"

namespace qv::game {
namespace {

TEST(RunnerController, RunSpeedIsTheFollowersSpeed) {
    RunnerController runner;
    runner.SetRunSpeed(12.5f);
    EXPECT_FLOAT_EQ(runner.speed, 12.5f);
    // The second half goes the other way, writing the field and reading the getter, so a
    // separately stored copy of the speed would show up here.
    runner.speed = 30;
    EXPECT_FLOAT_EQ(runner.RunSpeed(), 30);
    auto copy = runner.clone();
    // The cast to a reference throws if the clone is of another type, so this checks the copy's
    // type as well as its speed.
    EXPECT_FLOAT_EQ(dynamic_cast<RunnerController&>(*copy).RunSpeed(), 30);
}

TEST(RunnerController, LogsEachControlPointPassedAndTheLastOnce) {
    std::vector<std::string> lines;
    log::setSink([&](log::Level, std::string_view line) {
        if (line.find("on cp") != std::string_view::npos) lines.emplace_back(line);
    });
    World world;
    Object& road = world.create("Road");
    auto& path = road.addComponent<SplinePath>();
    // Points lie 10 units apart on a straight line, so point i is at distance 10 * i and the path
    // ends at 30.
    path.spline.setPoints({{0, 0, 0}, {0, 0, 10}, {0, 0, 20}, {0, 0, 30}});
    Object& runner = world.create("Runner");
    auto& follower = runner.addComponent<RunnerController>();
    follower.path = &path;
    follower.SetRunSpeed(8);

    world.step(0.1);
    follower.setDistance(15);  // placed past point 1: no pass
    EXPECT_TRUE(lines.empty());
    follower.play();
    // From 15 at 8 units/s, point 2 (20) is passed after about 0.63 s and the end (30) after about
    // 1.88 s; the remaining second or so would expose a repeated end message.
    for (int i = 0; i < 30; ++i) world.step(0.1);  // 24 units: to the end and held there
    const auto says = [](const std::string& line, std::string_view text) {
        return line.find(text) != std::string::npos;
    };
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(says(lines[0], "on cp reached "));  // point 2
    EXPECT_TRUE(says(lines[1], "on cp reached "));  // point 3, the last
    EXPECT_TRUE(says(lines[2], "on cp end reached "));
    EXPECT_FLOAT_EQ(follower.distance, 30);
    log::setSink({});
}

}  // namespace
}  // namespace qv::game
