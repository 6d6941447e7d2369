#include "songimport/basic_controller.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include <gtest/gtest.h>

#include "analysis/song_analyzer.h"
#include "analysis/test_clips.h"
#include "platform/base/files.h"
#include "platform/scene/world.h"

namespace qv::game {
namespace {

using testing::clipOf;
using testing::impulseSamples;

ClipPtr clicks(std::string name, double seconds = 60.0) {
    return clipOf(impulseSamples(44100, 2, seconds, 1000, 22050), 2, 44100, std::move(name));
}

struct BasicControllerTest : ::testing::Test {
    World world;
    Object& object = world.create("mmmm");
    SongAnalyzer& analyzer = object.addComponent<SongAnalyzer>();
    BasicController& controller = object.addComponent<BasicController>();
    // One folder per test: the cases may run side by side.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        (std::string("qv_basic_controller_") +
         ::testing::UnitTest::GetInstance()->current_test_info()->name()) /
        "DIYNotes";

    void SetUp() override {
        std::filesystem::remove_all(folder.parent_path());
        controller.setChartFolder(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder.parent_path()); }

    bool stepUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 20000 && !done(); ++i) {
            world.step(0.016);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    std::vector<std::filesystem::path> charts() const {
        return pathExists(folder) ? listFilesRecursive(folder)
                                  : std::vector<std::filesystem::path>{};
    }
};

TEST_F(BasicControllerTest, EachImportHasItsOwnOutcome) {
    auto first = controller.SetAudioClip(clicks("first"));
    world.step(0.016);
    auto second = controller.SetAudioClip(clicks("second"));
    EXPECT_EQ(first->state, ChartJob::State::Cancelled);
    ASSERT_TRUE(stepUntil([&] { return second->done(); }));
    EXPECT_EQ(second->state, ChartJob::State::Written);
    EXPECT_EQ(second->rows, 115u);
    ASSERT_EQ(charts().size(), 1u);
    EXPECT_EQ(charts()[0].filename(), "second.txt");

    // A refused clip neither waits nor leaves a chart, and the next import
    // starts from an empty note list.
    auto quiet = controller.SetAudioClip(
        clipOf(std::vector<float>(44100 * 2 * 35, 0.0f), 2, 44100, "quiet"));
    ASSERT_TRUE(stepUntil([&] { return quiet->done(); }));
    EXPECT_EQ(quiet->state, ChartJob::State::Refused);
    EXPECT_EQ(quiet->hint, "diy_nobeats");
    EXPECT_TRUE(controller.timePointConfigList().empty());
    auto third = controller.SetAudioClip(clicks("second"));
    ASSERT_TRUE(stepUntil([&] { return third->done(); }));
    EXPECT_EQ(controller.timePointConfigList().size(), 115u);
    EXPECT_EQ(charts().size(), 1u);
}

TEST_F(BasicControllerTest, ShortClipIsRefusedAtOnceAndCancelStopsTheAnalysis) {
    auto shortClip = controller.SetAudioClip(clicks("short", 29.9));
    EXPECT_EQ(shortClip->state, ChartJob::State::Refused);
    EXPECT_EQ(shortClip->hint, "diy_tooshort");

    auto left = controller.SetAudioClip(clicks("left"));
    world.step(0.016);
    controller.Cancel();
    EXPECT_EQ(left->state, ChartJob::State::Cancelled);
    EXPECT_FALSE(analyzer.analysing());
    for (int i = 0; i < 20; ++i) world.step(0.016);
    EXPECT_TRUE(charts().empty());
}

}  // namespace
}  // namespace qv::game
