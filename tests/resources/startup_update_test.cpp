// The start-up resource update of the real game against the development
// server's storage: changed files arrive in the download cache before the
// game is ready, unchanged ones are never asked for again, and storage that
// never answers holds start-up back by at most its 5 s.

#include <gtest/gtest.h>

#include <chrono>

#include "../core/startup_fixture.h"
#include "core/game_context.h"
#include "data/song_data_manager.h"
#include "platform/net/http_client.h"
#include "resources/version_folder_writer.h"
#include "storage_server.h"

namespace qv::game::test {
namespace {

// Version lists of a folder of both groups, at a version.
void writeLists(const fs::path& folder, std::int32_t version) {
    fs::create_directories(folder / "game-141");
    fs::create_directories(folder / "music");
    Resvane::VersionFolderOptions options;
    options.groups = {"game-141", "music"};
    options.version = version;
    ASSERT_EQ(Resvane::writeVersionFolder(folder, options).error, "");
}

void writeRemote(const fs::path& remote, const std::string& extra, std::int32_t version) {
    fs::create_directories(remote / "game-141/tables");
    ASSERT_TRUE(writeFileAtomic(remote / "game-141/tables/Extra.txt", extra));
    ASSERT_TRUE(writeFileAtomic(remote / "game-141/tables/Same.txt", "same"));
    // Songs are listed at start-up and fetched only when a level needs them.
    fs::create_directories(remote / "music/sounds");
    ASSERT_TRUE(writeFileAtomic(remote / "music/sounds/theme", "tune"));
    writeLists(remote, version);
}

// The game's setting is the storage's address; the object path goes below it.
std::string addressOf(const std::string& objectUrlTemplate) {
    return objectUrlTemplate.substr(0, objectUrlTemplate.find("/o/"));
}

// Simulated seconds from the first frame until the game is ready. With
// `waitForAnswers`, each frame first gives running transfers a moment of
// real time, so that loopback answers keep up with the simulated clock.
double secondsToReady(StartedGame& game, bool waitForAnswers) {
    double seconds = 0;
    for (; seconds < 30; seconds += kFrame) {
        if (MainScript* main = MainScript::existing(); main && main->Ready()) break;
        HttpClient& http = game.app->http();
        if (waitForAnswers && http.pending() > 0) http.waitAndPoll(std::chrono::milliseconds(20));
        game.frame();
    }
    return seconds;
}

TEST(StartupUpdate, OnlyChangedFilesAreFetchedBeforeTheGameIsReady) {
    Scratch scratch;
    const fs::path remote = scratch.path() / "remote";
    const fs::path data = scratch.path() / "data";
    StorageServer server(remote);
    const std::vector<std::pair<std::string, std::string>> settings = {
        {"resource_url", addressOf(server.urlTemplate())}};
    const auto fetched = [&](const char* file) {
        return server.requestsFor(std::string("game-141/tables/") + file).size();
    };
    const fs::path cached = data / "vercache/game-141/tables";
    // The package as the build makes it: its groups listed, at version 1.
    const fs::path content = makeContent(scratch.path(), {});
    writeLists(content / "StreamingAssets", 1);

    writeRemote(remote, "one", 2);
    {
        StartedGame game(data, content, "2026-03-10T12:00:00", settings);
        ASSERT_TRUE(game.app);
        EXPECT_LT(secondsToReady(game, true), 30);
        EXPECT_EQ(readFileText(cached / "Extra.txt").value_or(""), "one");
        EXPECT_EQ(readFileText(cached / "Same.txt").value_or(""), "same");
    }
    EXPECT_EQ(fetched("Extra.txt"), 1u);
    EXPECT_EQ(fetched("Same.txt"), 1u);

    // One file changes in the next version of the storage.
    writeRemote(remote, "two", 3);
    {
        StartedGame game(data, content, "2026-03-11T12:00:00", settings);
        ASSERT_TRUE(game.app);
        EXPECT_LT(secondsToReady(game, true), 30);
        EXPECT_EQ(readFileText(cached / "Extra.txt").value_or(""), "two");
    }
    EXPECT_EQ(fetched("Extra.txt"), 2u);
    EXPECT_EQ(fetched("Same.txt"), 1u) << "an unchanged file is not fetched again";
    EXPECT_TRUE(server.requestsFor("music/sounds/theme").empty());

    // Nothing changed since: only the all-groups list is asked for.
    server.clearRequests();
    {
        StartedGame game(data, content, "2026-03-12T12:00:00", settings);
        ASSERT_TRUE(game.app);
        EXPECT_LT(secondsToReady(game, true), 30);
    }
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].object, "Public/allver-141.ver.txt");
}

