/*
 * Runs the SongAnalyzer component inside a World that is stepped by hand, on clips made in code,
 * and checks its worker, its announcements, the providers it feeds and its cache on disk. A test
 * hands over a clip with NewSong, and world steps then move it from the queue to a worker or to a
 * restored record. Most tests wait with stepUntil for songLoaded before they read results, since
 * these arrive some frames later. The cache tests also write records to a temporary folder, damage
 * them, and expect a new analysis instead of a restore.
 */
#include "analysis/song_analyzer.h"

#include "analysis/analysis_cache.h"
#include "analysis/analysis_providers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/files.h"
#include "platform/scene/world.h"
#include "test_clips.h"

namespace qv::game {
namespace {

using testing::clipOf;

// Sits on the same object as the analyzer and logs each announcement. It reads totalFrames inside
// the callback, so an entry shows which clip's results were in place at that moment. The analyzer
// pointer must be set before the first announcement, which the fixture does in SetUp.
struct Receiver : Component, SongAnalysisReceiver {
    std::vector<int> ready;  // totalFrames of each announced clip
    SongAnalyzer* analyzer = nullptr;
    void OnReadyToPlay() override { ready.push_back(analyzer->totalFrames()); }
};

// The fixed seed makes every call with the same length return the same samples. The tests that
// interrupt an analysis use 240 s, over 21 million floats, and depend on that work still running
// two steps later.
ClipPtr noise(double seconds, std::string name = "noise") {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> d(-0.5f, 0.5f);
    std::vector<float> s(std::size_t(seconds * 44100) * 2);
    for (float& v : s) v = d(rng);
    return clipOf(std::move(s), 2, 44100, std::move(name));
}

// At 1470 samples a frame this is 60 * 44100 / 1470 = 1800 frames with a click every 15. The name
// matters as well: the cache tests expect the record in check.analysis.
ClipPtr checkClip() {
    return clipOf(testing::impulseSamples(44100, 2, 60.0, 1000, 22050), 2, 44100, "check");
}

// The order of the members matters: the references are initialised from the world and the object
// above them, and the world owns what they refer to.
struct SongAnalyzerTest : ::testing::Test {
    World world;
    Object& object = world.create("mmmm");
    SongAnalyzer& analyzer = object.addComponent<SongAnalyzer>();
    Receiver& receiver = object.addComponent<Receiver>();
    void SetUp() override { receiver.analyzer = &analyzer; }

