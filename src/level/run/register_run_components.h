#pragma once

namespace qv::game {

// Makes the level driver's components known to templates: GameScene,
// RunPathController and the development aid LevelQuickPlay.
void registerRunComponents();

}  // namespace qv::game