TEST(StartupUpdate, StorageThatNeverAnswersDelaysStartUpByFiveSecondsAtMost) {
    Scratch offline;
    double withoutStorage = 0;
    {
        StartedGame game(offline.path());
        ASSERT_TRUE(game.app);
        withoutStorage = secondsToReady(game, false);
        ASSERT_LT(withoutStorage, 30) << "never ready";
    }
    Scratch silentData;
    SilentPort silent;
    StartedGame game(silentData.path(), {}, "2026-03-10T12:00:00",
                     {{"resource_url", addressOf(silent.urlTemplate())}});
    ASSERT_TRUE(game.app);
    const double withSilentStorage = secondsToReady(game, false);
    ASSERT_LT(withSilentStorage, 30) << "never ready";
    EXPECT_LE(withSilentStorage - withoutStorage, 5.0 + 2 * kFrame)
        << withoutStorage << " s without storage, " << withSilentStorage << " s with it";
    EXPECT_TRUE(game.runToLibrary());
}

TEST(StartupUpdate, ASongTableOnlyInTheDownloadedGroupIsRead) {
    Scratch scratch;
    const fs::path remote = scratch.path() / "remote";
    StorageServer server(remote);
    const std::string table = "Tables/SongData_and_en.txt";
    const auto songs = readFileText(sourceContent() / table);
    ASSERT_TRUE(songs);
    writeRemote(remote, "one", 2);
    ASSERT_TRUE(writeFileAtomic(remote / "game-141/tables/SongData_and_en.txt", *songs));
    writeLists(remote, 2);
    // The package lacks the song table: only the storage has it.
    const fs::path content = makeContent(scratch.path(), {{table, std::nullopt}});
    writeLists(content / "StreamingAssets", 1);

    StartedGame game(scratch.path() / "data", content, "2026-03-10T12:00:00",
                     {{"resource_url", addressOf(server.urlTemplate())}});
    ASSERT_TRUE(game.app);
    EXPECT_LT(secondsToReady(game, true), 30);
    ASSERT_TRUE(MainScript::existing()->Ready());
    ASSERT_NE(SongDataManager::existing(), nullptr);
    EXPECT_NE(SongDataManager::Instance().GetItem(1001), nullptr);
    EXPECT_TRUE(game.runToLibrary());
}

TEST(StartupUpdate, ListedNameWithANulNeverStopsAStartNorTheNextOnes) {
    Scratch scratch;
    const fs::path remote = scratch.path() / "remote";
    const fs::path data = scratch.path() / "data";
    const fs::path content = makeContent(scratch.path(), {});
    writeLists(content / "StreamingAssets", 1);
    // The NUL cuts "x/..\0/nul.txt" to "x/..": a folder, for the system.
    const std::string nulName = std::string("x/..") + '\0' + "/nul.txt";
    const fs::path cachedList = data / "vercache/game-141.ver.txt";
    const auto holdsNul = [&] { return readFileText(cachedList).value_or("").find('\0'); };

    StorageServer server(remote);
    const std::vector<std::pair<std::string, std::string>> served = {
        {"resource_url", addressOf(server.urlTemplate())}};
    writeRemote(remote, "one", 2);
    const auto list = readFileText(remote / "game-141.ver.txt");
    ASSERT_TRUE(list);
    ASSERT_TRUE(writeFileAtomic(remote / "game-141.ver.txt", *list + nulName + "|H|5\n"));
    {
        StartedGame game(data, content, "2026-03-10T12:00:00", served);
        ASSERT_TRUE(game.app);
        EXPECT_LT(secondsToReady(game, true), 30);
        EXPECT_EQ(readFileText(data / "vercache/game-141/tables/Extra.txt").value_or(""), "one");
    }
    EXPECT_EQ(holdsNul(), std::string::npos) << "the refused name was cached";

    // A cache that an earlier game wrote with the name in it, marked for
    // download, and its folder "x" made: the starts that follow, against a
    // storage that is down and then against one that has mended its list.
    ASSERT_TRUE(makeDirs(data / "vercache/game-141/x"));
    const auto cached = readFileText(cachedList);
    ASSERT_TRUE(cached);
    ASSERT_TRUE(writeFileAtomic(cachedList, *cached + nulName + "|H|5|19\n"));
    {
        StartedGame game(data, content, "2026-03-11T12:00:00",
                         {{"resource_url", "http://127.0.0.1:1"}});
        ASSERT_TRUE(game.app);
        EXPECT_LT(secondsToReady(game, true), 30);
    }
    writeRemote(remote, "two", 3);
    {
        StartedGame game(data, content, "2026-03-12T12:00:00", served);
        ASSERT_TRUE(game.app);
        EXPECT_LT(secondsToReady(game, true), 30);
        EXPECT_EQ(readFileText(data / "vercache/game-141/tables/Extra.txt").value_or(""), "two");
    }
    EXPECT_EQ(holdsNul(), std::string::npos) << "the cached name was kept";
}

}  // namespace
}  // namespace qv::game::test
