#pragma once

namespace qv::game {

// Makes the start-up component and the scene controllers known to templates
// by name (MainScript, StartScene, splashScene, HomeScene, LevelScene).
// Idempotent.
void registerCoreComponents();

}  // namespace qv::game
