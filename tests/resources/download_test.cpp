// Resumable downloads into the cache, against the development server's storage.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "kit_fixture.h"
#include "resources/res_info.h"
#include "storage_server.h"

namespace qv::game::test {
namespace {

using namespace Resvane;
using Fault = StorageServer::Fault;

// Bytes without a repeating pattern that could hide an offset fault.
std::string blob(std::size_t size) {
    // A xorshift generator with a fixed start value, so each run gets the same bytes. The state
    // must not be zero, since shifts and xors would keep it there.
    std::string bytes(size, '\0');
    std::uint32_t x = 2463534242u;
    for (char& c : bytes) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        c = static_cast<char>(x & 0xFF);
    }
    return bytes;
}

// A song the remote storage has in a newer list (version 2) than the package (1).
struct SongDownload {
    static constexpr const char* kRemotePath = "music/sounds/track";  // asked for in lower case
    KitGame game;
    // Serves the game's remote folder, so it has to be declared after the game that owns the path.
    StorageServer server{game.remote};
    std::string song = blob(300 * 1000);
    fs::path file = game.cache / "music/sounds/Track";
    fs::path temp = game.cache / "music/sounds/Track.temp";

    // Both storages are filled before begin, which starts the kit on the server's address with the
    // package at list version 1 and the remote at 2.
    SongDownload() {
        KitGame::lists(game.streaming, 1);
        KitGame::write(game.remote / kRemotePath, song);
        KitGame::lists(game.remote, 2);
        game.begin(server.urlTemplate());
    }
    // A partial file left by an earlier attempt at a version of the list.
    void leaveTemp(const std::string& bytes, const std::string& version) {
        // The version mark is a separate file beside the partial one. An empty version writes no
        // mark, which gives a partial file of unknown origin.
        KitGame::write(temp, bytes);
        if (!version.empty())
            KitGame::write(game.cache / "music/sounds/Track.temp.version", version);
    }
    // Runs one download to its end. A ResError holds a text on failure and nothing on success, so
    // EXPECT_TRUE(download()) expects a failure and EXPECT_FALSE a success.
    ResError download() {
        // The outer optional says whether an answer came at all, the inner one whether it was an
        // error.
        std::optional<ResError> result;
        game.kit().Download("music", "sounds/Track",
                            [&](ResInfo&, const ResError& e) { result = e; }, {});
        game.runUntil([&] { return result.has_value(); }, 600);
        // Recorded as a failure here because the value returned below is an error text too, and a
        // test that expects a failing download would otherwise accept a hang.
        EXPECT_TRUE(result.has_value()) << "the download never ended";
        return result.value_or("never ended");
    }
    // The Range header of each request for the song, in order. This shows both where an attempt
    // began and how many requests it took.
    std::vector<std::string> ranges() const {
        std::vector<std::string> list;
        for (const auto& r : server.requestsFor(kRemotePath)) list.push_back(r.range);
        return list;
    }
};

TEST(DownloadTest, ObjectUrlsEscapeThePathAndLowerCaseNamesWithoutExtension) {
    KitGame game;
    // The escaped path replaces {0}. Its own slashes become %2F, and # and ? must be escaped as
    // well, or they would end the path part of the URL.
    game.kit().remoteurl = "http://h/o/Public%2F{0}?alt=media";
    const std::pair<const char*, const char*> cases[] = {
        {"music/sounds/MySong", "http://h/o/Public%2Fmusic%2Fsounds%2Fmysong?alt=media"},
        {"game-141/tables/SongData.txt",
         "http://h/o/Public%2Fgame-141%2Ftables%2FSongData.txt?alt=media"},
        {"music/sounds/a b#c?d&e",
         "http://h/o/Public%2Fmusic%2Fsounds%2Fa%20b%23c%3Fd%26e?alt=media"},
        {"music/sounds/v1.", "http://h/o/Public%2Fmusic%2Fsounds%2Fv1.?alt=media"},
    };
    for (const auto& [path, url] : cases) EXPECT_EQ(game.kit().RemoteUrl(path), url) << path;
}

TEST(DownloadTest, CutDownloadResumesToIdenticalBytes) {
    SongDownload d;
    // The server breaks off after 100000 of the song's 300000 bytes.
    d.server.setFault(d.kRemotePath, Fault::CutAfter, 100000);
    EXPECT_TRUE(d.download()) << "the cut transfer fails";
    EXPECT_EQ(fs::file_size(d.temp), 100000u) << "what arrived is kept";
    EXPECT_FALSE(fs::exists(d.file));
    EXPECT_TRUE(d.game.kit().GetResInfo("music", "sounds/Track")->needupdate);

    d.server.setFault(d.kRemotePath, Fault::None);
    EXPECT_FALSE(d.download());
    // A fresh download asks for a range too, from byte 0. The second attempt asks from the size of
    // the partial file, so only the missing 200000 bytes are needed.
    EXPECT_EQ(d.ranges(), (std::vector<std::string>{"bytes=0-", "bytes=100000-"}));
    // Compared inside EXPECT_TRUE so that a mismatch does not print both bodies.
    EXPECT_TRUE(KitGame::read(d.file) == d.song);
    EXPECT_FALSE(fs::exists(d.temp));
    const auto entry = d.game.kit().GetResInfo("music", "sounds/Track");
    EXPECT_EQ(entry->state, ResState_UseDownloaded);
    EXPECT_EQ(entry->hash, resHash(d.song));
    EXPECT_EQ(entry->size, 300000);
    // The new hash and size must be in the list file on disk as well as in memory.
    EXPECT_NE(KitGame::read(d.game.cache / "music.ver.txt")
                  .find("sounds/Track|" + entry->hash + "|300000|2"),
              std::string::npos);
}

TEST(DownloadTest, PartialFilesThatCannotContinueStartAfresh) {
    struct Case {
        const char* what;
        std::string temp;
        std::string version;  // of the partial file's mark
        Fault fault;
        std::string range;  // asked for
    };
    // The 1000 bytes of 'x' are not the song's beginning, so keeping them would spoil the result.
    // In the first case the mark matches list version 2 and the kit tries to resume, but the
    // server sends the whole object: appending it would give 301000 bytes. In the other two the
    // mark is old or absent, and the kit must not ask for a continuation at all.
    const Case cases[] = {
        {"a 200 answer to the range restarts the file", std::string(1000, 'x'), "2",
         Fault::IgnoreRange, "bytes=1000-"},
        {"a partial file of an older list version", std::string(1000, 'x'), "1", Fault::None,
         "bytes=0-"},
        {"a partial file of no known version", std::string(1000, 'x'), "", Fault::None, "bytes=0-"},
    };
    for (const auto& c : cases) {
        // A new setup for each case, so that neither cached files nor recorded requests carry
        // over.
        SongDownload d;
        d.leaveTemp(c.temp, c.version);
        d.server.setFault(d.kRemotePath, c.fault);
        EXPECT_FALSE(d.download()) << c.what;
        // Exactly one request: the restart happens within the same transfer, without asking again.
        EXPECT_EQ(d.ranges(), std::vector<std::string>{c.range}) << c.what;
        EXPECT_TRUE(KitGame::read(d.file) == d.song) << c.what;
    }
}

// The partial file has all 300000 bytes, so resuming asks for bytes=300000-, one past the last
// byte, 299999. The server cannot satisfy that range. The attempt fails, but it must remove the
// partial file, or each later attempt would ask for the same range again.
TEST(DownloadTest, PartialFileHoldingTheWholeObjectIsDroppedOn416) {
    SongDownload d;
    d.leaveTemp(d.song, "2");
    EXPECT_TRUE(d.download());
    EXPECT_FALSE(fs::exists(d.temp)) << "the next attempt starts from byte 0";
    EXPECT_FALSE(d.download());
    EXPECT_EQ(d.ranges(), (std::vector<std::string>{"bytes=300000-", "bytes=0-"}));
    EXPECT_TRUE(KitGame::read(d.file) == d.song);
}

TEST(DownloadTest, EmptyBodyNeverReplacesAGoodFile) {
    KitGame game;
    StorageServer server(game.remote);
    // The cache holds a good copy of version 1; the remote list 2 has another.
    KitGame::write(game.streaming / "game-141/tables/a.txt", "packaged");
    KitGame::lists(game.streaming, 1);
    const std::string good = "downloaded before";
    KitGame::write(game.cache / "game-141/tables/a.txt", good);
    KitGame::write(game.cache / "vercache.ver.txt", "Ver:1\ngame-141|H|1\n");
    // The cached list describes the good copy by its hash and its 17 bytes, so the kit starts with
    // the file as already downloaded.
    KitGame::write(game.cache / "game-141.ver.txt",
                   "Ver:1|FileCount:1\ntables/a.txt|" + resHash(good) + "|17|2\n");
    KitGame::write(game.remote / "game-141/tables/a.txt", "newer");
    KitGame::lists(game.remote, 2);
    server.setFault("game-141/tables/a.txt", Fault::EmptyBody);
    game.begin(server.urlTemplate());

    // One result for each file marked for update; here that is the one table whose remote copy
    // differs.
    const auto results = game.downloadMarked();
    ASSERT_EQ(results.size(), 1u);
    ASSERT_TRUE(results[0]);
    EXPECT_TRUE(results[0]->starts_with("下载size==0http://127.0.0.1:")) << *results[0];
    EXPECT_EQ(KitGame::read(game.cache / "game-141/tables/a.txt"), good);
    const auto entry = game.kit().GetResInfo("game-141", "tables/a.txt");
    EXPECT_EQ(entry->state, ResState_UseDownloaded);
    // Hash and size must go on describing the copy in place, not the remote one. If they took the
    // remote values, the list would no longer match the file.
    EXPECT_EQ(entry->hash, resHash(good));
    EXPECT_EQ(entry->size, 17);
    EXPECT_TRUE(entry->needupdate) << "asked for again at the next start";
}

TEST(DownloadTest, BytesThatDifferFromTheListNeverReplaceTheCopyInPlace) {
    struct Case {
        Fault fault;
        // Handed to setFault as its amount. For the short body it is 4 of the 13 bytes of "newer
        // content", the two numbers the message names.
        std::int64_t bytes;
        const char* says;  // in the download's error, or else in the log
        bool tempKept;     // a short body is resumed later
    };
    for (const Case c : {Case{Fault::WrongBytes, 0, "its hash is", false},
                         Case{Fault::ShortBody, 4, "4 bytes arrived, the list says 13", true},
                         Case{Fault::Endless, 0, "is larger than listed", false}}) {
        KitGame game;
        StorageServer server(game.remote);
        // The cache holds a good copy of version 1; the remote list 2 has another.
        KitGame::write(game.streaming / "game-141/tables/a.txt", "packaged");
        KitGame::lists(game.streaming, 1);
        const std::string good = "downloaded before";
        const std::string newer = "newer content";
        KitGame::write(game.cache / "game-141/tables/a.txt", good);
        KitGame::write(game.cache / "vercache.ver.txt", "Ver:1\ngame-141|H|1\n");
        KitGame::write(game.cache / "game-141.ver.txt",
                       "Ver:1|FileCount:1\ntables/a.txt|" + resHash(good) + "|17|2\n");
        KitGame::write(game.remote / "game-141/tables/a.txt", newer);
        KitGame::lists(game.remote, 2);
        server.setFault("game-141/tables/a.txt", c.fault, c.bytes);
        const fs::path temp = game.cache / "game-141/tables/a.txt.temp";

        // This start, and the next one, whose remote check finds the group
        // at the storage's version: its list is asked for again while a file
        // of it waits, so the second download is checked too.
        for (int start = 0; start < 2; ++start) {
            const std::string where = fmt::format("{} start {}", c.says, start);
            game.begin(server.urlTemplate());
            const auto results = game.downloadMarked();
            ASSERT_EQ(results.size(), 1u) << where;
            ASSERT_TRUE(results[0]) << where;
            // The error opens with the same words as for an empty body, so the actual cause has to
            // be looked for further on in the text or in the log.
            EXPECT_TRUE(results[0]->starts_with("下载size==0http://127.0.0.1:")) << *results[0];
            EXPECT_TRUE(results[0]->find(c.says) != std::string::npos ||
                        game.log.countContaining(c.says) > 0)
                << where << ": " << *results[0];
            EXPECT_EQ(KitGame::read(game.cache / "game-141/tables/a.txt"), good) << where;
            const auto entry = game.kit().GetResInfo("game-141", "tables/a.txt");
            EXPECT_EQ(entry->state, ResState_UseDownloaded) << where;
            EXPECT_EQ(entry->hash, resHash(good)) << where;
            EXPECT_TRUE(entry->needupdate) << where;
            // A short body may be a good beginning and stays for resuming. Bytes with a wrong hash
            // or beyond the listed size cannot be continued, so their partial file goes.
            EXPECT_EQ(fs::exists(temp), c.tempKept) << where;
        }
        // One request for the group's list per start. A single one would mean that the second
        // start took the group as up to date and did not fetch the list.
        EXPECT_EQ(server.requestsFor("game-141.ver.txt").size(), 2u) << c.says;

        // The storage mends its bytes: the next download brings them.
        server.setFault("game-141/tables/a.txt", Fault::None);
        // No new start is needed, as the entry is still marked for update. In the short-body case
        // this download begins with a partial file in place and must still end with the full
        // content.
        EXPECT_EQ(game.downloadMarked(), std::vector<ResError>{std::nullopt}) << c.says;
        EXPECT_EQ(KitGame::read(game.cache / "game-141/tables/a.txt"), newer) << c.says;
        EXPECT_EQ(game.kit().GetResInfo("game-141", "tables/a.txt")->hash, resHash(newer));
    }
}

TEST(DownloadTest, UnlistedNamesThatLeaveTheGroupAreNeverAskedFor) {
    KitGame game;
    StorageServer server(game.remote);
    KitGame::lists(game.streaming, 1);
    KitGame::lists(game.remote, 1);
    game.begin(server.urlTemplate());
    // Forgets the requests that begin made, so the check at the end sees only what the names below
    // cause.
    server.clearRequests();
    // Names a downloaded table could hand to a loader.
    for (const std::string& name :
         {std::string("../escape.txt"), std::string("/etc/passwd"),
          std::string("notes/x/..") + '\0' + "/nul.txt", std::string("notes/\x1b[2J.txt")}) {
        // A climbing path, an absolute one, one with an embedded NUL and one with a control
        // character. No frame runs between the call and the check, so the refusal has to come from
        // within Download itself.
        std::optional<ResError> result;
        game.kit().Download("music", name, [&](ResInfo&, const ResError& e) { result = e; }, {});
        ASSERT_TRUE(result) << "answered at once";
        ASSERT_TRUE(*result);
        EXPECT_TRUE((*result)->starts_with("bad name: ")) << **result;
        EXPECT_FALSE(game.kit().CheckResInfoExist("music", name)) << "not added to the list";
    }
    // Lets work that might have been queued reach the server before its request log is expected to
    // be empty.
    game.settle();
    EXPECT_TRUE(server.requests().empty());
}

TEST(DownloadTest, TransferThatStallsMidwayEndsAsNetworkError) {
    SongDownload d;
    d.game.kit().idleTimeout = 0.5;  // seconds of silence
    // The server sends 50000 bytes and then goes quiet with the connection open, so only the idle
    // time-out can end the transfer.
    d.server.setFault(d.kRemotePath, Fault::StallAfter, 50000);
    const ResError error = d.download();
    // Comes before the first ASSERT, which leaves the test when it fails, so the stalled transfer
    // is let go in either case.
    d.server.release();
    ASSERT_TRUE(error);
    // What arrived before the silence is kept for resuming, as after a cut.
    EXPECT_EQ(fs::file_size(d.temp), 50000u);
    const auto names = d.game.eventNames();
    EXPECT_EQ(names,
              (std::vector<std::string>{"request_song", "network_err", "download_song_failed"}));
    // Index 1 is the network_err event, whose type parameter carries the reason.
    EXPECT_NE(d.game.events()[1]["params"]["type"].get<std::string>().find("idle time-out"),
              std::string::npos)
        << d.game.events()[1].dump();
}

TEST(DownloadTest, FailedDownloadsAreReportedByKind) {
    struct Case {
        const char* group;
        const char* path;
        std::vector<std::string> events;
    };
    // The path decides which events are sent: sounds are reported as songs and notes as points,
    // each with a request and a failure event around the network error. Other files report the
    // network error alone.
    const Case cases[] = {
        {"music", "sounds/s1", {"request_song", "network_err", "download_song_failed"}},
        {"music", "notes/n1.txt", {"request_points", "network_err", "download_points_failed"}},
        {"game-141", "tables/t.txt", {"network_err"}},
    };
    for (const auto& c : cases) {
        KitGame game;
        StorageServer server(game.remote);
        KitGame::lists(game.streaming, 1);
        KitGame::lists(game.remote, 1);
        game.begin(server.urlTemplate());
        std::optional<ResError> result;
        game.kit().Download(c.group, c.path, [&](ResInfo&, const ResError& e) { result = e; }, {});
        ASSERT_TRUE(game.runUntil([&] { return result.has_value(); })) << c.path;
        EXPECT_TRUE(*result) << c.path;
        EXPECT_EQ(game.eventNames(), c.events) << c.path;
        const auto events = game.events();
        // The last part of the path with its extension: "sounds/s1" gives "s1" and "notes/n1.txt"
        // gives "n1.txt".
        const std::string sid = fs::path(c.path).filename().string();
        for (const auto& event : events) {
            const auto& params = event["params"];
            // Checked only on events that carry the parameter.
            if (params.contains("sid")) {
                EXPECT_EQ(params["sid"], sid) << event.dump();
            }
            if (params.contains("lan")) {
                EXPECT_EQ(params["lan"], "German") << event.dump();
            }
        }
        const auto entry = game.kit().GetResInfo(c.group, c.path);
        ASSERT_TRUE(entry) << "an unlisted file is listed as remote-only";
        EXPECT_EQ(entry->state, ResState_UseRemote);
        EXPECT_TRUE(entry->needupdate);
    }
}

}  // namespace
}  // namespace qv::game::test
