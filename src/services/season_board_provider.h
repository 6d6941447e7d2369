#pragma once

namespace qv::game {

// Registers the seasonal event's date and leaderboard (SeasonBoard) for the
// saved state; the game's start-up calls this once.
void ProvideSeasonBoard();

}  // namespace qv::game
