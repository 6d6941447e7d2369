#pragma once

namespace qv::game {

// Registers LeaderboardWnd as the local game services' leaderboard window
// (LeaderboardWindow); the game's start-up calls this once.
void ProvideLeaderboardWindow();

}  // namespace qv::game
