// The video search's requests and answers, against the development server's
// video routes where a real answer matters.

#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "dev_server.h"
#include "platform/net/http_client.h"
#include "platform/net/http_url.h"
#include "platform/render/image_io.h"
#include "songimport/video/video_search_api.h"
#include "video_routes.h"

namespace qv::game {
namespace {

// The figures are summed and the total must be above zero and under 300 s: PT0H4M10S is 250 s and
// passes, PT299.5S passes, while PT5M and PT300S are both exactly 300 s and fail. Units that are
// missing, repeated or out of order refuse the whole text, as does a fraction on the minutes. The
// huge minutes figure must not wrap round into a short time.
TEST(VideoDuration, AcceptsOnlyUnderFiveMinutesWhateverFiguresItSpells) {
    struct Case {
        const char* duration;
        bool accepted;
    };
    for (const Case& c :
         {// The limit, spelt with and without each figure.
          Case{"PT4M59S", true}, Case{"PT5M", false}, Case{"PT4M", true}, Case{"PT0M30S", true},
          Case{"PT45S", true}, Case{"PT299.5S", true}, Case{"PT300S", false},
          Case{"PT0H4M10S", true}, Case{"PT1H", false}, Case{"PT1H2M3S", false}, Case{"P1D", false},
          Case{"P0DT45S", true}, Case{"P1W", false}, Case{"PT12M", false},
          Case{"PT99999999999M", false},
          // Nothing to chart: a live stream reports a zero length.
          Case{"P0D", false}, Case{"PT0S", false},
          // Not a duration.
          Case{"", false}, Case{"P", false}, Case{"PT", false}, Case{"45S", false},
          Case{"PT45", false}, Case{"PTS", false}, Case{"PT-5S", false}, Case{"PT45S4M", false},
          Case{"PT4M4M", false}, Case{"PT4.5M", false}, Case{"P4M", false}, Case{"PTnanS", false}})
        EXPECT_EQ(IsDurationAccepted(c.duration), c.accepted) << c.duration;
}

// Of seven items two survive. A bad item is dropped by itself and does not spoil the answer: here
// a channel, two ids with characters beyond letters, digits, "-" and "_", a thumbnail that is not
// http or https, and an id that is a number.
TEST(VideoSearchAnswer, KeepsOnlySafeVideosInAnswerOrder) {
    const char* body = R"({"items": [
      {"id": {"kind": "youtube#video", "videoId": "a_1"},
       "snippet": {"title": "AC/DC Live", "thumbnails": {"medium": {"url": "https://h/a.jpg"}}}},
      {"id": {"kind": "youtube#channel", "channelId": "c"},
       "snippet": {"title": "chan", "thumbnails": {"medium": {"url": "https://h/c.jpg"}}}},
      {"id": {"kind": "youtube#video", "videoId": "x');alert(1);//"},
       "snippet": {"title": "script", "thumbnails": {"medium": {"url": "https://h/x.jpg"}}}},
      {"id": {"kind": "youtube#video", "videoId": "../../etc"},
       "snippet": {"title": "path", "thumbnails": {"medium": {"url": "https://h/p.jpg"}}}},
      {"id": {"kind": "youtube#video", "videoId": "f1"},
       "snippet": {"title": "file", "thumbnails": {"medium": {"url": "file:///etc/passwd"}}}},
      {"id": {"kind": "youtube#video", "videoId": 7}, "snippet": 3},
      {"id": {"kind": "youtube#video", "videoId": "b-2"},
       "snippet": {"title": "Two", "thumbnails": {"medium": {"url": "http://h/b.png"}}}}]})";
    const auto infos = ParseSearchAnswer(body);
    // Stops the test here, since the lines below dereference the result.
    ASSERT_TRUE(infos);
    ASSERT_EQ(infos->size(), 2u);
    EXPECT_EQ((*infos)[0].video, "a_1");
    EXPECT_EQ((*infos)[0].title, "AC/DC Live");
    EXPECT_EQ((*infos)[0].iconUrl, "https://h/a.jpg");
    EXPECT_EQ((*infos)[1].video, "b-2");
}

