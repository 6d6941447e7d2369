#include "songimport/basic_controller.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include "analysis/song_analyzer.h"
#include "analysis/test_clips.h"
#include "platform/base/files.h"
#include "platform/scene/world.h"
#include "songimport/chart_name.h"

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

// A title of 95 characters (275 bytes) is too long for a file name as it
// is; the chart goes under the name the import gives the clip.
TEST_F(BasicControllerTest, ALongTitleIsChartedUnderItsFittedName) {
    std::string title;
    for (int i = 0; i < 90; ++i) title += "夜";
    title += "Drive";
    const std::string name = ChartNameOf(title);
    auto job = controller.SetAudioClip(clicks(name));
    ASSERT_TRUE(stepUntil([&] { return job->done(); }));
    EXPECT_EQ(job->state, ChartJob::State::Written);
    ASSERT_EQ(charts().size(), 1u);
    EXPECT_EQ(charts()[0].filename().string(), name + ".txt");
}

#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
// Caps this process's address space a little above what it uses now, for
// the life of the object.
class AddressSpaceCap {
  public:
    explicit AddressSpaceCap(std::size_t headroomBytes) {
        getrlimit(RLIMIT_AS, &saved_);
        long pages = 0;
        if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(statm, "%ld", &pages) != 1) pages = 0;
            std::fclose(statm);
        }
        rlimit capped = saved_;
        capped.rlim_cur = std::size_t(pages) * std::size_t(sysconf(_SC_PAGESIZE)) + headroomBytes;
        active_ = pages > 0 && setrlimit(RLIMIT_AS, &capped) == 0;
    }
    ~AddressSpaceCap() { setrlimit(RLIMIT_AS, &saved_); }
    AddressSpaceCap(const AddressSpaceCap&) = delete;
    AddressSpaceCap& operator=(const AddressSpaceCap&) = delete;
    bool active() const { return active_; }

  private:
    rlimit saved_{};
    bool active_ = false;
};

// A clip under the length bound whose stereo copy (208 MB) the device cannot
// give: the import is refused with a hint and the game goes on.
TEST_F(BasicControllerTest, AnAnalysisOutOfMemoryRefusesTheImport) {
    ClipPtr mono = clipOf(std::vector<float>(std::size_t(44100) * 590, 0.25f), 1, 44100, "big");
    std::shared_ptr<ChartJob> job;
    {
        AddressSpaceCap cap(std::size_t(96) << 20);
        ASSERT_TRUE(cap.active());
        job = controller.SetAudioClip(mono);
        ASSERT_TRUE(stepUntil([&] { return job->done(); }));
    }
    EXPECT_EQ(job->state, ChartJob::State::Refused);
    EXPECT_EQ(job->hint, "diy_nomemory");
    EXPECT_FALSE(analyzer.songLoaded());
    EXPECT_TRUE(charts().empty());
    // With the memory back, the next import charts.
    auto next = controller.SetAudioClip(clicks("next"));
    ASSERT_TRUE(stepUntil([&] { return next->done(); }));
    EXPECT_EQ(next->state, ChartJob::State::Written);
}
#endif

}  // namespace
}  // namespace qv::game
