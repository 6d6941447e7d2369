#pragma once
// The game's facade (GlobalFunc) for the player's imported songs: the charts
// written for them, their ids, and the video id and quality of a video song.

#include <string>
#include <string_view>
#include <vector>

#include "data/song_data.h"

namespace qv::game::GlobalFunc {

// The imported songs: a row for every chart under "<data folder>/DIYNotes".
std::vector<SongData> GetDIYSongs();
std::vector<SongData> GetDIYYTBSongs();
// The id of an imported song: a hash of its name, never positive.
int GetDIYSongId(std::string_view name);

// The video id of the playing song's link: from 3 characters after the first
// "?" (the whole link from its third character when there is none) to the
// first "&", else the first "@". Empty unless it holds only letters, digits,
// "-" and "_".
std::string GetVideoID();
std::string VideoIdOfLink(std::string_view link);
// The saved video quality as a player quality name ("small" ... "highres"),
// empty for an unknown setting.
std::string GetVideoQuality();
std::string VideoQualityName(int quality);

}  // namespace qv::game::GlobalFunc
