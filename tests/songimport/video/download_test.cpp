// The video record, the download into the data folder and the conversion of its
// sound, against a loopback server and clips made with ffmpeg.

#include <httplib.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

#include <gtest/gtest.h>

#include "platform/audio/audio_decoder.h"
#include "platform/base/temp_dir.h"
#include "platform/net/http_client.h"
#include "songimport/video/download_converter.h"
#include "songimport/video/download_loader.h"
#include "songimport/video/download_pipeline.h"
#include "songimport/video/download_video_class.h"

namespace qv::game {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are on disk, so sizes and offsets can be compared exactly.
std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A one-second clip: a 440 Hz tone with `channels` channels at `rate`, and a small
// moving picture. Its index sits at the front, so a cut copy still opens.
fs::path makeClip(const fs::path& folder, int channels, int rate) {
    const auto file = folder / ("clip" + std::to_string(channels) + ".mp4");
    const std::string command =
        "ffmpeg -v error -y -f lavfi -i sine=frequency=440:sample_rate=" + std::to_string(rate) +
        ":duration=1 -f lavfi -i testsrc=size=64x48:rate=10:duration=1 -ac " +
        std::to_string(channels) + " -c:v mpeg4 -c:a aac -movflags +faststart '" + file.string() +
        "'";
    // EXPECT rather than ASSERT, because a gtest ASSERT returns without a value and cannot stand
    // in a function that returns a path.
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return file;
}

// An id ends up in file paths and addresses, so separators, quotes, spaces, query characters and
// non-ASCII letters are all refused, as is the empty id.
TEST(VideoClassTest, IdsAndPaths) {
    struct Case {
        const char* id;
        bool valid;
    } cases[] = {{"abc-_123XYZ", true}, {"", false},           {"a b", false},     {"../x", false},
                 {"a'b", false},        {"a);alert(1", false}, {"a?v=b&c", false}, {"é", false}};
    for (const auto& c : cases) EXPECT_EQ(isValidVideoId(c.id), c.valid) << c.id;

    VideoClass video("", "", "http://www.youtube.com/watch?v=dQw4-_9", "");
    EXPECT_EQ(video.url(), "dQw4-_9");
    EXPECT_EQ(video.GetFullUrl(), "youtube.com/watch?v=dQw4-_9");
    // The video path carries no extension here; the loader tests below find the finished file with
    // ".mp4" added.
    EXPECT_EQ(video.GetVideoFilePath("/d"), fs::path("/d/youtube/dQw4-_9_video"));
    EXPECT_EQ(video.GetAudioFilePath("/d"), fs::path("/d/youtube/dQw4-_9_audio.ogg"));
}

TEST(VideoMediaAddressTest, TemplateTakesOnlyValidIds) {
    EXPECT_EQ(videoMediaAddress("http://h/v/{id}.mp4?again={id}", "a1"),
              "http://h/v/a1.mp4?again=a1");
    // A bad id gives no address at all instead of a cleaned one, and so does an empty template.
    EXPECT_EQ(videoMediaAddress("http://h/v/{id}", "a/../../b"), std::nullopt);
    EXPECT_EQ(videoMediaAddress("", "a1"), std::nullopt);
}

struct ConvertTest : ::testing::Test {
    qv::test::TempDir dir;
};

TEST_F(ConvertTest, StereoTrackBecomesWavAndTheVideoIsDeleted) {
    const auto video = makeClip(dir.path(), 2, 48000);
    // The "youtube" folder does not exist yet, so the conversion has to create it.
    const auto audio = dir / "youtube" / "id_audio.ogg";
    ConvertJob job(video, audio);
    std::optional<ConvertResult> result;
    while (!(result = job.poll())) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(result->ok) << result->error;
    EXPECT_FALSE(fs::exists(video));

    const auto bytes = readAll(audio);
    ASSERT_GT(bytes.size(), 46u);
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    // The data tag sits at 38: 12 bytes of RIFF header, 8 of format chunk header and 18 of format.
    // Its own 8 bytes end at 46, where the samples begin.
    EXPECT_EQ(bytes.substr(38, 4), "data");
    // Loads back as a WAV of the track's own format, about a second long.
    auto decoded = AudioDecoder::openFile(audio.string());
    // The file is named .ogg but holds a WAV, so the decoder has to go by the content.
    ASSERT_TRUE(decoded) << decoded.error();
    EXPECT_EQ((*decoded)->info().channels, 2);
    EXPECT_EQ((*decoded)->info().rate, 48000);
    // One second of 48000 Hz stereo at 16 bits is 48000 * 4 = 192000 bytes. The margin of a tenth
    // accepts 172800 to 211200, which leaves room for the padding AAC adds.
    EXPECT_NEAR(static_cast<double>(bytes.size() - 46) / (48000 * 4), 1.0, 0.1);
}

TEST_F(ConvertTest, MonoTrackGivesOneChannel) {
    const auto audio = dir / "m.ogg";
    ASSERT_TRUE(VideoConverter::Convert(makeClip(dir.path(), 1, 44100), audio).ok);
    const auto bytes = readAll(audio);
    ASSERT_GE(bytes.size(), 46u);
    // Byte 22 is the low byte of the channel count. The block align at 32 is 1 channel * 2 bytes =
    // 2.
    EXPECT_EQ(bytes[22], 1);
    EXPECT_EQ(bytes[32], 2);  // block align
}

TEST_F(ConvertTest, MissingCutOrJunkInputFailsAndLeavesNoAudio) {
    const auto whole = makeClip(dir.path(), 2, 44100);
    const auto data = readAll(whole);
    const auto cut = dir / "cut.mp4";
    // Two thirds of the clip still hold the index at the front, so this input can be opened and
    // breaks off later, unlike the junk file.
    std::ofstream(cut, std::ios::binary) << data.substr(0, data.size() * 2 / 3);
    const auto junk = dir / "junk.mp4";
    std::ofstream(junk, std::ios::binary) << "not a video at all";

    for (const auto& input : {dir / "missing.mp4", cut, junk}) {
        SCOPED_TRACE(input.filename().string());
        const auto audio = dir / "out.ogg";
        // An audio file from an earlier import must not survive a failed conversion, or it could
        // pass for the new result. It is written anew for each input.
        std::ofstream(audio) << "an older import";
        const auto result = VideoConverter::Convert(input, audio);
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.error.empty());
        EXPECT_FALSE(fs::exists(audio));
        // A failed conversion leaves its input in place, whereas a successful one deletes it. The
        // missing file simply stays missing.
        EXPECT_EQ(fs::exists(input), input != dir / "missing.mp4");
    }
}

