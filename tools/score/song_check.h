#pragma once
// Measures the built songs as the game will play them: decodes each song's
// audio, finds its onsets and loudness, and holds its charts against the
// music and against the level's chart rules.

#include <string>

namespace qv::score {

struct CheckLimits {
    double onsetToleranceMs = 25;
    double minOnsetShare = 0.95;           // of each chart's playable notes
    double maxLoudnessSpread = 2.0;        // LU across all songs
    double normalDensity[2] = {1.5, 3.0};  // notes per second
    double hardDensity[2] = {3.0, 6.0};
    double lengthSeconds[2] = {60, 100};
    double bpm[2] = {90, 170};
    bool listMisses = false;  // print the time of every note that has no onset
};

// Checks every song whose metadata lies in <contentDir>/Sounds/Songs. Prints a
// table, one line a chart; returns the exit code (0 all good, 1 otherwise).
int checkSongs(const std::string& contentDir, const CheckLimits& limits = {});

}  // namespace qv::score