TEST(VideoSearchAnswer, MalformedAnswersGiveNothing) {
    for (const char* body : {"", "{", "[]", R"({"items": 3})", R"({"kind": "x"})", "null"})
        EXPECT_FALSE(ParseSearchAnswer(body)) << body;
    // A search that found nothing is a present but empty list, so a caller can tell it from an
    // answer that could not be read.
    const auto empty = ParseSearchAnswer(R"({"items": []})");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
}

TEST(VideoDetailsAnswer, NeedsOneItemWithADuration) {
    // The duration comes back as the text it was; judging it is left to IsDurationAccepted.
    EXPECT_EQ(ParseDurationAnswer(R"({"items": [{"contentDetails": {"duration": "PT3M"}}]})"),
              "PT3M");
    for (const char* body : {R"({"items": []})", R"({"items": [{}]})", "{oops",
                             R"({"items": [{"contentDetails": {"duration": 5}}]})"})
        EXPECT_FALSE(ParseDurationAnswer(body)) << body;
}

TEST(VideoSearchUrl, TheTextIsOneEscapedQueryValueAndTheKeyStaysOutOfLogs) {
    // The slash that ends the base address must not be doubled in the path. Escaping keeps "&" and
    // "=" inside the q value, where a bare "&" would start another parameter, and "ü" goes out as
    // its two UTF-8 bytes, %C3%BC.
    const std::string url = VideoSearchUrl("http://h:1/", "a b&c=ü", 40, "s3cret");
    EXPECT_EQ(url,
              "http://h:1/youtube/v3/search?part=snippet&maxResults=40&q=a%20b%26c%3D%C3%BC"
              "&key=s3cret");
    EXPECT_EQ(redactUrl(url).find("s3cret"), std::string::npos);
    EXPECT_EQ(VideoDetailsUrl("http://h", "a_1", "k"),
              "http://h/youtube/v3/videos?part=contentDetails&id=a_1&key=k");
}

struct VideoServerTest : ::testing::Test {
    // The process id keeps test processes that run side by side out of each other's folders.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("qv-video-serve-" + std::to_string(::getpid()));
    serve::DevServer server;

    void SetUp() override {
        std::filesystem::create_directories(folder / "video");
        // The temporary stream closes at the end of this statement, so the list is complete on
        // disk before the routes are added.
        std::ofstream(folder / "video" / "videos.json") << R"([
          {"id": "n1", "title": "Night Drive", "duration": "PT4M59S"},
          {"id": "c1", "title": "Night Channel", "kind": "channel"},
          {"id": "n2", "title": "Long Night", "duration": "PT5M"},
          {"id": "d1", "title": "Day", "duration": "PT1M"}])";
        serve::addVideoRoutes(server, folder, "k1");
        ASSERT_TRUE(server.start(0));
    }
    void TearDown() override {
        // Stops first, so no request is served from the folder while it is being removed. This
        // also runs when the start in SetUp failed.
        server.stop();
        std::filesystem::remove_all(folder);
    }
    HttpResponse get(const std::string& url) { return fetchBlocking(HttpRequest::get(url)); }
};

TEST_F(VideoServerTest, SearchDetailsAndThumbnailsMakeARoundTrip) {
    // The match ignores case and looks inside the title: "night" finds both "Night Drive" and
    // "Long Night".
    const auto answer = get(VideoSearchUrl(server.url(""), "night", 40, "k1"));
    ASSERT_TRUE(answer.ok()) << answer.message;
    const auto infos = ParseSearchAnswer(answer.body);
    ASSERT_TRUE(infos);
    ASSERT_EQ(infos->size(), 2u);  // the channel is not a video
    // n2 is listed although its PT5M is too long, because search answers carry no duration; that
    // takes the details request.
    EXPECT_EQ((*infos)[1].video, "n2");

    const auto details = get(VideoDetailsUrl(server.url(""), "n1", "k1"));
    EXPECT_EQ(ParseDurationAnswer(details.body), "PT4M59S");
    EXPECT_FALSE(ParseDurationAnswer(get(VideoDetailsUrl(server.url(""), "zz", "k1")).body));

    // Uses the address just as the parsed answer gave it, so the server's own thumbnail links must
    // pass the parser's check.
    const auto thumb = get((*infos)[0].iconUrl);
    ASSERT_TRUE(thumb.ok());
    EXPECT_EQ(thumb.body.substr(0, 3), "GIF");
}

