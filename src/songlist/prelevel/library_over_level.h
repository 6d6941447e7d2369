#pragma once
// The way out of a level into the song library: the library opens over the
// level scene, which stays loaded, with the scene's light and main camera
// off so that only the menus draw.

namespace qv::game {

// Drops the run's buffs and opens the library over the level.
void OpenLibraryOverLevel();

}  // namespace qv::game
