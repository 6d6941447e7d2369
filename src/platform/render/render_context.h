#pragma once
// The GPU context's life as the renderer sees it. Whoever makes the context
// current (the window, or a headless context) reports it here; GPU copies made
// under an earlier context are then dropped instead of deleted, and uploaded
// again on their next use.

#include <cstdint>

namespace qv {

// Call once the new context is current.
void renderContextCreated();
// Call while the context is still current, just before it goes away.
void renderContextDestroyed();
bool renderContextAlive();
// Moves on with each context created; 0 before the first.
std::uint32_t renderContextGeneration();

}  // namespace qv
