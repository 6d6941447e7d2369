// The beat tracker over the catalogue's own songs, rendered by the build
// from content/music: each song's tempo (or half or double) should be found.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "analysis/clip_analysis.h"

namespace qv::game {
namespace {

namespace fs = std::filesystem;

struct Song {
    std::string file;  // file name without extension
    // The first tempo line wins because a later one is read only while this is still 0.
    float tempo = 0;   // bpm, from the score's first tempo line
};

// Each .score file gives one Song, whichever order the directory yields them in. A "song" line
// carries the id as its second word and the file name as its third, so the id is read only to step
// over it.
std::vector<Song> catalogue() {
    std::vector<Song> songs;
    for (const auto& entry : fs::directory_iterator(fs::path(QV_SOURCE_DIR) / "content/music")) {
        if (entry.path().extension() != ".score") continue;
        std::ifstream in(entry.path());
        Song song;
        for (std::string line; std::getline(in, line);) {
            std::istringstream words(line);
            std::string key;
            words >> key;
            if (key == "song" && song.file.empty()) {
                std::string id;
                words >> id >> song.file;
            } else if (key == "tempo" && song.tempo == 0) {
                words >> song.tempo;
            }
        }
        songs.push_back(song);
    }
    return songs;
}

// The tempo most of the beats carry.
float modeTempo(const BeatTracker& tracker) {
    std::map<float, int> counts;
    for (const auto& [frame, beat] : tracker.beats()) ++counts[beat.bpm];
    float best = 0;
    int most = 0;
    // The map runs from the lowest bpm up and only a larger count replaces the best, so a tie goes
    // to the slower tempo. Without beats the result stays 0.
    for (auto [bpm, count] : counts)
        if (count > most) {
            most = count;
            best = bpm;
        }
    return best;
}

bool matches(float found, float tempo) {
    // The tolerance scales with the candidate: a score tempo of 120 accepts 57.6 to 62.4, 115.2 to
    // 124.8 and 230.4 to 249.6.
    for (float t : {tempo, tempo * 0.5f, tempo * 2.0f})
        if (std::fabs(found - t) <= t * 0.04f) return true;
    return false;
}

TEST(CatalogueTempo, TrackerFindsTheSongsTempos) {
    const char* override = std::getenv("QV_SONGS_DIR");
    const fs::path dir =
        override ? fs::path(override) : fs::path(QV_BINARY_DIR) / "content/Sounds/Songs";
    // A build without rendered songs skips the test, but once the folder exists a single song that
    // fails to load ends it.
    if (!fs::exists(dir)) GTEST_SKIP() << "songs not built in " << dir;
    int found = 0, total = 0;
    for (const Song& song : catalogue()) {
        auto clip = AudioClip::loadFile((dir / (song.file + ".ogg")).string());
        ASSERT_TRUE(clip) << clip.error();
        ClipAnalysis analysis;
        analysis.AnalyzeClip(*clip);
        const float bpm = modeTempo(analysis.beatTracker());
        const bool ok = matches(bpm, song.tempo);
        found += ok;
        ++total;
        std::printf("%-16s score %5.1f  found %5.1f  %s\n", song.file.c_str(), song.tempo, bpm,
                    ok ? "yes" : "no");
    }
    std::printf("tempo found for %d of %d songs\n", found, total);
    // The count is pinned, so adding or removing a score means changing it here. Two of the 16
    // songs may miss.
    EXPECT_EQ(total, 16);
    EXPECT_GE(found, 14);
}

}  // namespace
}  // namespace qv::game
