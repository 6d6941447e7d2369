#pragma once

namespace qv::game {

// Registers, in the running game, every interface that a lower part of the
// game asks a higher one for (core/provided.h); the game's start-up calls
// this once, right after making the game context.
void ProvideLowerPartInterfaces();

}  // namespace qv::game
