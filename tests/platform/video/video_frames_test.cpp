/*
 * Makes a small clip with the ffmpeg command and checks that VideoFrames shows the picture
 * belonging to a clock time, seeks backwards, reports its end and refuses a file that is no video.
 * Pictures are decoded by a worker, so a call to show may find nothing ready; the tests poll with
 * short sleeps and a limit on tries.
 */
#include "platform/video/video_frames.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "platform/base/temp_dir.h"
#include "platform/render/texture.h"

namespace qv {
namespace {

// Two seconds at 10 pictures a second: the first second black, the second white.
std::string makeClip(const std::filesystem::path& folder) {
    const auto file = (folder / "clip.mp4").string();
    const std::string command =
        "ffmpeg -v error -y -f lavfi -i color=c=black:size=80x60:rate=10:duration=1 -f lavfi -i "
        "color=c=white:size=80x60:rate=10:duration=1 -filter_complex '[0][1]concat=n=2:v=1' "
        "-c:v mpeg4 -q:v 2 '" +
        file + "'";
    EXPECT_EQ(std::system(command.c_str()), 0);
    return file;
}

// Shows pictures up to `clock`, waiting for the worker to catch up.
double showUntil(VideoFrames& frames, double clock, Texture& texture) {
    double last = -1;
    for (int i = 0; i < 200; ++i) {
        const double t = frames.show(clock, texture);
        // A negative time means no picture was shown by this call, so the last good time is kept.
        if (t >= 0) last = t;
        // Pictures are 0.1 s apart: for a clock of 0.5, one at 0.4 or later is recent enough. The
        // 1e-6 absorbs rounding.
        if (last >= clock - 0.1 - 1e-6) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return last;
}

TEST(VideoFramesTest, PicturesFollowTheClockAndSeek) {
    qv::test::TempDir dir;
    auto frames = VideoFrames::open(makeClip(dir.path()), 40);
    ASSERT_TRUE(frames) << frames.error();
    auto& video = **frames;
    // The 40 given to open limits the width, and the height follows: 80x60 becomes 40x30.
    EXPECT_EQ(video.width(), 40);
    EXPECT_EQ(video.height(), 30);
    EXPECT_NEAR(video.duration(), 2.0, 0.15);

    Texture texture(1, 1);
    const auto version = texture.version();
    EXPECT_NEAR(showUntil(video, 0.5, texture), 0.5, 0.11);
    EXPECT_GT(texture.version(), version);
    ASSERT_EQ(texture.width(), 40);
    // The codec is lossy, so black and white are tested with a margin.
    EXPECT_LT(texture.pixels()[0], 40);  // black

    EXPECT_NEAR(showUntil(video, 1.5, texture), 1.5, 0.11);
    EXPECT_GT(texture.pixels()[0], 215);  // white

    video.seek(0.2);
    EXPECT_NEAR(showUntil(video, 0.3, texture), 0.3, 0.11);
    EXPECT_LT(texture.pixels()[0], 40);

    // No picture comes near 5.0 in a two-second clip, so this uses up all its tries while the rest
    // is shown.
    showUntil(video, 5.0, texture);
    for (int i = 0; i < 200 && !video.ended(); ++i) {
        video.show(5.0, texture);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(video.ended());
}

TEST(VideoFramesTest, NonVideoIsRefusedByName) {
    qv::test::TempDir dir;
    const auto junk = dir / "junk.mp4";
    std::ofstream(junk) << "no pictures here";
    auto frames = VideoFrames::open(junk.string());
    ASSERT_FALSE(frames);
    EXPECT_NE(frames.error().find("junk.mp4"), std::string::npos);
}

}  // namespace
}  // namespace qv
