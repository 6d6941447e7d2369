#pragma once
// The game asking to end: the process leaves after this frame with the exit
// code (after a fatal start-up error, a missing reminder table or the debug
// console's data wipe). Any part may ask; the app's loop reads it.

#include <optional>

namespace qv::game {

void requestQuit(int exitCode);
// The exit code asked for in the running game, or none (also outside a game).
std::optional<int> quitRequested();

}  // namespace qv::game
