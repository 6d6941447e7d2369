// The version store: list forms, the package stage, the cache merge and the
// lists the package build writes.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "kit_fixture.h"
#include "resources/const.h"
#include "resources/local_version.h"
#include "resources/res_errors.h"
#include "resources/ver_info.h"
#include "resources/version_text.h"

namespace qv::game::test {
namespace {

using namespace Resvane;

TEST(VersionStoreTest, CachedGroupListReadsBackFlagsAndWritesItselfAgain) {
    KitGame game;
    // The last field joins the place of the file with the update mark: 19 is 16 + 3 and reads as
    // UseRemote with needupdate set, while 2 reads as UseDownloaded without it.
    const std::string text =
        "Ver:4|FileCount:3\n"
        "tables/a.txt|AAAAAAAAAAAAAAAAAAAAAAAAAAA=|10|19\n"
        "tables/b.txt|BBBBBBBBBBBBBBBBBBBBBBBBBBB=|20|2\n"
        "sounds/c|CCCCCCCCCCCCCCCCCCCCCCCCCCC=|30|1\n";
    KitGame::write(game.cache / "g.ver.txt", text);
    VerInfo group("g", "", 0);
    ASSERT_TRUE(group.ReadLocal(game.cache / "g.ver.txt"));
    EXPECT_EQ(group.listverid(), 4);
    EXPECT_EQ(group.groupfilecount(), 3);
    const auto a = group.listfiles.find("tables/a.txt");
    EXPECT_EQ(a->state, ResState_UseRemote);
    EXPECT_TRUE(a->needupdate);
    // The part of the name after the last slash.
    EXPECT_EQ(a->FileName, "a.txt");
    EXPECT_EQ(group.listfiles.find("tables/b.txt")->state, ResState_UseDownloaded);
    EXPECT_FALSE(group.listfiles.find("tables/b.txt")->needupdate);
    EXPECT_EQ(group.listfiles.find("sounds/c")->size, 30);
    // "sounds/c" stays behind the "tables/" entries, so the order is that of the list and not
    // alphabetical.
    EXPECT_EQ(group.ToText(), text) << "written in list order, one LF per line";

    // Lists the merge must not take: the group then keeps its package entries.
    const std::pair<const char*, std::string> unreadable[] = {
        {"three-field form", "Ver:4|FileCount:1\ntables/a.txt|H|10\n"},
        {"no place", "Ver:4|FileCount:1\ntables/a.txt|H|10|16\n"},
        {"bad number", "Ver:4|FileCount:1\ntables/a.txt|H|ten|1\n"},
        {"header only", "Ver:4|FileCount:0\n"},
    };
    // Each round overwrites the same file and reads it into a new VerInfo, so nothing carries over
    // from the case before.
    for (const auto& [what, list] : unreadable) {
        KitGame::write(game.cache / "bad.ver.txt", list);
        VerInfo bad("bad", "", 0);
        EXPECT_FALSE(bad.ReadLocal(game.cache / "bad.ver.txt")) << what;
    }
    // A file that does not exist gives false like an unreadable one, without an exception.
    VerInfo missing("missing", "", 0);
    EXPECT_FALSE(missing.ReadLocal(game.cache / "missing.ver.txt"));

    // A cached list written by a game that took any name is checked, not
    // trusted: its bad names go, the rest of the group stays.
    KitGame::write(game.cache / "old.ver.txt", std::string("Ver:4|FileCount:3\nx/..") + '\0' +
                                                   "/nul.txt|H|1|19\n../up.txt|H|1|19\n"
                                                   "tables/b.txt|H|20|2\n");
    VerInfo old("old", "", 0);
    ASSERT_TRUE(old.ReadLocal(game.cache / "old.ver.txt"));
    ASSERT_EQ(old.listfiles.size(), 1u);
    EXPECT_EQ(old.listfiles.find("tables/b.txt")->state, ResState_UseDownloaded);
}

TEST(VersionStoreTest, PackageListsParseWithMarkSeparatorsAndCrLf) {
    KitGame game;
    // A group list with a byte-order mark, "@" separators and CR LF; its
    // hash in the all-groups list is taken over the bytes as stored.
    const std::string list =
        "\xEF\xBB\xBFVer:7|FileCount:3\r\n"
        "tables/a.txt@HASHA@5\r\n\r\n"
        "tables/b.txt|HASHB|6\r\n"
        "tables/a.txt|HASHA2|7\r\n";
    KitGame::write(game.streaming / "game-141.ver.txt", list);
    KitGame::write(game.streaming / "music.ver.txt", "Ver:7|FileCount:0\n");
    // The hash for "music" is wrong on purpose and the one for "game-141" right, so the log must
    // show a mismatch for exactly one of them.
    KitGame::write(game.streaming / "allver-141.ver.txt",
                   "\xEF\xBB\xBFVer:7\ngame-141|" + resHash(list) + "|2\nmusic|wrong|0\n");

    const auto answers = game.begin("", false);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0]);
    auto& store = *game.kit().verLocal;
    EXPECT_EQ(store.ver(), 7);
    const VerInfo* group = store.findGroup("game-141");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->listverid(), 7);
    EXPECT_EQ(group->listfiles.size(), 2u);
    EXPECT_EQ(group->listfiles.find("tables/a.txt")->hash, "HASHA2")
        << "a repeated name: the later line wins";
    EXPECT_EQ(group->listfiles.find("tables/b.txt")->size, 6);
    EXPECT_EQ(game.log.count("(Ver)hash 不匹配:game-141"), 0u);
    // A mismatch is logged but does not drop the group: "music" is still in the list written to
    // the cache below.
    EXPECT_EQ(game.log.count("(Ver)hash 不匹配:music"), 1u);
    EXPECT_EQ(game.log.count("文件数量不匹配:game-141"), 1u)
        << "3 in the header, 2 in the all-groups list";
    // Without a cache the store was written there.
    EXPECT_EQ(KitGame::read(game.cache / "vercache.ver.txt"),
              "Ver:7\ngame-141|" + resHash(list) + "|2\nmusic|wrong|0\n");
}

