// File and path utilities.

#include <gtest/gtest.h>

#include "kit_fixture.h"
#include "resources/file_utility.h"

namespace qv::game::test {
namespace {

// Runs the file helpers on real files in a scratch data folder and checks both the returned value
// and what is left on disk. The first test is a chain: the folder deleted halfway holds the result
// of the renames, and the lines file written later is the source of the copy. The second builds a
// small song tree for the listings, then checks the functions that turn one path into another.
TEST(FileUtilityTest, SafeOperationsReplaceDeleteAndReportFailure) {
    KitGame game;
    const fs::path dir = game.data / "files";
    const std::string a = (dir / "a.txt").string();
    const std::string b = (dir / "b.txt").string();
    KitGame::write(a, "new");
    KitGame::write(b, "old");
    // Without its write bit, the target would refuse an ordinary user who opened it for writing,
    // so the rename has to replace the file itself.
    fs::permissions(b, fs::perms::owner_read);
    EXPECT_TRUE(FileUtility::SafeRenameFile(a, b)) << "onto an existing, read-only target";
    EXPECT_EQ(KitGame::read(b), "new");
    EXPECT_FALSE(fs::exists(a));
    // The first rename used up a.txt. The target must not be removed before the source is known to
    // exist, or b.txt would be lost here.
    EXPECT_TRUE(FileUtility::SafeRenameFile(a, b)) << "a missing source changes nothing";
    EXPECT_EQ(KitGame::read(b), "new");
    EXPECT_FALSE(FileUtility::SafeRenameFile("", b));

    // A folder with a read-only file and a subfolder goes entirely.
    KitGame::write(dir / "sub/deep.txt", "x");
    fs::permissions(dir / "sub/deep.txt", fs::perms::owner_read);
    EXPECT_TRUE(FileUtility::SafeDeleteDir(dir.string()));
    EXPECT_FALSE(fs::exists(dir));
    EXPECT_TRUE(FileUtility::SafeDeleteDir(dir.string())) << "a missing folder is no failure";

    // A write into a folder that cannot be made fails with its reason logged.
    KitGame::write(game.data / "blocker", "a file, not a folder");
    EXPECT_FALSE(FileUtility::SafeWriteAllText((game.data / "blocker/x.txt").string(), "text"));
    EXPECT_EQ(game.log.countStartingWith("SafeWriteAllText failed! path = "), 1u);
    EXPECT_TRUE(FileUtility::SafeWriteAllLines((game.data / "w/lines.txt").string(), {"a", "b"}));
    EXPECT_EQ(FileUtility::SafeReadAllLines((game.data / "w/lines.txt").string()),
              (std::vector<std::string>{"a", "b"}));
    // The folder "c" does not exist yet, so the copy has to make it. The bytes read back also show
    // that each written line ends in a newline, the last one included.
    EXPECT_TRUE(FileUtility::SafeCopyFile((game.data / "w/lines.txt").string(),
                                          (game.data / "c/copy.txt").string()));
    EXPECT_EQ(KitGame::read(game.data / "c/copy.txt"), "a\nb\n");
    EXPECT_FALSE(
        FileUtility::SafeCopyFile((game.data / "none").string(), (game.data / "c/x").string()));
}

TEST(FileUtilityTest, ListingsAndNames) {
    KitGame game;
    // An empty path gives no list, while an existing empty folder gives a list with nothing in it.
    EXPECT_FALSE(FileUtility::GetAllFilesInFolder(""));
    fs::create_directories(game.data / "empty");
    EXPECT_EQ(FileUtility::GetAllFilesInFolder((game.data / "empty").string()),
              std::vector<std::string>{});
    KitGame::write(game.data / "songs/a.MP3", "");
    KitGame::write(game.data / "songs/deep/b.ogg", "");
    KitGame::write(game.data / "songs/c.txt", "");
    const std::string songs = (game.data / "songs").string();
    EXPECT_EQ(FileUtility::GetAllFilesInFolder(songs)->size(), 3u);
    // The flag turns the filter round: false keeps a.MP3 and b.ogg, in any case and at any depth,
    // and true leaves just c.txt.
    EXPECT_EQ(FileUtility::GetSpecifyFilesInFolder(songs, {".mp3", ".ogg"}, false)->size(), 2u);
    EXPECT_EQ(FileUtility::GetSpecifyFilesInFolder(songs, {".mp3", ".ogg"}, true)->size(), 1u);
    EXPECT_EQ(FileUtility::GetSpecifyFilesInFolder(songs, std::string("*.ogg"))->size(), 1u);

    // The package prefix, spaces and last extension go, and other dots become underscores:
    // "Beat.Box.ogg" gives "beat_box". A leading dot starts no extension, so ".hidden" keeps its
    // word.
    const std::pair<std::string, std::optional<std::string>> bundleNames[] = {
        {"Assets/AssetsPackage/UI/Main Menu.prefab", "ui/mainmenu"},
        {"Songs/v1.2/Beat.Box.ogg", "songs/v1_2/beat_box"},
        {".hidden", "_hidden"},
        {"", std::nullopt},
    };
    for (const auto& [path, name] : bundleNames)
        EXPECT_EQ(FileUtility::AssetBundlePathToAssetBundleName(path), name) << path;
    EXPECT_EQ(FileUtility::GetFileExtension("a/B.TXT"), ".txt");
    EXPECT_EQ(FileUtility::GetFileExtension("a/B"), "");
    EXPECT_EQ(FileUtility::GetWritablePath("x/y.txt"), game.data.generic_string() + "/x/y.txt");
    EXPECT_EQ(FileUtility::LoadFile("none.bin", false), std::nullopt);
}

}  // namespace
}  // namespace qv::game::test
