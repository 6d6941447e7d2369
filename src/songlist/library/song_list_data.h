#pragma once
// The data of a song list item (a group card, a tab list, a section): the
// songs in list order. A type of its own, so an item takes it whole.

#include <vector>

#include "data/song_data.h"

namespace qv::game {

struct SongListData {
    std::vector<SongData> songs;
};

}  // namespace qv::game