TEST(VersionStoreTest, MalformedListNamesItsFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"Ver:1\ngame-141|H\n", "allver line 2: field 3 is missing"},
        {"Ver:x\n", "allver line 1: \"x\" is not a 32-bit number"},
        {"Ver:1\n\ngame-141|H|99999999999\n",
         "allver line 3: \"99999999999\" is not a 32-bit number"},
    };
    for (const auto& [text, message] : cases) {
        KitGame game;
        LocalVersion store(game.kit());
        // Caught by hand instead of with EXPECT_THROW, since the message is part of what is
        // checked.
        try {
            store.InitGroups(text, "allver");
            ADD_FAILURE() << "no error for " << text;
        } catch (const ResFormatError& e) {
            EXPECT_TRUE(std::string(e.what()).starts_with(message)) << e.what();
        }
    }
}

// The two versions are those of the group's list, in the cache and in the package; `count` and
// `version` are what the merged group must report.
struct MergeCase {
    const char* what;
    int cachedVersion;
    int packageVersion;
    std::string a;  // hash that tables/a.txt ends with
    bool onlyCachedKept;
    int count;
    int version;
};

TEST(VersionStoreTest, CacheMergesOverThePackageByListVersion) {
    // In both cases each side lists two files with "tables/a.txt" in common, so the merged group
    // holds three: a, c from the cache and p from the package. The higher list version decides
    // whose entry for a is kept.
    const MergeCase cases[] = {
        // An app update with newer package lists: its entries win, files known
        // only to the cache (added remotely) stay.
        {"newer package", 5, 7, "PKG", true, 3, 7},
        // Downloads of a newer remote list win over an older package.
        {"newer cache", 7, 5, "CACHED", true, 3, 7},
    };
    for (const auto& c : cases) {
        KitGame game;
        KitGame::write(
            game.streaming / "game-141.ver.txt",
            fmt::format("Ver:{}|FileCount:2\ntables/a.txt|PKG|1\ntables/p.txt|PKGONLY|2\n",
                        c.packageVersion));
        KitGame::write(game.streaming / "allver-141.ver.txt",
                       fmt::format("Ver:{}\ngame-141|H|2\n", c.packageVersion));
        // Version 6 differs from both 5 and 7, so a store that took its version from this header
        // would fail the last check.
        KitGame::write(game.cache / "vercache.ver.txt", "Ver:6\ngame-141|H|2\n");
        KitGame::write(
            game.cache / "game-141.ver.txt",
            fmt::format("Ver:{}|FileCount:2\ntables/a.txt|CACHED|9|18\ntables/c.txt|ONLY|3|2\n",
                        c.cachedVersion));
        game.begin("", false);
        const VerInfo* group = game.kit().verLocal->findGroup("game-141");
        ASSERT_NE(group, nullptr) << c.what;
        // The hash tells which side won, as the package writes PKG and the cache CACHED for the
        // same name.
        EXPECT_EQ(group->listfiles.find("tables/a.txt")->hash, c.a) << c.what;
        EXPECT_EQ(group->listfiles.contains("tables/c.txt"), c.onlyCachedKept) << c.what;
        EXPECT_TRUE(group->listfiles.contains("tables/p.txt")) << c.what;
        EXPECT_EQ(group->groupfilecount(), c.count)
            << c.what << ": package-only files add to the count";
        EXPECT_EQ(group->listverid(), c.version) << c.what;
        EXPECT_EQ(game.kit().verLocal->ver(), c.packageVersion)
            << c.what << ": the cached header only informs";
    }
}

