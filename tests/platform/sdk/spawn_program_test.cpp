#include "platform/sdk/spawn_program.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <future>
#include <sstream>
#include <thread>

#include "platform/base/temp_dir.h"

namespace qv::sdk {
namespace {

using namespace std::chrono_literals;

std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A link opened from a tap starts the browser through xdg-open, which may
// stay until the browser is closed: the frame thread must not wait for it.
TEST(SpawnProgramTest, ReturnsWhileTheProgramStillRunsAndPassesArgumentsAsTheyAre) {
    test::TempDir dir;
    const auto gate = dir / "gate";
    const auto out = dir / "out";
    ASSERT_EQ(::mkfifo(gate.c_str(), 0600), 0);
    // The child blocks on the gate until the test opens it, then writes its
    // last argument, which holds shell syntax that nothing may expand.
    const std::string literal = "$(id) `id` & 'quoted' \\n";
    auto started = std::async(std::launch::async, [&] {
        return runProgram("sh", {"-c", "cat \"$0\" > \"$1\"; printf %s \"$2\" >> \"$1\"",
                                 gate.string(), out.string(), literal});
    });
    const bool returned = started.wait_for(20s) == std::future_status::ready;
    EXPECT_TRUE(returned) << "runProgram waited for the program to end";
    if (returned && !started.get()) FAIL() << "sh could not be started";
    {
        std::ofstream open(gate);  // lets the child go on
        open << "gate:";
    }
    if (!returned) {
        EXPECT_TRUE(started.get());
    }
    std::string written;
    for (int i = 0; i < 400 && written != "gate:" + literal; ++i) {
        std::this_thread::sleep_for(50ms);
        written = readAll(out);
    }
    EXPECT_EQ(written, "gate:" + literal);
}

TEST(SpawnProgramTest, AProgramThatIsNotThereIsNotStarted) {
    EXPECT_FALSE(runProgram("qv-no-such-program-here", {}));
    EXPECT_FALSE(onPath("qv-no-such-program-here"));
    EXPECT_TRUE(onPath("sh"));
}

}  // namespace
}  // namespace qv::sdk
