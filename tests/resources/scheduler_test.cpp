// The kit's request queue and its loads by group and path.

#include <gtest/gtest.h>

#include "kit_fixture.h"
#include "platform/scene/lifetime.h"
#include "resources/asset_bundle.h"
#include "resources/note_asset_manager.h"
#include "resources/res_request.h"
#include "resources/resource_manager.h"
#include "storage_server.h"

namespace qv::game::test {
namespace {

using namespace Resvane;

// A package whose groups list a few files, read at version 1.
struct PackagedKit {
    KitGame game;
    PackagedKit() {
        // Seven tables, two more than the limit of five runners used below, so that some requests
        // have to wait.
        for (int i = 0; i < 7; ++i)
            KitGame::write(game.streaming / fmt::format("game-141/tables/t{}.txt", i),
                           fmt::format("table {}", i));
        // Only this group has the sound; the lookup through "music" depends on that.
        KitGame::write(game.streaming / "game-141/sounds/shared", "in game-141");
        KitGame::write(game.streaming / "game-141/tables/empty.txt", "");
        // The lists come after the files they describe, and before the start that reads them.
        KitGame::lists(game.streaming, 1);
        // No address and no remote check. This runs frames until the first answer, so a test body
        // finds the groups already read.
        game.begin("", false);
    }
};

TEST(SchedulerTest, OneRequestPerUrlAndTheLaterCallerHearsTheAnswer) {
    PackagedKit p;
    auto& kit = p.game.kit();
    int first = 0;
    int second = 0;
    kit.LoadFromStreamingAssets("game-141/tables/t1.txt", "",
                                [&](ResRequest&, const std::string&) { ++first; });
    kit.LoadFromStreamingAssets("game-141/tables/t1.txt", "",
                                [&](ResRequest&, const std::string&) { ++second; });
    // Same URL, so the second call joins the waiting request and its callback takes the place of
    // the first, which is why the first counter stays at 0.
    EXPECT_EQ(kit.taskCount(), 1u);
    p.game.settle();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST(SchedulerTest, LimitOfRunnersAndOneCompletionPerFrame) {
    PackagedKit p;
    auto& kit = p.game.kit();
    std::vector<std::string> done;
    // The tag travels with the request and comes back beside the text, so each entry shows that
    // the answer reached the right caller, as in "t0=table 0".
    for (int i = 0; i < 7; ++i)
        kit.LoadFromStreamingAssets(
            fmt::format("game-141/tables/t{}.txt", i), fmt::format("t{}", i),
            [&](ResRequest& r, const std::string& tag) { done.push_back(tag + "=" + r.text()); });
    kit.taskMaxCount = 0;
    p.game.frame();
    EXPECT_EQ(kit.taskCount(), 7u) << "nothing starts before the limit is set";
    kit.taskMaxCount = 5;
    p.game.frame();
    EXPECT_EQ(done, std::vector<std::string>{"t0=table 0"});
    // Five of the seven start in this frame and one completes, which leaves four running and two
    // waiting.
    EXPECT_EQ(kit.runnerCount(), 4u);
    EXPECT_EQ(kit.taskCount(), 2u);
    // One completion a frame makes the count equal the frame number, up to seven in frame 7, while
    // the runners are refilled without passing five.
    for (int frame = 2; frame <= 7; ++frame) {
        p.game.frame();
        EXPECT_EQ(done.size(), static_cast<std::size_t>(frame));
        EXPECT_LE(kit.runnerCount(), 5u);
    }
    EXPECT_EQ(done.back(), "t6=table 6");
}

TEST(SchedulerTest, TaskFinishFiresOnceAtTheNextIdleUpdate) {
    PackagedKit p;
    auto& kit = p.game.kit();
    int a = 0;
    int b = 0;
    kit.WaitForTaskFinish([&] { ++a; });
    kit.WaitForTaskFinish([&] { ++b; });
    // The queue is already idle, yet neither callback may run inside the call that registers it;
    // they wait for the next update.
    EXPECT_EQ(a + b, 0);
    p.game.frame();
    // The second frame is there to show that a callback that has fired is not kept and called
    // again.
    p.game.frame();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    EXPECT_TRUE(kit.taskFinished);
}

TEST(SchedulerTest, ClearTaskDropsDownloadsAndQueueButPlainRequestsRunOn) {
    KitGame game;
    // A port that never answers keeps started requests open, so the runner counts below do not
    // depend on timing.
    SilentPort silent;
    KitGame::lists(game.streaming, 1);
    game.begin("", false);
    auto& kit = game.kit();
    kit.remoteurl = silent.urlTemplate();
    // Three runners are just enough for the first three loads, so the four "q" downloads are still
    // queued when the tasks are cleared.
    kit.taskMaxCount = 3;
    int called = 0;
    auto count = [&](ResRequest&, const std::string&) { ++called; };
    // A partial file with its version beside it, the same "1" that the load below passes, is what
    // a download can resume from.
    KitGame::write(game.cache / "music/sounds/a.temp", "partial");
    KitGame::write(game.cache / "music/sounds/a.temp.version", "1");
    kit.LoadFromRemote("music/sounds/a", "", count, {}, true, "1");
    kit.LoadFromRemote("music/sounds/b", "", count, {}, true, "1");
    // The false makes this a plain request and not a download, and that alone lets it outlive the
    // clearing.
    kit.LoadFromRemote("allver-141.ver.txt", "", count, {}, false);
    for (int i = 0; i < 4; ++i)
        kit.LoadFromRemote(fmt::format("music/sounds/q{}", i), "", count, {}, true);
    game.frame();
    ASSERT_EQ(kit.runnerCount(), 3u);
    kit.ClearTask();
    EXPECT_EQ(kit.runnerCount(), 1u) << "the plain request";
    EXPECT_EQ(kit.taskCount(), 0u);
    EXPECT_EQ(KitGame::read(game.cache / "music/sounds/a.temp"), "partial") << "kept for a resume";
    // A cleared URL can be asked for again.
    kit.LoadFromRemote("music/sounds/a", "", count, {}, true, "1");
    // If clearing left the URL noted as in progress, this call would join a request that no longer
    // exists and nothing would be queued.
    EXPECT_EQ(kit.taskCount(), 1u);
    kit.ClearTask();
    for (int i = 0; i < 3; ++i) game.frame();
    // No callback ran: cleared requests end without an answer, and the plain one is still waiting
    // for its server.
    EXPECT_EQ(called, 0);
}

TEST(SchedulerTest, LoadsFindTheCurrentCopy) {
    PackagedKit p;
    auto& kit = p.game.kit();
    // A file marked for update still loads the copy it has.
    kit.GetResInfo("game-141", "tables/t2.txt")->needupdate = true;
    // Starts as "?" so that an empty answer can be told from no answer at all; the next load
    // relies on the same trick.
    std::string text = "?";
    kit.LoadTextAsset("game-141", "tables/t2.txt", "",
                      [&](const std::string& t, const std::string&) { text = t; });
    // A copy that reads empty makes the entry remote-only.
    std::string empty = "?";
    kit.LoadTextAsset("game-141", "tables/empty.txt", "",
                      [&](const std::string& t, const std::string&) { empty = t; });
    // Unknown groups and unlisted files answer at once.
    std::vector<std::string> atOnce;
    kit.LoadTextAsset("nowhere", "x.txt", "tag", [&](const std::string& t, const std::string& tag) {
        atOnce.push_back(t + tag);
    });
    kit.LoadTextAsset(
        "game-141", "tables/none.txt", "tag2",
        [&](const std::string& t, const std::string& tag) { atOnce.push_back(t + tag); });
    // No frame has run since these two calls, so the answers came from inside them. The text is
    // empty, which leaves just the tags.
    EXPECT_EQ(atOnce, (std::vector<std::string>{"tag", "tag2"}));
    // "music" lacks the sound that "game-141" holds: that copy serves.
    std::shared_ptr<AssetBundle> bundle;
    std::string bundleTag;
    kit.LoadAssetBundleAsync("music", "sounds/shared", "",
                             [&](std::shared_ptr<AssetBundle> b, const std::string& tag) {
                                 bundle = std::move(b);
                                 bundleTag = tag;
                             });
    p.game.settle();
    EXPECT_EQ(text, "table 2");
    EXPECT_EQ(empty, "");
    // The file is there and listed; it counts as missing only because the load above found it
    // empty.
    EXPECT_FALSE(kit.CheckFileExist("game-141", "tables/empty.txt"));
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->text(), "in game-141");
    // The callback gets the path of the copy that served, not the empty tag that was passed in.
    EXPECT_EQ(bundleTag, "game-141/sounds/shared");
    // Borrowing the sound from the other group must not leave "music" with a file to download.
    EXPECT_TRUE(kit.GetNeedDownloadRes({"music"}).empty());
}

// The group keeps a chart under its file name: a chart it holds is found
// and not fetched again, so the library's background loading moves on.
TEST(SchedulerTest, ChartsOfTheMusicGroupAreFoundUnderTheirFileNames) {
    KitGame game;
    KitGame::write(game.streaming / "music/notes/held_song.txt", "chart");
    KitGame::lists(game.streaming, 1);
    game.begin("", false);
    NoteAssetManager& notes = NoteAssetManager::Instance();
    // The caller gives a bare song name; the folder and the extension are added on the way to the
    // group's entry.
    EXPECT_TRUE(notes.CheckNoteFileExist("held_song"));
    EXPECT_FALSE(notes.CheckNoteFileExist("other_song"));
    notes.Predown("held_song");
    // Nothing was queued, as the chart is already held.
    EXPECT_EQ(game.kit().taskCount(), 0u);
}

TEST(SchedulerTest, PackageLookupsIgnoreCase) {
    KitGame game;
    // This chart lies in the package's own Notes folder, outside the streaming assets and their
    // lists.
    KitGame::write(game.package / "Notes/Song_h.txt", "chart");
    KitGame::write(game.streaming / "game-141/tables/t3.txt", "table 3");
    KitGame::lists(game.streaming, 1);
    game.begin("", false);
    auto& kit = game.kit();
    // Lists name files in any case; the package finds them all the same.
    kit.GetResInfo("game-141", "tables/t3.txt")->name = "TABLES/T3.TXT";
    std::string text;
    // Only the entry's name was changed, so it is still found under its old key, and the load then
    // has to match "TABLES/T3.TXT" to the lower-case file.
    kit.GetResInfo("game-141", "tables/t3.txt")
        ->BeginLoadTextAsset("", [&](const std::string& t, const std::string&) { text = t; });
    game.settle();
    EXPECT_EQ(text, "table 3");
    EXPECT_TRUE(kit.CheckNoteResources("song_h.txt"));
    EXPECT_TRUE(kit.CheckNoteResources("SONG_H"));
    // The whole name has to match: "song" is only the beginning of "Song_h" and finds nothing.
    EXPECT_FALSE(kit.CheckNoteResources("song"));
}

TEST(SchedulerTest, CallbackOfAnOwnerThatWentIsDropped) {
    PackagedKit p;
    auto& kit = p.game.kit();
    auto owner = std::make_unique<Lifetime>();
    int called = 0;
    kit.LoadTextAsset(
        "game-141", "tables/t0.txt", "", [&](const std::string&, const std::string&) { ++called; },
        CallbackOwner(*owner));
    // The owner goes while the request is still queued. The callback counts into a local variable,
    // so a call that slipped through would show up as 1.
    owner.reset();
    p.game.settle();
    EXPECT_EQ(called, 0);
}

TEST(SchedulerTest, BundleRegistryLoadsOncePerPathAndKeepsWhatItMustKeep) {
    PackagedKit p;
    std::vector<std::string> answers;
    auto note = [&](std::shared_ptr<AssetBundle> bundle) {
        answers.push_back(bundle ? *bundle->text() : "none");
    };
    // The last argument marks the bundle to be kept when all are unloaded; t2 below is loaded
    // without it.
    ResourceManager::LoadAssetBundleAsync("tables/t1.txt", note, {}, true);
    // The same path in another case, asked for before any frame has run. It gets an empty bundle
    // at once instead of starting a second load or waiting for the first.
    ResourceManager::LoadAssetBundleAsync("Tables/T1.TXT", note);
    EXPECT_EQ(answers, std::vector<std::string>{"none"}) << "still loading";
    ResourceManager::LoadAssetBundleAsync("tables/t2.txt", note);
    p.game.settle();
    // By now the bundle is registered, so the answer comes within the call and needs no frame
    // before the check.
    ResourceManager::LoadAssetBundleAsync("TABLES/t1.txt", note);
    EXPECT_EQ(answers, (std::vector<std::string>{"none", "table 1", "table 2", "table 1"}));
    ResourceManager::UnloadAllAssetBunblde();
    EXPECT_TRUE(ResourceManager::LoadAsset("tables/t1.txt", "t1")) << "kept";
    // t2 was not marked to be kept, so unloading removed it, and looking for it now finds nothing
    // and logs one failure.
    EXPECT_FALSE(ResourceManager::GetLoadedAssetBundle("tables/t2.txt"));
    EXPECT_EQ(p.game.log.count("Fail to load bundle, tables/t2.txt"), 1u);
}

}  // namespace
}  // namespace qv::game::test