TEST(VersionStoreTest, UpdateFlagSurvivesARestartAndUnknownGroupsAreNotSaved) {
    KitGame game;
    KitGame::write(game.streaming / "game-141/tables/a.txt", "alpha");
    // The lists are made after the file is in place, since they have to carry its hash.
    KitGame::lists(game.streaming, 3);
    game.begin("", false);
    auto entry = game.kit().GetResInfo("game-141", "tables/a.txt");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->hash, resHash(std::string("alpha")));
    // The entry belongs to the store, so marking it here is what the Save below writes out.
    entry->needupdate = true;
    // The unknown group is logged and skipped, and the known one beside it is still saved.
    game.kit().verLocal->Save({"game-141", "nowhere"});
    EXPECT_EQ(game.log.count("指定的Group:nowhere 不存在于版本库中，无法保存"), 1u);
    EXPECT_FALSE(fs::exists(game.cache / "nowhere.ver.txt"));

    // The next start lists the marked file again.
    game.begin("", false);
    // The mark can have come only from the cache that Save wrote, as the package lists were not
    // touched. The unknown group again costs a log line and nothing more.
    const auto marked = game.kit().GetNeedDownloadRes({"game-141", "nowhere"});
    ASSERT_EQ(marked.size(), 1u);
    EXPECT_EQ(marked[0]->name, "tables/a.txt");
    EXPECT_EQ(game.log.count("指定的Group:nowhere 不存在于版本库中"), 1u);
}

TEST(VersionStoreTest, WrittenListsFollowTheFolderAndRiseOnlyOnChange) {
    KitGame game;
    const fs::path folder = game.remote;
    KitGame::write(folder / "game-141/tables/a.txt", "one");
    KitGame::write(folder / "music/sounds/Loud", "x");
    // Must not be listed: the count for "music" below is 1, which is the other file.
    KitGame::write(folder / "music/sounds/intro.temp", "left-over");
    VersionFolderOptions options{{"game-141", "music"}, std::nullopt};
    // With no earlier lists in the folder the version starts at 1.
    auto first = writeVersionFolder(folder, options);
    EXPECT_EQ(first.version, 1);
    EXPECT_TRUE(first.changed);
    // The warning is for "Loud", which has a capital letter and no extension; the list still
    // carries the name as it is on disk.
    ASSERT_EQ(first.warnings.size(), 1u) << "a name without extension is asked for in lower case";
    EXPECT_EQ(KitGame::read(folder / "game-141.ver.txt"),
              "Ver:1|FileCount:1\ntables/a.txt|" + resHash(std::string("one")) + "|3\n");
    EXPECT_EQ(KitGame::read(folder / "music.ver.txt"),
              "Ver:1|FileCount:1\nsounds/Loud|" + resHash(std::string("x")) + "|1\n");
    // The all-groups list hashes the text of each group list, so a change in one file shows in its
    // group's line as well.
    const std::string groupList = KitGame::read(folder / "game-141.ver.txt");
    EXPECT_EQ(KitGame::read(folder / allGroupsListName()),
              "Ver:1\ngame-141|" + resHash(groupList) + "|1\nmusic|" +
                  resHash(KitGame::read(folder / "music.ver.txt")) + "|1\n");

    // The folder now also holds the lists from the first run; they must not count as a change.
    EXPECT_FALSE(writeVersionFolder(folder, options).changed);
    // The new text is as long as the old, 3 bytes, so the change shows in the hash and not in the
    // size.
    KitGame::write(folder / "game-141/tables/a.txt", "two");
    const auto changed = writeVersionFolder(folder, options);
    EXPECT_TRUE(changed.changed);
    EXPECT_EQ(changed.version, 2);
    // The name the build writes and the name the game asks for have to be the same.
    EXPECT_EQ(allGroupsListName(), Const::FILE_VERSION());
}

}  // namespace
}  // namespace qv::game::test
