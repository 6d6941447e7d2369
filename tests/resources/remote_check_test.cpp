// The remote version check against the development server's storage.

#include <gtest/gtest.h>

#include "kit_fixture.h"
#include "storage_server.h"

namespace qv::game::test {
namespace {

using namespace Resvane;
using Fault = StorageServer::Fault;

// Starts the kit against a served storage folder and checks which files it marks for download,
// which requests reach the server and which version numbers it keeps. Tests usually write files
// into the streaming and remote folders, then the lists that describe them, and only then begin.
// Comparisons through the name list depend on order. The later tests swap the well-behaved server
// for a trickling one, a port that never answers, or no address at all.
std::vector<std::string> names(const std::vector<std::shared_ptr<ResInfo>>& entries) {
    std::vector<std::string> list;
    for (const auto& entry : entries) list.push_back(entry->name);
    return list;
}

TEST(RemoteCheckTest, OnlyChangedAndNewFilesAreDownloaded) {
    KitGame game;
    StorageServer server(game.remote);
    for (const fs::path& root : {game.streaming, game.remote}) {
        // The same bytes on both sides: a higher remote version alone must not mark a file.
        KitGame::write(root / "game-141/tables/same.txt", "same");
        KitGame::write(root / "music/sounds/theme", "tune");
    }
    KitGame::write(game.streaming / "game-141/tables/old.txt", "old");
    KitGame::write(game.remote / "game-141/tables/old.txt", "new content");
    KitGame::write(game.remote / "game-141/tables/new.txt", "added");
    KitGame::lists(game.streaming, 1);
    KitGame::lists(game.remote, 2);

    const auto answers = game.begin(server.urlTemplate());
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0]);
    // Order counts: the changed file that the package already lists comes first, then the one only
    // the remote list has.
    ASSERT_EQ(names(game.kit().GetNeedDownloadRes({"game-141", "music"})),
              (std::vector<std::string>{"tables/old.txt", "tables/new.txt"}));
    EXPECT_EQ(game.kit().GetResInfo("game-141", "tables/new.txt")->state, ResState_UseRemote);
    // The group takes the remote list's number at the check, before any of its files is
    // downloaded.
    EXPECT_EQ(game.kit().verLocal->findGroup("game-141")->listverid(), 2);

    const auto results = game.downloadMarked();
    // An empty error stands for success, so this expects two downloads that both went well.
    EXPECT_EQ(results, (std::vector<ResError>{std::nullopt, std::nullopt}));
    EXPECT_TRUE(server.requestsFor("game-141/tables/same.txt").empty());
    EXPECT_EQ(server.requestsFor("game-141/tables/old.txt").size(), 1u);
    EXPECT_EQ(KitGame::read(game.cache / "game-141/tables/old.txt"), "new content");
    const auto old = game.kit().GetResInfo("game-141", "tables/old.txt");
    EXPECT_EQ(old->state, ResState_UseDownloaded);
    EXPECT_EQ(old->hash, resHash(std::string("new content")));
    EXPECT_FALSE(old->needupdate);

    std::string text;
    game.kit().LoadTextAsset("game-141", "tables/old.txt", "",
                             [&](const std::string& t, const std::string&) { text = t; });
    // The text comes through a callback in a later frame, so it can be compared only after the
    // queue has emptied.
    game.settle();
    EXPECT_EQ(text, "new content");

    // The next start finds nothing to do: only the all-groups list is asked for.
    server.clearRequests();
    // A second begin on the same game plays the next start: the cache folder still holds the lists
    // and files of the first.
    EXPECT_EQ(game.begin(server.urlTemplate()).size(), 1u);
    EXPECT_TRUE(game.kit().GetNeedDownloadRes({"game-141", "music"}).empty());
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].object, "Public/allver-141.ver.txt");
}

