/*
 * Drives VideoLevelPage with no web view and no level behind it: the page talks to a Host whose
 * callbacks write to a Recorder, and the tests feed it page messages and time steps, then read the
 * Recorder. A run goes from open() through "loadOver", a first "play" that just readies the video,
 * the pre-level window and ClickPlayed() to a second "play" that starts the level. The Recorder
 * also answers the page's questions, so setting playing, pauseOpen or preLevel in a test steers
 * what the page does next.
 */
#include "songimport/video/video_level_page.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace qv::game {
namespace {

// A level and a page that record what the video level asks of them.
struct Recorder {
    std::vector<std::string> scripts, events;
    bool webShown = false, loadingShown = false, loadingFailed = false;
    bool playing = false, started = false, pauseOpen = false, preLevel = false;
    int pauses = 0, resumes = 0, preLevelShown = 0;
    std::vector<float> starts;

    // The callbacks are matched to Host by position, and several share a signature, so two swapped
    // entries would still compile. Each recording one captures this, so the Recorder has to stay
    // at its address while the page uses it.
    VideoLevelPage::Host host() {
        return {
            [this](const std::string& s) { scripts.push_back(s); },
            [this](bool shown) { webShown = shown; },
            [this](bool shown, bool failed) {
                loadingShown = shown;
                loadingFailed = failed;
            },
            [this] { return playing; },
            [this] { return started; },
            [] { return false; },
            [this] { return pauseOpen; },
            [this] { return preLevel; },
            [this] {
                ++pauses;
                playing = false;
            },
            [this] {
                ++resumes;
                playing = true;
            },
            [this](float first) {
                starts.push_back(first);
                started = playing = true;
            },
            [this] {
                ++preLevelShown;
                preLevel = true;
            },
            [this](const std::string& e, const std::string& sid) {
                events.push_back(e + " " + sid);
            },
        };
    }
};

TEST(VideoLinkTest, IdOffsetAndQuality) {
    EXPECT_EQ(videoIdOfLink("watch?v=abc123@35"), "abc123");
    EXPECT_EQ(startTimeOfLink("watch?v=abc123@35"), 35.0f);
    EXPECT_EQ(videoIdOfLink("watch?v=abc&t=9@2"), "abc");
    EXPECT_EQ(startTimeOfLink("watch?v=abc"), 0.0f);
    EXPECT_EQ(videoIdOfLink("watch?v=a');evil('"), "");
    EXPECT_EQ(videoQualityName(4), "hd720");
    EXPECT_EQ(videoQualityName(6), "highres");
}

struct VideoLevelPageTest : ::testing::Test {
    // Must stay above page: members are built in declaration order, and page's initializer calls
    // rec.host().
    Recorder rec;
    VideoLevelPage page{rec.host(), "-7", "watch?v=abc123@35"};

    void SetUp() override { page.open(); }
    // Load, first "play" and its ready step, then Play in the pre-level window.
    void toRunning() {
        page.OnPageMessageReceived("loadOver");
        page.OnPageMessageReceived("play");
        // The ready step falls between 1.9 s and 2.1 s after the first "play", so one step of 2.1
        // s passes it.
        page.step(2.1f);
        // Stands for the window closing; the host callback sets preLevel but none clears it.
        rec.preLevel = false;
        page.ClickPlayed();
        page.OnPageMessageReceived("play");
    }
};

TEST_F(VideoLevelPageTest, LoadStartsAtTheOffsetAndTheClockFollowsThePage) {
    page.OnPageMessageReceived("loadOver");
    EXPECT_EQ(rec.scripts.back(), "StartPlayVideo(35)");
    EXPECT_EQ(page.myTime(), 0.0f);
    // The page reports the video's own time, and the level clock takes the offset off: 40.5 - 35 =
    // 5.5.
    page.OnPageMessageReceived("CurTime?40.5");
    EXPECT_FLOAT_EQ(page.myTime(), 5.5f);
    // Unreadable text counts as 0, and the result is not clamped: 0 - 35 = -35.
    page.OnPageMessageReceived("CurTime?junk");
    EXPECT_FLOAT_EQ(page.myTime(), -35.0f);
}

TEST_F(VideoLevelPageTest, FirstPlayOnlyReadiesAndStopsTheTimeOut) {
    page.OnPageMessageReceived("loadOver");
    page.OnPageMessageReceived("play");
    EXPECT_EQ(rec.scripts.back(), "PauseVideo()");
    page.step(1.9f);
    EXPECT_EQ(rec.preLevelShown, 0);
    page.step(0.2f);
    EXPECT_EQ(rec.preLevelShown, 1);
    EXPECT_TRUE(rec.starts.empty());
    EXPECT_FALSE(rec.loadingShown);
    // The player lingers in the pre-level window: no failure follows.
    page.step(60.0f);
    EXPECT_FALSE(rec.loadingFailed);
    EXPECT_TRUE(rec.events.empty());
}

TEST_F(VideoLevelPageTest, PlayStartsTheLevelOnceAndBufferingPausesIt) {
    toRunning();
    ASSERT_EQ(rec.starts.size(), 1u);
    EXPECT_EQ(rec.scripts.back(), "StartPlayVideo(35)");
    page.step(0.5f);
    EXPECT_FLOAT_EQ(page.myTime(), 0.5f);

    page.OnPageMessageReceived("pause");
    EXPECT_EQ(rec.pauses, 1);
    EXPECT_TRUE(rec.loadingShown);
    page.OnPageMessageReceived("play");
    EXPECT_EQ(rec.starts.size(), 1u);
    EXPECT_EQ(rec.resumes, 1);
    EXPECT_FALSE(rec.loadingShown);
}

TEST_F(VideoLevelPageTest, PauseUnderThePauseWindowShowsNoLoadingView) {
    toRunning();
    rec.pauseOpen = true;
    page.OnPageMessageReceived("pause");
    EXPECT_EQ(rec.pauses, 1);
    EXPECT_FALSE(rec.loadingShown);
}

TEST_F(VideoLevelPageTest, FailuresRaiseTheirLevelAndCloseReportsPlayFailures) {
    std::vector<std::string> expected = {"show_Youtbe_neterror -7-1", "show_Youtbe_neterror -7-2",
                                         "show_Youtbe_neterror -7-3"};
    for (int i = 1; i <= 12; ++i) {
        // Rounds 11 and 12 time out with the level under way, which gives the 2 in the event sent
        // by close().
        if (i == 11) rec.playing = true;
        page.step(VideoLevelPage::kTimeOut + 0.1f);
        EXPECT_TRUE(rec.loadingFailed);
        page.Retry();
        EXPECT_EQ(rec.scripts.back(), "loadVideo('abc123',35,5)");
    }
    // Twelve failed waits leave three events, so an event marks a level reached, not a single
    // failure.
    EXPECT_EQ(rec.events, expected);
    page.close();
    expected.push_back("show_youtube_neterror_gamebegin 2");
    EXPECT_EQ(rec.events, expected);
}

}  // namespace
}  // namespace qv::game
