/*
 * Tests the cross-promotion banners along their whole path: the list is parsed, an entry is picked
 * by weight, its GIF is downloaded and decoded, and a view plays the frames and opens the link on
 * a click. The parser, picker and decoder are tested on their own first. The later tests run a
 * game, most of them with a local server behind promo_url, and count the reported events to tell a
 * new download from frames reused from memory. The banner list goes through the preferences, so it
 * has to be stored and loaded before the banner component starts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include <fmt/format.h>

#include "dev_server.h"
#include "flow/global_func.h"
#include "gif_writer.h"
#include "platform/canvas/raw_image.h"
#include "platform/render/texture.h"
#include "platform/sdk/device_links.h"
#include "platform/sdk/gif_decoder.h"
#include "promo_routes.h"
#include "services/ad_banner_item.h"
#include "services/promo/ad_banner.h"
#include "services/promo/ad_banner_data.h"
#include "services/promo/gif_image.h"
#include "services/remote_data.h"
#include "services_fixture.h"

namespace qv::game::test {
namespace {

// Three frames of 4 x 2 pixels, colours 1, 2, 3, looping twice.
serve::GifPicture tinyPicture() {
    serve::GifPicture p;
    p.width = 4;
    p.height = 2;
    p.palette[1] = 0xff0000;
    p.palette[2] = 0x00ff00;
    p.palette[3] = 0x0000ff;
    // Eight palette indices fill one 4 x 2 frame. With one colour to a frame, any pixel tells
    // which frame it belongs to.
    for (std::uint8_t c : {1, 2, 3}) p.frames.push_back(std::vector<std::uint8_t>(8, c));
    // In hundredths of a second, the unit of the GIF format; the decoder reports milliseconds, so
    // 5 comes back as 50.
    p.delayCs = 5;
    p.loop = 2;
    return p;
}

TEST(GifDecoderTest, DecodesEveryFrameAndRefusesWhatIsNotAWholeGif) {
    const auto bytes = serve::encodeGif(tinyPicture());
    const sdk::GifFrames gif = sdk::decodeGif(bytes);
    ASSERT_EQ(gif.frames.size(), 3u);
    EXPECT_EQ(gif.width, 4);
    EXPECT_EQ(gif.height, 2);
    EXPECT_EQ(gif.loop, 2);
    EXPECT_EQ(gif.delaysMs, (std::vector<int>{50, 50, 50}));
    // Bytes 0, 1 and 2 of a frame are the red, green and blue of its first pixel, so the second
    // frame (0x00ff00) has its 0xff at index 1.
    EXPECT_EQ(gif.frames[1][1], 0xff);  // green
    EXPECT_EQ(gif.frames[2][2], 0xff);  // blue

    const std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + bytes.size() / 2);
    const std::string png = "\x89PNG\r\n\x1a\n0000000000000";
    // Bytes 6 to 9 of a GIF hold its width and height. At four bytes a pixel a single frame of
    // this size would take about 17 GB, so the size claimed by the header must be refused.
    std::vector<std::uint8_t> huge = bytes;
    huge[6] = huge[7] = huge[8] = huge[9] = 0xff;  // a 65535 x 65535 screen
    for (const auto& bad : {cut, std::vector<std::uint8_t>(png.begin(), png.end()),
                            std::vector<std::uint8_t>(), huge})
        EXPECT_TRUE(sdk::decodeGif(bad).frames.empty());
    // The server's own banners decode too.
    EXPECT_EQ(sdk::decodeGif(serve::promoBannerGif("skyline_a.gif")).frames.size(), 8u);
}

TEST(AdBannerDataTest, TheWeightedPickFollowsTheWeights) {
    // The bare 7 is skipped as an entry and the 5 as a source, without losing their neighbours; c
    // is kept although it has no ad_source.
    const auto list = ParseAdBannerList(
        R"([{"app_name": "a", "ad_ratio": 1, "ad_source": ["x.gif"]}, 7,
            {"app_name": "b", "ad_ratio": 3, "ad_source": ["y.gif", 5]},
            {"app_name": "c", "ad_ratio": 0}])");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 3u);
    EXPECT_EQ((*list)[1].ad_source, std::vector<std::string>{"y.gif"});
    // Total weight 4: [0, 1) picks a, [1, 4) picks b; c (weight 0) never.
    std::map<int, int> picks;
    // Samples the middle of 400 equal steps, so no sample falls on a boundary. Times the total
    // weight of 4, i = 99 gives 0.995 and picks a, while i = 100 gives 1.005 and picks b: 100
    // against 300.
    for (int i = 0; i < 400; ++i) ++picks[ChooseAdBanner(*list, (i + 0.5f) / 400)];
    EXPECT_EQ(picks[0], 100);
    EXPECT_EQ(picks[1], 300);
    EXPECT_EQ(picks[2], 0);
    // An empty list has no index to return, so callers must check for -1.
    EXPECT_EQ(ChooseAdBanner({}, 0.5f), -1);
    EXPECT_EQ(ChooseAdBanner({{"z", 0, "", {}}}, 0.5f), 0);  // past the end: the last
    // The top level must be an array; a lone entry is refused like broken JSON.
    EXPECT_FALSE(ParseAdBannerList(R"({"app_name": "a"})"));
    EXPECT_FALSE(ParseAdBannerList("[oops"));
}

class AdBannerTestSuite : public ServicesTest {
  protected:
    AdBannerTestSuite() {
        serve::addPromoRoutes(server, dataDir / "served");
        EXPECT_TRUE(server.start(0));
    }
    ~AdBannerTestSuite() override { server.stop(); }

    AdBanner& startBanner(const std::string& list) {
        // The order matters: the list is put into the preferences, RemoteData loads it from there,
        // and the banner then reads it by the end of its first frame.
        start(testDate(), {"promo_url=" + server.url("/promo/")});
        game->preferences->setString("Brox_game_banner", list);
        RemoteData::LoadFromPrefs();
        Object& o = game->world.create("AdBanner");
        auto& banner = o.addComponent<AdBanner>();
        frame();
        return banner;
    }
    // Polls HTTP until nothing is under way (at most 5 s).
    void settle(AdBanner& banner) {
        // An address stays in downloadList while its download is under way, so an empty list means
        // finished, whether it succeeded or failed.
        for (int i = 0; i < 500 && !banner.downloadList.empty(); ++i) {
            game->http.waitAndPoll(std::chrono::milliseconds(10));
            frame();
        }
    }
    serve::DevServer server;
};

TEST_F(AdBannerTestSuite, OneDownloadPerUrlThenTheDecodedFramesAreReused) {
    AdBanner& banner =
        startBanner(R"([{"app_name": "promo_app_skyline", "app_url": "https://example.org/a",
                         "ad_ratio": 1, "ad_source": ["skyline_a.gif"]}])");
    ASSERT_TRUE(banner.bannerData);
    EXPECT_FALSE(banner.IsAvailable());
    EXPECT_FALSE(banner.PopBanner());  // empty: none, and nothing starts
    EXPECT_TRUE(banner.downloadList.empty());
    banner.CacheBanner();
    banner.CacheBanner();  // the same URL while it downloads: no second request
    settle(banner);
    // Two calls to CacheBanner, one request: the second call found the address already in
    // downloadList.
    EXPECT_EQ(named("pelkad_request").size(), 1u);
    EXPECT_EQ(named("pelkad_loading_success").size(), 1u);
    ASSERT_TRUE(banner.IsAvailable());
    EXPECT_EQ(banner.bannerCache.size(), 1u);
    auto popped = banner.PopBanner();  // pops and prepares the next from memory
    ASSERT_TRUE(popped);
    EXPECT_EQ(popped->gifListTextur.size(), 8u);
    EXPECT_EQ(popped->width, 456);
    // Popping took the one cached banner and put another in its place. The list has a single
    // address whose frames are still held, so the request count below stays at 1.
    EXPECT_EQ(banner.bannerCache.size(), 1u);
    EXPECT_EQ(named("pelkad_request").size(), 1u);

    // The frames decoded off the frame thread play in a banner view.
    Object& view = game->world.create("Banner");
    view.addComponent<RawImage>();
    auto& gif = view.addComponent<GifImage>();
    auto& item = view.addComponent<AdBannerItem>();
    item.gifImage = Ref<GifImage>(&gif);
    item.InitBanner(*popped);
    std::set<int> seen;
    // 120 steps of 0.05 s make 6 s of play, enough for the view to move on from its first frame.
    for (int i = 0; i < 120; ++i) {
        frame(0.05);
        seen.insert(gif.frame());
        const auto& shown = view.getComponent<RawImage>()->texture;
        ASSERT_TRUE(shown);
        // Compares the pointers: the view must show the very textures of the popped banner, not
        // copies of them.
        EXPECT_NE(std::find(popped->gifListTextur.begin(), popped->gifListTextur.end(), shown),
                  popped->gifListTextur.end());
    }
    EXPECT_GT(seen.size(), 1u);
}

TEST_F(AdBannerTestSuite, AnEmptyRemoteListFallsBackToThePackagedOne) {
    // An empty preference stands for a remote list that has not been delivered.
    AdBanner& banner = startBanner("");
    ASSERT_TRUE(banner.bannerData);
    EXPECT_EQ(banner.bannerData->size(), 2u);
    EXPECT_EQ(AdBanner::Instance(), &banner);
}

TEST_F(AdBannerTestSuite, ABrokenGifGivesNoBannerAndIsFetchedAgainLater) {
    AdBanner& banner = startBanner(
        R"([{"app_name": "x", "app_url": "", "ad_ratio": 1, "ad_source": ["broken.gif"]}])");
    banner.CacheBanner();
    settle(banner);
    EXPECT_FALSE(banner.IsAvailable());
    // Checked first because operator[] on the next line would itself add a missing entry.
    ASSERT_TRUE(banner.downloadedList.contains("broken.gif"));
    // The entry exists but is empty: the download ended without usable frames. Such an entry must
    // not count as cached, so the next CacheBanner asks the server again and the request count
    // reaches 2.
    EXPECT_FALSE(banner.downloadedList["broken.gif"]);
    banner.CacheBanner();
    settle(banner);
    EXPECT_EQ(named("pelkad_request").size(), 2u);
}

// With no promotion storage set (the default) a relative image is simply not
// fetched; an image of another scheme is a fault of the banner data and warns.
TEST_F(AdBannerTestSuite, AnImageWithoutAStorageIsOffAndAnotherSchemeWarns) {
    for (const char* source : {"skyline_a.gif", "file:///etc/passwd"}) {
        start(testDate());
        game->preferences->setString(
            "Brox_game_banner",
            fmt::format(
                R"([{{"app_name": "x", "app_url": "", "ad_ratio": 1, "ad_source": ["{}"]}}])",
                source));
        RemoteData::LoadFromPrefs();
        auto& banner = game->world.create("AdBanner").addComponent<AdBanner>();
        frame();
        // Drops the lines of the start-up and of the previous round, so the counts below belong to
        // this CacheBanner call.
        lines.clear();
        banner.CacheBanner();
        // A colon marks a source that names its own scheme; one without it is relative and needs
        // promo_url.
        const bool relative = std::string_view(source).find(':') == std::string_view::npos;
        EXPECT_EQ(logged("[WARN]--cross-promotion image"), relative ? 0u : 1u) << source;
        EXPECT_EQ(logged("[INFO]--cross-promotion image"), relative ? 1u : 0u) << source;
        EXPECT_FALSE(banner.IsAvailable());
        EXPECT_TRUE(banner.downloadList.empty());
    }
}

TEST_F(AdBannerTestSuite, OnlyWebAddressesAreFetchedAndOpened) {
    start(testDate(), {"promo_url=" + server.url("/promo/")});
    struct Case {
        const char* source;
        std::string address;
    };
    const std::string base = server.url("/promo/");
    // Relative sources are joined to the base with one slash, whether or not they begin with one.
    // An https address passes unchanged, and another scheme or an empty source gives an empty
    // address.
    for (const Case& c : {Case{"a.gif", base + "a.gif"}, Case{"/a.gif", base + "a.gif"},
                          Case{"https://cdn.example/a.gif", "https://cdn.example/a.gif"},
                          Case{"file:///etc/passwd", ""}, Case{"javascript:alert(1)", ""},
                          Case{"ftp://host/a.gif", ""}, Case{"", ""}})
        EXPECT_EQ(AdBanner::SourceAddress(c.source), c.address) << c.source;
    start(testDate());  // no promo_url: relative sources stay home
    EXPECT_EQ(AdBanner::SourceAddress("a.gif"), "");

    std::vector<std::string> opened;
    // The callback holds a reference to the local vector, so it is taken out again at the end of
    // the test.
    GlobalFunc::platformLinks().openUrl = [&](const std::string& url) { opened.push_back(url); };
    Object& view = game->world.create("Banner");
    auto& item = view.addComponent<AdBannerItem>();
    item.showPlacement = "btn_main_pelkad";
    // The scheme is compared without regard to case, so the last link opens. The file link is
    // reported as a click but not opened, which makes three reports and two openings.
    for (const char* link : {"https://example.org/app", "file:///home", "", "HTTP://EXAMPLE.ORG"}) {
        AdBannerCache cache;
        cache.app_name = "promo_app_skyline";
        cache.app_url = link;
        item.InitBanner(cache);
        item.OnClickPlay();
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/app", "HTTP://EXAMPLE.ORG"}));
    EXPECT_EQ(named("btn_main_pelkad").size(), 3u);  // every non-empty link is reported
    GlobalFunc::platformLinks().openUrl = {};
}

TEST_F(AdBannerTestSuite, TheViewPlaysTheFramesAsOftenAsTheLoopSays) {
    start();
    const sdk::GifFrames gif = sdk::decodeGif(serve::encodeGif(tinyPicture()));
    std::vector<std::shared_ptr<Texture>> frames;
    for (const auto& f : gif.frames) {
        auto t = std::make_shared<Texture>(gif.width, gif.height);
        t->pixels() = f;
        frames.push_back(t);
    }
    Object& o = game->world.create("Gif");
    o.addComponent<RawImage>();
    auto& view = o.addComponent<GifImage>();
    // The loop value counts the repeats after the first pass, so 1 gives 2 x 3 frames of 50 ms,
    // 0.3 s in all.
    view.Play(frames, gif.delaysMs, 1, gif.width, gif.height);  // twice through in all
    std::vector<int> seen;
    // Steps of 25 ms are half a frame's delay, so no frame is skipped. The 60 steps last 1.5 s,
    // five times the playing time, and would show a third pass if the view did not stop.
    for (int i = 0; i < 60; ++i) {
        frame(0.025);
        if (seen.empty() || seen.back() != view.frame()) seen.push_back(view.frame());
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 0, 1, 2}));
    // When the loops are used up the view stays on its last frame instead of going blank.
    EXPECT_EQ(o.getComponent<RawImage>()->texture, frames[2]);
}

}  // namespace
}  // namespace qv::game::test
