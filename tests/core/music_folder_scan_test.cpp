// The music-folder scan: what it lists, its bound, and that it lists on a
// thread of its own.

#include "core/music_folder_scan.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

namespace qv::game::test {
namespace {

namespace fs = std::filesystem;

// Gives each test a fresh directory tree on the real disk. The process id in its name keeps test
// processes running at the same time apart, and SetUp clears whatever an earlier run left under
// that name.
struct MusicFolder : ::testing::Test {
    void SetUp() override {
        fs::remove_all(root);
        fs::create_directories(root / "sub/deeper");
    }
    void TearDown() override { fs::remove_all(root); }
    // Opening the stream creates the file but not its folders, so the parent must exist already.
    void touch(const fs::path& relative) { std::ofstream(root / relative) << "x"; }

    fs::path root = fs::temp_directory_path() / ("music-scan-" + std::to_string(::getpid()));
};

TEST_F(MusicFolder, ListsTheAudioFilesOfEveryFolderInPathOrder) {
    // Upper-case endings count as audio, and only the last extension matters: "f.mp3.part" is left
    // out.
    for (const char* name : {"b.mp3", "a.OGG", "notes.txt", "sub/c.flac", "sub/deeper/d.WAV",
                             "sub/e.m4a", "cover.jpg", "sub/f.mp3.part"})
        touch(name);
    fs::create_directories(root / "folder.mp3");  // a folder is no file
    std::string problem;
    const auto files = MusicFolderScan::List(root, problem);
    EXPECT_EQ(problem, "");
    const std::vector<fs::path> expected{root / "a.OGG", root / "b.mp3", root / "sub/c.flac",
                                         root / "sub/deeper/d.WAV", root / "sub/e.m4a"};
    EXPECT_EQ(files, expected);

    std::string missing;
    // A missing folder gives an empty list and a filled problem text rather than an exception.
    EXPECT_TRUE(MusicFolderScan::List(root / "nowhere", missing).empty());
    EXPECT_NE(missing, "");
}

TEST_F(MusicFolder, StopsAtItsBoundAndSaysSo) {
    // The <= makes one file more than the bound, 5001 for a bound of 5000, the smallest number
    // that must be cut.
    for (std::size_t i = 0; i <= MusicFolderScan::kMaxFiles; ++i)
        touch(fs::path("sub") / ("song" + std::to_string(i) + ".mp3"));
    std::string problem;
    EXPECT_EQ(MusicFolderScan::List(root, problem).size(), MusicFolderScan::kMaxFiles);
    EXPECT_NE(problem.find("more than 5000 audio files"), std::string::npos) << problem;
}

TEST_F(MusicFolder, AScanListsOnAThreadOfItsOwn) {
    touch("a.mp3");
    const auto scan = MusicFolderScan::Start(root);
    // The deadline turns a scan that never finishes into a failed test instead of a hang.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!scan->done() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The results are read only once the scan reports done, since another thread fills them.
    ASSERT_TRUE(scan->done());
    EXPECT_NE(scan->listedOn(), std::this_thread::get_id());
    EXPECT_EQ(scan->files(), std::vector<fs::path>{root / "a.mp3"});
}

}  // namespace
}  // namespace qv::game::test
