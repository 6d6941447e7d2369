/*
 * Sends a VideoPage the script calls it understands, as text, and checks the messages it answers
 * with, its clock, its opacity and when it stops. Loading comes first, then starting, and after
 * that time passes only through page.step. The fixture's lambdas turn a video id into a file and
 * collect the messages in order.
 */
#include "platform/video/video_page.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/base/temp_dir.h"

namespace qv {
namespace {

struct VideoPageTest : ::testing::Test {
    qv::test::TempDir dir;
    std::string clip;
    std::vector<std::string> messages;
    // Both lambdas read the fixture's members when called, so SetUp can fill in the clip path
    // after the page is built. Being declared last, the page is also destroyed first.
    VideoPage page{[this](const std::string& id) { return id == "clip_1" ? clip : std::string(); },
                   [this](const std::string& m) { messages.push_back(m); }};

    void SetUp() override {
        clip = (dir / "clip.mp4").string();
        const std::string command =
            "ffmpeg -v error -y -f lavfi -i testsrc=size=64x48:rate=20:duration=2 -c:v mpeg4 '" +
            clip + "'";
        ASSERT_EQ(std::system(command.c_str()), 0);
    }
    // Frame steps of 50 ms, giving the decoder real time to keep up.
    void play(double seconds) {
        // Summing 0.05 is inexact: play(0.5) may take an eleventh step and end at 0.55, which is
        // why times are compared with a tolerance of 0.06.
        for (double t = 0; t < seconds; t += 0.05) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            page.step(0.05);
        }
    }
    int count(const std::string& m) const {
        return static_cast<int>(std::count(messages.begin(), messages.end(), m));
    }
};

TEST_F(VideoPageTest, LoadPlayReportAndPause) {
    ASSERT_TRUE(page.run("loadVideo('clip_1',0.5,5)"));
    EXPECT_EQ(messages, std::vector<std::string>{"loadOver"});
    ASSERT_TRUE(page.run("StartPlayVideo(0.5)"));
    EXPECT_EQ(messages.at(1), "play");
    EXPECT_EQ(messages.at(2), "CurTime?0.500");
    play(0.5);
    EXPECT_NEAR(page.time(), 1.0, 0.06);
    EXPECT_GE(count("CurState?1"), 1);
    EXPECT_EQ(page.texture()->width(), 64);
    EXPECT_EQ(count("pause"), 0) << "a healthy clip never buffers";

    ASSERT_TRUE(page.run("PauseVideo()"));
    EXPECT_EQ(messages.back(), "pause");
    const double paused = page.time();
    // Steps still arrive here, but a paused page does not add them to its time.
    play(0.2);
    EXPECT_EQ(page.time(), paused);
    ASSERT_TRUE(page.run("playVideo()"));
    EXPECT_EQ(messages.back(), "play");

    // Played to its end, the video stops by itself.
    play(1.5);
    EXPECT_FALSE(page.playing());
    EXPECT_EQ(messages.back(), "pause");
}

TEST_F(VideoPageTest, FadeOutStopsAndUnknownCallsAreRefused) {
    page.run("loadVideo('clip_1',0,5)");
    page.run("StartPlayVideo(0)");
    page.run("FadeOutV()");
    play(0.5);
    EXPECT_EQ(page.opacity(), 0.0f);
    EXPECT_FALSE(page.playing());
    EXPECT_FALSE(page.run("alert(1)"));
    // The id must be quoted; a known call with a malformed argument is refused like an unknown
    // one.
    EXPECT_FALSE(page.run("loadVideo(clip_1)"));
}

// While its sound plays the clock is the sound's; a sound time far from the
// frame clock (not started yet, or just moved) is not taken.
TEST_F(VideoPageTest, ClockFollowsTheSound) {
    std::optional<double> heard;
    page.setClock([&] { return heard; });
    page.run("loadVideo('clip_1',0,5)");
    page.run("StartPlayVideo(0)");
    play(0.5);
    EXPECT_NEAR(page.time(), 0.5, 0.06) << "no sound: frame time";
    // Close to the frame clock, so the page takes it over exactly.
    heard = 0.58;
    page.step(0.05);
    EXPECT_DOUBLE_EQ(page.time(), 0.58);
    heard = 0.0;  // a sound that has not started
    page.step(0.05);
    // The sound is 0.58 s away, too far to follow, so the frame step is added to the last time
    // instead: 0.58 + 0.05.
    EXPECT_DOUBLE_EQ(page.time(), 0.63);
    page.run("PauseVideo()");
    heard = 0.7;
    page.step(0.05);
    EXPECT_DOUBLE_EQ(page.time(), 0.63) << "a paused page keeps its time";
    EXPECT_FALSE(page.advancing());
}

TEST_F(VideoPageTest, UnknownVideoSendsNoLoadOver) {
    // The fixture resolves this id to an empty path. The load fails with an error text, and
    // starting afterwards stays silent too.
    page.run("loadVideo('other',0,5)");
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(page.error().empty());
    page.run("StartPlayVideo(0)");
    page.step(0.1);
    EXPECT_TRUE(messages.empty());
}

}  // namespace
}  // namespace qv
