#pragma once

namespace qv::game {

// Registers LevelWnd as the home library window of song imports
// (LibraryWindow); the game's start-up calls this once.
void ProvideLibraryWindow();

}  // namespace qv::game
