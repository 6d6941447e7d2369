#pragma once

namespace qv::game {

// Registers the running level's song time for the UI (LevelTimeSource) in
// the running game; its start-up calls this once.
void ProvideLevelTime();

}  // namespace qv::game
