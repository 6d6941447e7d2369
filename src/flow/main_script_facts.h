#pragma once

namespace qv::game {

// Registers the start-up's facts of this run (StartUpFacts) for the saved
// state; the game's start-up calls this once.
void ProvideStartUpFacts();

}  // namespace qv::game