TEST_F(VideoServerTest, HugeThumbnailIsRefusedFromItsHeaderAndOthersDecode) {
    // 16000 x 16000 pixels in a quarter of a megabyte: 1 GB once decoded.
    const auto huge = get(server.url("/video/thumbs/huge_1"));
    ASSERT_TRUE(huge.ok()) << huge.message;
    // The transfer is small, so a limit on bytes received would not catch this picture; the pixel
    // count has to.
    EXPECT_LT(huge.body.size(), 300'000u);
    const auto bytes = [](const std::string& body) {
        return std::vector<std::uint8_t>(body.begin(), body.end());
    };
    // The limit is 2048 * 2048 = 4,194,304 pixels against the picture's 256,000,000. Both the
    // direct and the async decoder must apply it.
    EXPECT_FALSE(decodeImage(bytes(huge.body), 2048 * 2048));
    EXPECT_FALSE(decodeImageAsync(bytes(huge.body), 2048 * 2048).get());
    const auto small = get(server.url("/video/thumbs/n1"));
    ASSERT_TRUE(small.ok());
    const auto picture = decodeImageAsync(bytes(small.body), 2048 * 2048).get();
    ASSERT_TRUE(picture);
    EXPECT_GT(picture->width, 0);
}

TEST_F(VideoServerTest, AnotherKeyIsRefusedAndMalformedAnswersCanBeAskedFor) {
    const auto refused = get(VideoSearchUrl(server.url(""), "night", 40, "other"));
    EXPECT_EQ(refused.status, 403);
    // The key travels in the request's address, so an error text that quoted the address would
    // reveal it.
    EXPECT_EQ(refused.message.find("other"), std::string::npos);
    // The route answers this search text with a successful status and a body that does not parse,
    // so ok() alone does not prove an answer usable.
    const auto broken = get(VideoSearchUrl(server.url(""), "!malformed", 40, "k1"));
    ASSERT_TRUE(broken.ok());
    EXPECT_FALSE(ParseSearchAnswer(broken.body));
    // %2F is an escaped slash: unescaped, the name would lead from the thumbs folder up to
    // videos.json, which does exist in this fixture.
    EXPECT_EQ(get(server.url("/video/thumbs/..%2Fvideos.json")).status, 404);
}

// Videos come whole, after a short stop for a "stall" id, and broken off for a
// "cut" id: the answer promised more bytes than came.
TEST_F(VideoServerTest, VideosComeWholeStalledOrCut) {
    // The server is already running here, so the media routes have to look in the folder at
    // request time.
    std::filesystem::create_directories(folder / "video" / "media");
    const std::string bytes(300 * 1024, 'v');
    for (const char* id : {"v1", "stall_1", "cut_1"})
        std::ofstream(folder / "video" / "media" / (std::string(id) + ".mp4"), std::ios::binary)
            << bytes;
    for (const char* id : {"v1", "stall_1"}) {
        const auto whole = get(server.url("/video/media/" + std::string(id) + ".mp4"));
        ASSERT_TRUE(whole.ok()) << id << ": " << whole.message;
        EXPECT_EQ(whole.body, bytes) << id;
    }
    const auto cut = get(server.url("/video/media/cut_1.mp4"));
    EXPECT_LT(cut.bytesReceived, bytes.size());
    // Leaves open whether a broken transfer counts as ok(); what may not happen is a success with
    // the full body.
    EXPECT_FALSE(cut.ok() && cut.body == bytes);
    // With ".mp4" taken off, this name would point at the real videos.json one folder up.
    EXPECT_EQ(get(server.url("/video/media/..%2Fvideos.json.mp4")).status, 404);
}

}  // namespace
}  // namespace qv::game