    // Frames of 16 ms until the condition holds; false after 20 s.
    bool stepUntil(const std::function<bool()>& done) {
        // The step advances only the world's time, so the sleep is what gives the worker real time
        // to finish. The condition is tested once more at the end, so that a last step that
        // fulfils it still counts.
        for (int i = 0; i < 20000 && !done(); ++i) {
            world.step(0.016);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) world.step(0.016);
    }
};

TEST_F(SongAnalyzerTest, AnalysesOnAWorkerAndAnnouncesOnce) {
    analyzer.NewSong(checkClip());
    EXPECT_FALSE(analyzer.songLoaded());
    ASSERT_TRUE(stepUntil([&] { return analyzer.songLoaded(); }));
    EXPECT_EQ(receiver.ready, (std::vector<int>{1800}));
    EXPECT_TRUE(analyzer.analysisDone());
    EXPECT_FALSE(analyzer.analysing());
    EXPECT_EQ(analyzer.lastFrame(), 1799);

    // The same clip analysed directly on this thread is the reference: going through the worker
    // must not change the onset counts.
    ClipAnalysis direct;
    direct.AnalyzeClip(checkClip());
    for (const char* name : {"low", "mid", "high", "all"}) {
        auto band = analyzer.GetAnalysis(name);
        ASSERT_TRUE(band);
        EXPECT_EQ(band->onsets().Count(), direct.GetAnalysis(name)->onsets().Count()) << name;
    }
    // The clip holds 120 clicks, and the first and the last give no onset.
    EXPECT_EQ(analyzer.all().onsets().Count(), 118);
    EXPECT_GT(analyzer.beats().Count(), 0);
    // Further frames after loading would bring out a second announcement.
    steps(10);
    EXPECT_EQ(receiver.ready.size(), 1u);
}

TEST_F(SongAnalyzerTest, ANewSongReplacesTheOneBeingAnalysed) {
    analyzer.NewSong(noise(240, "long"));
    steps(2);  // queued, then loaded: the worker runs
    ASSERT_TRUE(analyzer.analysing());
    analyzer.NewSong(checkClip());
    analyzer.NewSong(checkClip());  // twice in one frame: analysed once
    ASSERT_TRUE(stepUntil([&] { return analyzer.songLoaded(); }));
    steps(5);
    // The replaced clip would have shown up as 240 * 30 = 7200 frames.
    EXPECT_EQ(receiver.ready, (std::vector<int>{1800})) << "only the last clip is announced";
    EXPECT_EQ(analyzer.clip()->name(), "check");
}

TEST_F(SongAnalyzerTest, CancelStopsAndJoinsTheWorker) {
    analyzer.NewSong(noise(240));
    steps(2);
    ASSERT_TRUE(analyzer.analysing());
    analyzer.Cancel();
    // No step lies between the call and this check, so the analysis has to be over when Cancel
    // returns.
    EXPECT_FALSE(analyzer.analysing());
    EXPECT_FALSE(analyzer.songLoaded());
    // A result that still got through after the cancel would be announced in these frames.
    steps(20);
    EXPECT_TRUE(receiver.ready.empty());
    // And the component still works afterwards.
    analyzer.NewSong(checkClip());
    ASSERT_TRUE(stepUntil([&] { return analyzer.songLoaded(); }));
    EXPECT_EQ(receiver.ready, (std::vector<int>{1800}));

    // Closing the window that carries it (its object leaves the hierarchy) too.
    analyzer.NewSong(noise(240));
    steps(2);
    ASSERT_TRUE(analyzer.analysing());
    // Deactivating the object has to end the analysis at once, just as Cancel does; no step
    // follows before the check.
    object.setActive(false);
    EXPECT_FALSE(analyzer.analysing());
}

TEST(SongAnalyzerTeardown, DestroyingDuringAnAnalysisJoinsItsThreads) {
    // Each count destroys the world at another stage: with 0 the clip has only been handed over,
    // and after 2 the other tests find the worker running. There is nothing to expect at the end.
    // The test passes if leaving the scope neither hangs nor crashes, and a std::thread destroyed
    // while still joinable would terminate the program.
    for (int framesBeforeTeardown : {0, 1, 2, 3, 6}) {
        World world;
        Object& object = world.create("mmmm");
        SongAnalyzer& analyzer = object.addComponent<SongAnalyzer>();
        analyzer.NewSong(noise(60));
        for (int i = 0; i < framesBeforeTeardown; ++i) {
            world.step(0.016);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
}

TEST_F(SongAnalyzerTest, EmptyAndTinyClipsAreAnnouncedWithEmptyResults) {
    // These mono clips give 0, 0 and 2940 / 1470 = 2 frames. A clip without a single frame must
    // still be announced, or whoever waits for it would wait forever.
    for (std::size_t samples : {std::size_t(0), std::size_t(3), std::size_t(1470 * 2)}) {
        // The receiver serves all three rounds, so the entry of the round before has to go.
        receiver.ready.clear();
        analyzer.NewSong(clipOf(std::vector<float>(samples, 0.5f), 1));
        ASSERT_TRUE(stepUntil([&] { return analyzer.songLoaded(); }));
        EXPECT_EQ(receiver.ready, (std::vector<int>{int(samples / 1470)}));
        EXPECT_EQ(analyzer.all().onsets().Count(), 0);
        EXPECT_EQ(analyzer.NextBeat(0).length, 0.0f);
    }
}

TEST_F(SongAnalyzerTest, SwitchesHoldStillDuringAnAnalysis) {
    analyzer.setCalculateTempo(false);
    analyzer.setLead(10);
    // A lead of 10 is not taken as given; the analyzer reports 300.
    EXPECT_EQ(analyzer.lead(), 300);
    analyzer.NewSong(noise(60));
    steps(2);
    analyzer.setCalculateTempo(true);  // ignored while analysing
    ASSERT_TRUE(stepUntil([&] { return analyzer.songLoaded(); }));
    // The switch still has the value it had when the song was handed over, and the empty beats
    // below show that the analysis ran with it.
    EXPECT_FALSE(analyzer.calculateTempo());
    EXPECT_EQ(analyzer.beats().Count(), 0) << "no tempo, no beats";
    EXPECT_EQ(analyzer.NextBeat(100).length, 0.0f);
}

// The event pump, driven by hand at frame 0 (nothing plays the clip).
TEST_F(SongAnalyzerTest, ProvidersGetTheNewSongAndTheFramesAhead) {
    // This provider exists before the song and hears of it through its event. The one created
    // later has missed that event and must get the song when it is enabled.
    Object& early = world.create("early");
    auto& before = early.addComponent<AnalysisEventProvider>();
    std::vector<std::string> songs;
    before.onNewSong.AddListener([&](const std::string& name, int frames) {
        songs.push_back(name + ":" + std::to_string(frames));
    });
    analyzer.NewSong(checkClip());
    ASSERT_TRUE(stepUntil([&] { return analyzer.songLoaded(); }));
    EXPECT_EQ(songs, (std::vector<std::string>{"check:1800"}));

    Object& late = world.create("late");
    auto& after = late.addComponent<AnalysisEventProvider>();
    EXPECT_EQ(after.totalFrames, 1800) << "enabled while loaded: told at once";

    std::vector<int> frames;
    std::vector<std::pair<OnsetType, int>> onsets;
    // These listeners join after the song was announced, so what they collect comes from PassData
    // alone.
    after.onFrameChanged.AddListener([&](int f, int) { frames.push_back(f); });
    after.onOnset.AddListener(
        [&](OnsetType t, const Onset& o) { onsets.emplace_back(t, o.index); });
    // The lead is 300 here, so a target of 400 is cut to 300 - 25 = 275. From frame 0 the pump
    // then passes frames 0 to 274, which makes 275 calls.
    after.targetOffset = 400;
    before.targetOffset = 0;
    analyzer.PassData();
    EXPECT_EQ(after.targetOffset, 275) << "clamped to lead - 25";
    EXPECT_EQ(frames.size(), 275u);
    EXPECT_EQ(frames.front(), 0);
    EXPECT_EQ(frames.back(), 274);
    // Onsets of frame 16: mid, high and all, in band order.
    std::vector<std::pair<OnsetType, int>> at16;
    // Click 1 is at sample 1000 + 22050 = 23050, inside frame 15, and its onset is found one frame
    // later. The low band finds none in this clip.
    for (auto o : onsets)
        if (o.second == 16) at16.push_back(o);
    EXPECT_EQ(at16, (std::vector<std::pair<OnsetType, int>>{
                        {OnsetType::Mid, 16}, {OnsetType::High, 16}, {OnsetType::All, 16}}));
    frames.clear();
    // The offset drops from 275 to 100 in one call. Those frames were already passed, so no event
    // may repeat them.
    after.targetOffset = 100;  // lowering skips frames
    analyzer.PassData();
    EXPECT_TRUE(frames.empty());
    EXPECT_EQ(after.offset, 100);
}

// Providers belong to their world: an analyzer feeds only those of its own,
// and another world's go with it.
TEST_F(SongAnalyzerTest, ProvidersBelongToTheirWorld) {
    // Held by pointer so that this world can be destroyed in the middle of the test, before the
    // analyzer's own.
    auto other = std::make_unique<World>();
    auto& stranger = other->create("stranger").addComponent<AnalysisEventProvider>();
    auto& own = world.create("own").addComponent<AnalysisEventProvider>();
    using Providers = std::vector<AnalysisEventProvider*>;
    EXPECT_EQ(world.service<AnalysisProviders>().enabled(), Providers{&own});
    EXPECT_EQ(other->service<AnalysisProviders>().enabled(), Providers{&stranger});
    analyzer.NewSong(checkClip());
    ASSERT_TRUE(stepUntil([&] { return analyzer.songLoaded(); }));
    EXPECT_EQ(own.totalFrames, 1800);
    EXPECT_EQ(stranger.totalFrames, 0);
    // The stranger goes with its world, so its reference must not be used from here on.
    other.reset();
    analyzer.PassData();  // nothing of the gone world is left to feed
    EXPECT_EQ(world.service<AnalysisProviders>().enabled(), Providers{&own});
}

}  // namespace
}  // namespace qv::game

namespace qv::game {
namespace {

// With both switches on, a finished analysis is stored and the next load of
// the same clip restores it; a damaged or stale record is analysed anew.
TEST_F(SongAnalyzerTest, CacheStoresAndRestoresTheResults) {
    const auto folder = std::filesystem::temp_directory_path() / "analysis_cache_test";
    // A record left by an earlier run would be restored, and the first load would then no longer
    // test the storing.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    analyzer.setCacheFolder(folder);
    analyzer.setPreCalculate(true);
    analyzer.setStoreAnalyses(true);
    analyzer.NewSong(checkClip());
    ASSERT_TRUE(stepUntil([&] { return analyzer.songLoaded(); }));
    const auto file = folder / "check.analysis";
    ASSERT_TRUE(std::filesystem::exists(file));
    // This is a copy, taken to compare with what a second analyzer reads back from the file.
    const auto beats = analyzer.analysis().beatTracker().beatIndices();

    Object& other = world.create("other");
    auto& restored = other.addComponent<SongAnalyzer>();
    restored.setCacheFolder(folder);
    restored.setPreCalculate(true);
    restored.setStoreAnalyses(true);
    restored.NewSong(checkClip());
    world.step(0.016);  // the queue's frame: restored at once, no worker
    ASSERT_TRUE(restored.songLoaded());
    EXPECT_FALSE(restored.analysing());
    EXPECT_EQ(restored.analysis().beatTracker().beatIndices(), beats);
    EXPECT_EQ(restored.all().onsets().Count(), 118);
    EXPECT_EQ(restored.all().flux()[16], analyzer.all().flux()[16]);

    // A record of another length, then a damaged one: analysed again.
    restored.NewSong(
        clipOf(testing::impulseSamples(44100, 2, 40.0, 1000, 22050), 2, 44100, "check"));
    // The clip has the same name and so leads to the same record, but its 40 * 30 = 1200 frames do
    // not fit the stored 1800.
    ASSERT_TRUE(stepUntil([&] { return restored.songLoaded(); }));
    EXPECT_EQ(restored.totalFrames(), 1200);
    std::filesystem::resize_file(file, 100);
    restored.NewSong(checkClip());
    world.step(0.016);
    // One step was enough for the restore above, so a song that is not loaded by now has gone to
    // the worker.
    EXPECT_FALSE(restored.songLoaded()) << "a damaged record is not restored";
    ASSERT_TRUE(stepUntil([&] { return restored.songLoaded(); }));
    EXPECT_EQ(restored.all().onsets().Count(), 118);
    std::filesystem::remove_all(folder);
}

// A record whose parts do not fit together is refused as it is read, so the
// beat and change queries of a restored clip never meet a frame they cannot
// look up; the clip is analysed anew.
TEST_F(SongAnalyzerTest, ACraftedCacheRecordIsAnalysedAnew) {
    const auto folder = std::filesystem::temp_directory_path() / "analysis_cache_crafted";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto file = folder / "check.analysis";
    analyzer.setCacheFolder(folder);
    analyzer.setPreCalculate(true);
    analyzer.setStoreAnalyses(true);
    analyzer.NewSong(checkClip());
    ASSERT_TRUE(stepUntil([&] { return analyzer.songLoaded(); }));
    // Reading the untouched record first proves that it is accepted, so a later refusal comes from
    // the crafted change alone.
    const std::optional<DIYSongData> written = ReadAnalysisCache(file);
    ASSERT_TRUE(written);
    // The cases below index the first three beat frames directly.
    ASSERT_GT(written->beatIndices.size(), 3u);

    struct Case {
        const char* what;
        std::function<void(DIYSongData&)> craft;
    };
    // Each case breaks one rule that the reader has to enforce: beat frames and beats match one to
    // one and ascend, changes have their entries, bands are as long as the clip, and frames lie
    // inside it.
    const Case cases[] = {
        {"a beat frame without its beat", [](DIYSongData& d) { d.beats.erase(d.beatIndices[1]); }},
        {"a beat without its frame",
         [](DIYSongData& d) {
             d.beats[d.beatIndices[0] + 1] = Beat{10, 120, 0};
         }},
        {"beat frames out of order",
         [](DIYSongData& d) { std::swap(d.beatIndices[0], d.beatIndices[2]); }},
        {"a beat past the clip's end",
         [](DIYSongData& d) {
             // The frame is added to both the list and the map, so they still agree and only the
             // range check can refuse it. Valid frames end at length - 1.
             d.beatIndices.push_back(d.length + 5);
             d.beats[d.length + 5] = Beat{10, 120, d.length + 5};
         }},
        {"a change frame without its change",
         [](DIYSongData& d) {
             d.changeIndices = {10};
             d.changes.clear();
         }},
        {"a band shorter than the clip", [](DIYSongData& d) { d.analyses[0].flux.resize(3); }},
        {"an onset before the clip",
         [](DIYSongData& d) {
             d.analyses[3].onsets[-4] = Onset{-4, 9, 0};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from a fresh copy, so the changes do not add up.
        DIYSongData crafted = *written;
        c.craft(crafted);
        // The writer stores the crafted data without complaint; refusing it is the reader's job.
        ASSERT_TRUE(WriteAnalysisCache(file, crafted));
        EXPECT_FALSE(ReadAnalysisCache(file));
        analyzer.NewSong(checkClip());
        world.step(0.016);
        EXPECT_FALSE(analyzer.songLoaded()) << "a crafted record is not restored";
        ASSERT_TRUE(stepUntil([&] { return analyzer.songLoaded(); }));
        // The range starts two frames before the clip and ends two past its last valid frame, so
        // the queries are also asked outside both ends.
        for (int frame = -2; frame < analyzer.totalFrames() + 2; ++frame) {
            EXPECT_NO_THROW((void)analyzer.NextBeat(frame));
            EXPECT_NO_THROW((void)analyzer.IsBeat(frame));
            EXPECT_NO_THROW((void)analyzer.PrevBeat(frame));
        }
        // The fresh analysis replaced the crafted record.
        EXPECT_TRUE(ReadAnalysisCache(file));
    }
    std::filesystem::remove_all(folder);
}

// The fuzzing starts from whole records, so that it reaches the queries.
TEST(AnalysisCache, TheFuzzSeedsAreRecordsTheGameReads) {
    const std::filesystem::path seeds =
        std::filesystem::path(QV_SOURCE_DIR) / "tests/fuzz/corpus/analysis_cache";
    for (const char* seed : {"short_clip", "no_beats"}) {
        const auto bytes = readFileBytes(seeds / seed);
        ASSERT_TRUE(bytes) << seed;
        // The parser fills this with its reason, which the failure message then shows.
        std::string fault;
        EXPECT_TRUE(ParseAnalysisCache(*bytes, &fault)) << seed << ": " << fault;
    }
}

// Only the last part of a clip's name becomes the file name, so "../../etc/x" ends up as x. A name
// that leaves nothing usable, such as "..", falls back to "clip", while spaces, # and ? are kept.
TEST(AnalysisCache, NamesStayInsideTheFolder) {
    EXPECT_EQ(AnalysisCachePath("/data", "../../etc/x"), std::filesystem::path("/data/x.analysis"));
    EXPECT_EQ(AnalysisCachePath("/data", ".."), std::filesystem::path("/data/clip.analysis"));
    EXPECT_EQ(AnalysisCachePath("/data", "Song #1?"),
              std::filesystem::path("/data/Song #1?.analysis"));
}

}  // namespace
}  // namespace qv::game