TEST(RemoteCheckTest, RemoteVersionDecidesWhetherTheGroupIsCompared) {
    // One row gives the remote version and what should follow from it. The file differs in every
    // row, so only the number decides: 12 is above 10, so the group list is fetched, a.txt is
    // marked and the group moves to 12. With 10 or 9 the list is not even asked for and the group
    // stays at 10.
    struct Case {
        int remote;
        bool fetched;
        bool marked;
        int listverid;
    };
    // Local lists are at 10.
    for (const Case c :
         {Case{12, true, true, 12}, Case{10, false, false, 10}, Case{9, false, false, 10}}) {
        // A new game for each row, since a cache left by the row with 12 would change the local
        // version the next row starts from.
        KitGame game;
        StorageServer server(game.remote);
        KitGame::write(game.streaming / "game-141/tables/a.txt", "old");
        KitGame::write(game.remote / "game-141/tables/a.txt", "new");
        KitGame::lists(game.streaming, 10);
        KitGame::lists(game.remote, c.remote);
        game.begin(server.urlTemplate());
        EXPECT_EQ(!server.requestsFor("game-141.ver.txt").empty(), c.fetched) << c.remote;
        EXPECT_EQ(game.kit().GetNeedDownloadRes({"game-141"}).size(), c.marked ? 1u : 0u)
            << c.remote;
        EXPECT_EQ(game.kit().verLocal->findGroup("game-141")->listverid(), c.listverid) << c.remote;
        // The store's number and the group's are separate: with a remote 9 the store goes down to
        // 9 while the group's list stays at 10.
        EXPECT_EQ(game.kit().verLocal->ver(), c.remote) << "the store takes the remote number";
        EXPECT_TRUE(KitGame::read(game.cache / "vercache.ver.txt")
                        .starts_with(fmt::format("Ver:{}\n", c.remote)));
    }
}

TEST(RemoteCheckTest, GroupWhoseListFailedIsComparedAtTheNextCheck) {
    KitGame game;
    StorageServer server(game.remote);
    KitGame::write(game.streaming / "game-141/tables/a.txt", "old");
    KitGame::write(game.remote / "game-141/tables/a.txt", "new");
    KitGame::lists(game.streaming, 1);
    KitGame::lists(game.remote, 2);
    // Only the group's own list is missing. The all-groups list still arrives and announces
    // version 2, so the kit knows of a change it cannot read.
    server.setFault("game-141.ver.txt", Fault::Missing);
    game.begin(server.urlTemplate());
    EXPECT_TRUE(game.kit().GetNeedDownloadRes({"game-141"}).empty());
    // Had the group taken number 2 here, the next check would find 2 against 2 and skip it, and
    // the new a.txt would never be marked.
    EXPECT_EQ(game.kit().verLocal->findGroup("game-141")->listverid(), 1)
        << "not saved as up to date";
    EXPECT_TRUE(KitGame::read(game.cache / "game-141.ver.txt").starts_with("Ver:1|"));

    server.setFault("game-141.ver.txt", Fault::None);
    game.begin(server.urlTemplate());
    EXPECT_EQ(names(game.kit().GetNeedDownloadRes({"game-141"})),
              std::vector<std::string>{"tables/a.txt"});
}

TEST(RemoteCheckTest, RemoteNamesThatLeaveTheGroupAreSkipped) {
    KitGame game;
    StorageServer server(game.remote);
    KitGame::lists(game.streaming, 1);
    // Both remote lists are written by hand, since several of these names could not be made as
    // files inside the group. Version 2 is above the local 1, which is what gets the group list
    // fetched.
    KitGame::write(game.remote / "allver-141.ver.txt", "Ver:2\ngame-141|H|6\n");
    // The NUL is joined on as a single character because a string built from a plain literal would
    // end there and lose the lines after it.
    KitGame::write(game.remote / "game-141.ver.txt",
                   std::string("Ver:2|FileCount:6\n"
                               "/etc/passwd|H|1\n"
                               "../escape.txt|H|1\n"
                               "tables/../../up.txt|H|1\n"
                               "tables\\..\\..\\back.txt|H|1\n"
                               "tables/fine.txt|H|1\n"
                               "tables/..fine.txt|H|1\n"
                               // A NUL cuts the path to "x/..", a folder.
                               "x/..") +
                       '\0' + "/nul.txt|H|1\ntables/bell\x07.txt|H|1\ntables/\x7f.txt|H|1\n");
    game.begin(server.urlTemplate());
    // "..fine.txt" only begins with two dots and is no step to a parent folder, so the check has
    // to look at whole path parts.
    EXPECT_EQ(names(game.kit().GetNeedDownloadRes({"game-141"})),
              (std::vector<std::string>{"tables/fine.txt", "tables/..fine.txt"}));
    // Nine names are listed and two are taken, which leaves seven refusals, each with its own log
    // line.
    EXPECT_EQ(game.log.countStartingWith("(ver)remote game-141.ver.txt line"), 7u);
    EXPECT_EQ(KitGame::read(game.cache / "game-141.ver.txt").find('\0'), std::string::npos)
        << "a refused name never reaches the cached list";
}

