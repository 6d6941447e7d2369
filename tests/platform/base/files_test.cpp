/*
 * Checks the file helpers against real temporary folders: atomic writes, cleaning up after dead
 * writers, listing, moving and removing, the choice of data and music folders, and the rules for
 * relative paths. Failures come back as false or empty results, and after a failure the tests also
 * look at what is left on disk. The folder rules read the environment through a lookup function,
 * so fake variables stand in for the process's own.
 */
#include "platform/base/files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "temp_dir.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// Builds a lookup that owns its map, so it stays valid after the call. A name not in the map gives
// nullopt, which is distinct from a variable set to the empty string.
EnvLookup fakeEnv(std::map<std::string, std::string, std::less<>> vars) {
    return [vars = std::move(vars)](std::string_view name) -> std::optional<std::string> {
        const auto it = vars.find(name);
        if (it == vars.end()) return std::nullopt;
        return it->second;
    };
}

TEST(Files, AtomicWriteReplacesWholeFilesAndLeavesNoTemporaries) {
    test::TempDir dir;
    const fs::path file = dir / "save.json";
    // The first text is the longer one, so a write that reused the file without shortening it
    // would leave a visible tail.
    ASSERT_TRUE(writeFileAtomic(file, std::string_view("first version, longer than the second")));
    ASSERT_TRUE(writeFileAtomic(file, std::string_view("second")));
    EXPECT_EQ(readFileText(file), "second");
    // Zero bytes inside and at the end show that the length comes from the span and not from a
    // terminator.
    const std::vector<std::uint8_t> bytes{0, 1, 255, 0};
    ASSERT_TRUE(writeFileAtomic(file, std::span<const std::uint8_t>(bytes)));
    EXPECT_EQ(readFileBytes(file), bytes);

    // A target that cannot be replaced (a folder) fails cleanly: no temporary
    // is left beside it and the folder is untouched.
    makeDirs(dir / "taken" / "inner");
    EXPECT_FALSE(writeFileAtomic(dir / "taken", std::string_view("x")));
    EXPECT_TRUE(fs::is_directory(dir / "taken" / "inner"));
    // A missing folder fails too.
    EXPECT_FALSE(writeFileAtomic(dir / "missing" / "f", std::string_view("x")));
    // One listing covers both failures above: a forgotten temporary would appear beside save.json.
    // Folders themselves are not listed.
    EXPECT_EQ(listFilesRecursive(dir.path()), (std::vector<fs::path>{file}));
}

TEST(Files, StaleTemporariesAreRemovedAndNothingElse) {
    test::TempDir dir;
    makeDirs(dir / "DIYNotes");
    // Left by writers that are gone (pid 1 is always running, so a pid that
    // cannot exist stands for a dead one).
    const std::vector<fs::path> stale{dir / "reminders.json.tmp-2147483646-0",
                                      dir / "DIYNotes" / "song.json.tmp-2147483646-17"};
    const std::vector<fs::path> kept{
        dir / "reminders.json",
        dir / "DIYNotes" / "song.json",
        dir / "notes.tmp-x-1",               // not our pattern
        dir / "notes.tmp-12-",               // no counter
        dir / ".tmp-2147483646-0",           // no target name
        dir / "song.tmp-2147483646-0.json",  // our mark mid-name
        dir / "live.json.tmp-1-0",           // a running writer may be mid-write
    };
    for (const auto& f : stale) ASSERT_TRUE(writeFileAtomic(f, std::string_view("half")));
    for (const auto& f : kept) ASSERT_TRUE(writeFileAtomic(f, std::string_view("keep")));
    // One stale file lies at the top and one in DIYNotes, so a count of 2 needs the search to go
    // into subfolders.
    EXPECT_EQ(removeStaleTemporaries(dir.path()), 2);
    std::vector<fs::path> left = kept;
    // The listing comes back sorted by path, while kept is written in the order that suits its
    // remarks.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(listFilesRecursive(dir.path()), left);
    EXPECT_EQ(removeStaleTemporaries(dir / "missing"), 0);
}

TEST(Files, ReadListMoveRemove) {
    test::TempDir dir;
    EXPECT_FALSE(readFileText(dir / "none"));
    EXPECT_FALSE(readFileBytes(dir / "none"));
    ASSERT_TRUE(makeDirs(dir / "b" / "c"));
    ASSERT_TRUE(makeDirs(dir / "b" / "c"));  // already there is fine
    writeFileAtomic(dir / "b" / "c" / "2.txt", std::string_view("2"));
    writeFileAtomic(dir / "b" / "1.txt", std::string_view("1"));
    writeFileAtomic(dir / "a.txt", std::string_view("a"));
    // The files were written deepest first, so this order comes from the listing and not from
    // creation.
    EXPECT_EQ(
        listFilesRecursive(dir.path()),
        (std::vector<fs::path>{dir / "a.txt", dir / "b" / "1.txt", dir / "b" / "c" / "2.txt"}));
    EXPECT_TRUE(listFilesRecursive(dir / "nowhere").empty());

    EXPECT_TRUE(moveFile(dir / "a.txt", dir / "b" / "1.txt"));  // replaces the target
    EXPECT_EQ(readFileText(dir / "b" / "1.txt"), "a");
    EXPECT_FALSE(pathExists(dir / "a.txt"));
    // The source went away with the move above, and a missing source is a failure. Removing is
    // different: a file that is already gone counts as success.
    EXPECT_FALSE(moveFile(dir / "a.txt", dir / "z.txt"));
    EXPECT_TRUE(removeFile(dir / "b" / "1.txt"));
    EXPECT_TRUE(removeFile(dir / "b" / "1.txt"));  // already gone
    EXPECT_FALSE(pathExists(dir / "b" / "1.txt"));
}

