#pragma once

namespace qv::game {

// Registers PlayGameWnd as the pre-level window of video levels
// (PreLevelWindow); the game's start-up calls this once.
void ProvidePreLevelWindow();

}  // namespace qv::game