TEST(RemoteCheckTest, ListThatTricklesEndsWithinItsTime) {
    KitGame game;
    StorageServer server(game.remote);
    KitGame::lists(game.streaming, 1);
    KitGame::write(game.remote / "game-141/tables/a.txt", "new");
    KitGame::lists(game.remote, 2);
    // A byte every 0.1 s: never idle, and its progress keeps the watchdog off.
    server.setFault("allver-141.ver.txt", Fault::Trickle);
    game.kit().listTimeout = 1;  // seconds
    std::vector<ResError> answers;
    // Called directly because the fixture's begin returns after the first answer, and this test
    // has to see two.
    game.kit().BeginInit(
        server.urlTemplate(), [&](const ResError& e) { answers.push_back(e); },
        {"game-141", "music"}, 5, true);
    const auto started = std::chrono::steady_clock::now();
    // Real time matters here: frames wait for the transfer's news.
    ASSERT_TRUE(game.runUntil([&] { return answers.size() == 2; }, 2000));
    server.release();
    // Measured on the real clock, with ample room above the 1 s limit so that a slow machine does
    // not fail it.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
    // The error, and the 3 s wait's answer with what the package has.
    ASSERT_TRUE(answers[0]) << "the cut list is reported";
    EXPECT_NE(answers[0]->find("Timeout"), std::string::npos) << *answers[0];
    EXPECT_FALSE(answers[1]);
}

TEST(RemoteCheckTest, SilentServerLetsStartUpGoOn) {
    KitGame game;
    SilentPort silent;
    KitGame::write(game.streaming / "game-141/tables/a.txt", "packaged");
    KitGame::lists(game.streaming, 1);
    std::vector<ResError> answers;
    game.kit().BeginInit(
        silent.urlTemplate(), [&](const ResError& e) { answers.push_back(e); },
        {"game-141", "music"}, 5, true);
    // Frames of 0.25 s: the watchdog's 5 s budget runs down to exactly 0.
    const float step = 0.25f;
    const double start = game.world.time().time;
    // Forty frames of 0.25 s are 10 s of game time; the 3 s wait needs about twelve of them.
    ASSERT_TRUE(game.runUntil([&] { return !answers.empty(); }, 40, step));
    EXPECT_FALSE(answers[0]) << "the 3 s wait answers with what the package has";
    // Game time, counted in frames: within the 5 s that start-up gives the update.
    EXPECT_LT(game.world.time().time - start, 5.0);
    std::string text;
    // Asked for while the remote request is still hanging: a packaged file must load without
    // waiting for the server.
    game.kit().LoadTextAsset("game-141", "tables/a.txt", "",
                             [&](const std::string& t, const std::string&) { text = t; });

    // The unanswered request gives up after three stalls, and the queue empties.
    bool idle = false;
    game.kit().WaitForTaskFinish([&] { idle = true; });
    // Three stalls of 5 s take 15 s, or 60 frames of this step, so 120 frames leave twice the time
    // needed.
    ASSERT_TRUE(game.runUntil([&] { return idle; }, 120, step));
    EXPECT_EQ(text, "packaged");
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_TRUE(answers[1]) << "the failed list is reported";
    EXPECT_EQ(game.log.countStartingWith("[DEBUG]--(GameLog)=> 下载超过三次结束"), 0u)
        << "a plain request is no download";
}

TEST(RemoteCheckTest, WithoutAddressNothingLeavesTheMachine) {
    KitGame game;
    KitGame::lists(game.streaming, 1);
    // The remote check is asked for on purpose; with an empty address the kit has to switch it off
    // by itself, as the flag read below shows.
    const auto answers = game.begin("", true);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0]);
    EXPECT_FALSE(game.kit().checkRemote);

    // The outer optional tells whether the callback came, the inner one whether it brought a text.
    // A single optional could not tell "no chart" from "no answer yet".
    std::optional<std::optional<std::string>> chart;
    game.kit().LoadAssetTextAsync(
        "music", "notes/n1.txt", "",
        [&](std::optional<std::string> t, const std::string&) { chart = t; });
    ASSERT_TRUE(game.runUntil([&] { return chart.has_value(); }, 10));
    EXPECT_FALSE(*chart);
    EXPECT_TRUE(game.eventNames().empty()) << "no network, no network errors";
    // No list names this chart, yet asking for it leaves an entry that counts as remote-only.
    EXPECT_EQ(game.kit().GetResInfo("music", "notes/n1.txt")->state, ResState_UseRemote);
}

}  // namespace
}  // namespace qv::game::test