TEST(Files, ReadsOfFoldersAndPathsWithNulFailWithoutThrowing) {
    test::TempDir dir;
    ASSERT_TRUE(makeDirs(dir / "x"));
    writeFileAtomic(dir / "x" / "nul.txt", std::string_view("kept"));
    // A NUL byte cuts the path short for the system: "x/.." is the folder.
    const fs::path cut = dir.path().string() + "/x/.." + '\0' + "/nul.txt";
    // Both entries lead to a folder as far as the system is concerned, the second one only after
    // the cut at the NUL.
    for (const fs::path& file : {fs::path(dir / "x"), cut}) {
        EXPECT_FALSE(readFileText(file)) << file;
        EXPECT_FALSE(readFileBytes(file)) << file;
    }
    EXPECT_FALSE(writeFileAtomic(cut, std::string_view("no")));
    // The file named after the NUL still has its text, so the refused write did not touch it.
    EXPECT_EQ(readFileText(dir / "x" / "nul.txt"), "kept");
}

TEST(Files, DataAndMusicFoldersFollowTheXdgRules) {
    // The explicit folder beats both variables and is used as given; the "quorvel" subfolder is
    // added only to the folders found through the environment.
    EXPECT_EQ(dataDir("/explicit", fakeEnv({{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/u"}})),
              "/explicit");
    EXPECT_EQ(dataDir({}, fakeEnv({{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/u"}})),
              "/xdg/quorvel");
    // A relative XDG_DATA_HOME is ignored, and so is the empty one below; both fall back to HOME.
    EXPECT_EQ(dataDir({}, fakeEnv({{"XDG_DATA_HOME", "relative"}, {"HOME", "/home/u"}})),
              "/home/u/.local/share/quorvel");
    EXPECT_EQ(dataDir({}, fakeEnv({{"XDG_DATA_HOME", ""}, {"HOME", "/home/u"}})),
              "/home/u/.local/share/quorvel");

    test::TempDir home;
    makeDirs(home / ".config");
    auto env = fakeEnv({{"HOME", home.path().string()}});
    // The .config folder exists but holds no user-dirs.dirs yet, so the answer is the plain Music
    // folder under HOME.
    EXPECT_EQ(userMusicDir(env), home / "Music");
    writeFileAtomic(home / ".config" / "user-dirs.dirs",
                    std::string_view("# written by hand\nXDG_DESKTOP_DIR=\"$HOME/Desk\"\n"
                                     "XDG_MUSIC_DIR=\"$HOME/Songs and more\"\n"));
    // The comment and the desktop entry are skipped, the quotes removed, $HOME replaced, and the
    // blanks inside the name kept.
    EXPECT_EQ(userMusicDir(env), home.path().string() + "/Songs and more");
    test::TempDir config;
    writeFileAtomic(config / "user-dirs.dirs", std::string_view("XDG_MUSIC_DIR=\"/srv/music\"\n"));
    // XDG_CONFIG_HOME takes the place of HOME's .config folder when looking for the file, and an
    // absolute entry is returned unchanged.
    EXPECT_EQ(userMusicDir(fakeEnv({{"HOME", "/h"}, {"XDG_CONFIG_HOME", config.path().string()}})),
              "/srv/music");
}

TEST(Files, SafeRelativePaths) {
    // Dots are refused only when a whole component is "." or "..", so "x..y" and ".hidden" pass.
    for (const char* good : {"a", "a/b.txt", "songs/My Song.ogg", "x..y/z", ".hidden", "a/b/c/d"})
        EXPECT_TRUE(isSafeRelativePath(good)) << good;
    // Besides absolute paths and dot components, empty components ("a//b", "a/") and backslashes
    // are refused, so "..\\x" fails on every platform.
    for (const char* bad :
         {"", "/etc/passwd", "a//b", "a/", "./a", "a/.", "..", "a/../b", "a\\b", "..\\x"})
        EXPECT_FALSE(isSafeRelativePath(bad)) << bad;
    // The length is given by hand: built from the literal alone, the view would end at the NUL and
    // hold just "a", which is accepted.
    EXPECT_FALSE(isSafeRelativePath(std::string_view("a\0b", 3)));
    EXPECT_EQ(joinSafe("/root", "a/b"), fs::path("/root/a/b"));
    EXPECT_FALSE(joinSafe("/root", "../b"));
}

}  // namespace
}  // namespace qv
