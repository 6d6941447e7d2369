#pragma once
// Turns one score into the song's files in the content folder:
//   Sounds/Songs/<name>.ogg     the music
//   Notes/<name>.txt            the normal chart
//   Notes/<name>_h.txt          the hard chart, when the score has one
//   Notes/<tutorial>.txt        the first-run lesson, when the score has one
//   Sounds/Songs/<name>.json    tempo, length, preview window and chart facts

#include <string>

namespace qv::score {

struct RenderOptions {
    std::string scorePath;
    std::string contentDir;
    std::string soundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
    std::string wavPath;  // also write the mastered song as WAV, for inspection
    double targetLufs = -15.0;
    double ceilingDb = -1.5;  // dBTP, with room for the codec
};

// Returns the process exit code; reports to standard error.
int renderSong(const RenderOptions& options);

}  // namespace qv::score
