#pragma once
// The rules between the data tables: every id a row names has its row, the
// rows the game asks for by id exist, and the catalogue's songs have their
// charts, audio and a preview inside the song.

#include "contentcheck/content_files.h"
#include "contentcheck/content_tables.h"
#include "contentcheck/findings.h"
#include "contentcheck/name_uses.h"

namespace qv::contentcheck {

// The game's fixed numbers that the tables must match.
inline constexpr int kSceneDelayMs = 150;   // the default calibration is -150 ms
inline constexpr int kSongReward = 20;      // a card shows at most 20 earned gems
inline constexpr int kMaxGroupSongs = 10;   // song slots of a group card
inline constexpr int kHotDiamondSongs = 6;  // recommendations taken from the hot list

// Checks the tables and returns the names they use (text keys, sprites,
// templates), for the checks that resolve those.
NameUses checkTables(const ContentTables& tables, const ContentFiles& files, Findings& findings);

}  // namespace qv::contentcheck