// Serves /videos/ID.mp4 whole and /cut/ID.mp4 announced whole but ended halfway.
struct LoaderTest : ::testing::Test {
    qv::test::TempDir dir;
    std::string clip;
    httplib::Server server;
    int port = 0;
    std::thread thread;
    HttpClient http;

    void SetUp() override {
        clip = readAll(makeClip(dir.path(), 2, 44100));
        server.Get(R"(/videos/([\w-]+)\.mp4)",
                   [this](const httplib::Request&, httplib::Response& res) {
                       res.set_content(clip, "video/mp4");
                   });
        server.Get(R"(/cut/([\w-]+)\.mp4)",
                   [this](const httplib::Request&, httplib::Response& res) {
                       res.set_content_provider(
                           clip.size(), "video/mp4",
                           [this](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                               // The provider announces the clip's full size but writes half of it
                               // at offset 0. The next call comes with a larger offset and returns
                               // false, which ends the answer short of the announced length.
                               if (offset > 0) return false;
                               sink.write(clip.data(), clip.size() / 2);
                               return true;
                           });
                   });
        server.set_keep_alive_max_count(1);  // so stopping does not wait out idle connections
        // The system picks a free port, so test runs side by side do not collide.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        // Waits about a second at most for the server to run, so that requests are answered and
        // stop() in TearDown meets a running server.
        for (int i = 0; i < 1000 && !server.is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void TearDown() override {
        // listen_after_bind() blocks its thread until the server is stopped, so joining first
        // would wait forever.
        server.stop();
        thread.join();
    }

    std::string address(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }

    // Loads `id` and polls until it completes; counts the completions.
    std::vector<LoadOutcome> load(YouTubeLoader& loader, const std::string& id) {
        std::vector<LoadOutcome> outcomes;
        VideoClass video("", "", id, "");
        loader.Load(video.GetVideoFilePath(dir.path()), video.GetFullUrl(), video);
        // Setting the handler after Load() works because completions arrive from poll(), even when
        // no source can be used. It refers to locals of this call, so the loader must not complete
        // anything more after load() returns.
        loader.OnVideoLoaded = [&](const VideoClass& v, const LoadOutcome& o) {
            EXPECT_EQ(v.url(), id);
            outcomes.push_back(o);
        };
        // Gives up after about five seconds, so a load that hangs shows as an empty list and not
        // as a stuck test.
        for (int i = 0; i < 500 && loader.loading(); ++i) {
            http.waitAndPoll(std::chrono::milliseconds(10));
            loader.poll();
        }
        // One more round after the load has ended would deliver a second completion, which the
        // callers' checks for exactly one outcome would catch.
        http.waitAndPoll(std::chrono::milliseconds(10));
        loader.poll();
        return outcomes;
    }
};

TEST_F(LoaderTest, TemplateDownloadLandsWholeAndOnce) {
    YouTubeLoader loader(http, address("/videos/{id}.mp4"));
    const auto outcomes = load(loader, "clip_1");
    ASSERT_EQ(outcomes.size(), 1u);
    ASSERT_TRUE(outcomes[0].ok) << outcomes[0].error;
    EXPECT_EQ(outcomes[0].file, dir / "youtube" / "clip_1_video.mp4");
    EXPECT_EQ(readAll(outcomes[0].file), clip);
    // The bytes are collected under a ".part" name, and the final name stands for a whole file.
    EXPECT_FALSE(fs::exists(dir / "youtube" / "clip_1_video.mp4.part"));
}

TEST_F(LoaderTest, FailedOrCutDownloadLeavesNoVideoFile) {
    struct Case {
        std::string templ, id;
        std::int64_t maxBytes = answer_limit::kVideoFile;
    } cases[] = {{address("/cut/{id}.mp4"), "cut"},
                 {address("/nothing/{id}.mp4"), "missing"},
                 {address("/videos/{id}.mp4"), "../evil"},
                 {address("/videos/{id}.mp4"), "too_long", 1000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // The program path leads nowhere, so a yt-dlp installed on the machine cannot rescue a
        // failed template download.
        YouTubeLoader loader(http, c.templ, "/nonexistent/yt-dlp");
        loader.maxVideoBytes = c.maxBytes;
        const auto outcomes = load(loader, c.id);
        ASSERT_EQ(outcomes.size(), 1u);
        EXPECT_FALSE(outcomes[0].ok);
        EXPECT_FALSE(outcomes[0].error.empty());
        // Searches the whole temporary folder, because "../evil" would land beside "youtube" and
        // not in it. The substring also matches a leftover "_video.mp4.part".
        for (const auto& entry : fs::recursive_directory_iterator(dir.path())) {
            EXPECT_EQ(entry.path().string().find("_video.mp4"), std::string::npos) << entry.path();
        }
    }
}

TEST_F(LoaderTest, NewLoadDropsThePreviousOne) {
    YouTubeLoader loader(http, address("/videos/{id}.mp4"));
    int firstCompletions = 0;
    VideoClass first("", "", "first", "");
    loader.Load(first.GetVideoFilePath(dir.path()), first.GetFullUrl(), first);
    loader.OnVideoLoaded = [&](const VideoClass&, const LoadOutcome&) { ++firstCompletions; };
    // load() puts its own handler in place of the counting one and checks the url there, so a late
    // completion of "first" would fail on its id or on the number of outcomes.
    const auto outcomes = load(loader, "second");
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_TRUE(outcomes[0].ok);
    EXPECT_EQ(firstCompletions, 0);
}

TEST_F(LoaderTest, WithoutTemplateTheProgramGetsAnArgumentList) {
    // A stand-in for the downloader: records its arguments, one a line, and writes
    // the file named after "-o".
    const auto program = dir / "fake-dl";
    const auto argsFile = dir / "args.txt";
    // The script appends each argument on its own line, then shifts until "-o" is in front and
    // writes to the argument after it.
    std::ofstream(program)
        << "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\" >> '" << argsFile.string()
        << "'; done\nwhile [ \"$1\" != -o ]; do shift; done\necho video > \"$2\"\n";
    // The script needs the execute permission to be started as a program.
    fs::permissions(program, fs::perms::owner_all);
    YouTubeLoader loader(http, "", program.string());
    const auto outcomes = load(loader, "abc_1");
    ASSERT_EQ(outcomes.size(), 1u);
    ASSERT_TRUE(outcomes[0].ok) << outcomes[0].error;
    EXPECT_EQ(readAll(outcomes[0].file), "video\n");
    std::string expected;
    // The program is told to write to the ".part" name, yet the outcome names a finished file, so
    // the loader does the renaming. Matching line by line shows that no argument was split or
    // joined.
    for (const auto& arg :
         ytDlpArguments("youtube.com/watch?v=abc_1", dir / "youtube" / "abc_1_video.mp4.part")) {
        expected += arg + "\n";
    }
    EXPECT_EQ(readAll(argsFile), expected);
}

TEST_F(LoaderTest, NoSourceAtAllFailsAtTheNextPoll) {
    // With neither a template nor a program that can be started, the load still completes, once
    // and as a failure.
    YouTubeLoader loader(http, "", "/nonexistent/yt-dlp");
    const auto outcomes = load(loader, "abc");
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_FALSE(outcomes[0].ok);
}

TEST_F(LoaderTest, PipelineEndsInTheAudioFileOrAtOnceInFailure) {
    // A stand-in for the downloader program: copies the clip to the file after "-o".
    const auto source = dir / "served.mp4";
    std::ofstream(source, std::ios::binary) << clip;
    const auto program = dir / "copy-dl";
    std::ofstream(program) << "#!/bin/sh\nwhile [ \"$1\" != -o ]; do shift; done\ncp '"
                           << source.string() << "' \"$2\"\n";
    fs::permissions(program, fs::perms::owner_all);
    // A video the template serves is streamed again in its level; one the program
    // fetched is kept, since nothing else serves it.
    struct Case {
        std::string templ, program;
        bool ok, videoKept;
    } cases[] = {{address("/videos/{id}.mp4"), "/nonexistent/yt-dlp", true, false},
                 {address("/cut/{id}.mp4"), "/nonexistent/yt-dlp", false, false},
                 {"", program.string(), true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.templ + " " + c.program);
        VideoDownloadPipeline pipeline(http, c.templ, dir.path(), c.program);
        std::vector<std::pair<bool, std::string>> reports;
        pipeline.fetch("road_1",
                       [&](bool ok, const std::string& path) { reports.emplace_back(ok, path); });
        // Polling drives both stages, download and conversion, and stops at the first report.
        for (int i = 0; i < 500 && reports.empty(); ++i) {
            http.waitAndPoll(std::chrono::milliseconds(10));
            pipeline.poll();
        }
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].first, c.ok);
        const auto audio = dir / "youtube" / "road_1_audio.ogg";
        // The audio file exists exactly when the report says ok, so the cut download leaves none
        // behind.
        EXPECT_EQ(fs::exists(audio), c.ok);
        if (c.ok) {
            EXPECT_EQ(reports[0].second, audio.string());
        }
        const auto video = VideoClass("", "", "road_1", "").GetVideoFile(dir.path());
        EXPECT_EQ(video, dir / "youtube" / "road_1_video.mp4");
        EXPECT_EQ(fs::exists(video), c.videoKept);
        if (c.videoKept) {
            EXPECT_EQ(readAll(video), clip);
        }
        // All cases use the id road_1, so files left here would satisfy the next case's checks.
        // Removing a file that does not exist is no error.
        fs::remove(audio);
        fs::remove(video);
    }
}

}  // namespace
}  // namespace qv::game
