#pragma once
// The saved record of one imported song: a device audio file charted by the
// game, or a video whose audio was charted. It lives in the preferences under
// keys formed from the song's id ("DIYnoteName-1099313834"); the song's name
// ties the chart file, the record and the song row together.

#include <string>
#include <string_view>

namespace qv::game {

struct DIYData {
    std::string songName;   // the audio file's name without extension, or the video's title
    int songId = 0;         // SongIdOf(songName): zero or negative
    std::string audioPath;  // "file://" + the audio file's path; empty for a video
    std::string noteName;   // the chart's name (file noteName + ".txt" in the chart folder)
    int sceneId = 0;        // SceneData id; 2013 for a video song
    int groundSpeed = 0;    // run speed chosen at import
    int type = 0;           // 0 device file, 1 video
    std::string videoId;    // empty for device files

    // The id of an imported song's name: a 32-bit hash of its UTF-16 code
    // units made non-positive. The same on every run, since it names saved keys.
    static int SongIdOf(std::string_view name);

    // Fills the record of the imported song `name` from the preferences;
    // absent keys keep the record's current values (audioPath reads empty).
    void GetFromPresis(std::string_view name);
    // Stores the six saved fields under their keys.
    void WriteToPresis() const;
};

}  // namespace qv::game
