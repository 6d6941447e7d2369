#pragma once
// The notes' own materials. They draw after everything opaque and through
// it, so the runner, who stands between the camera and the lanes, never
// hides a note that is about to be judged. They sit with the see-through
// things, sorted back to front, so a near note still covers a far one.
//   "note_solid"  the note's body, its own colour at full strength (a note
//                 glows: no scene light dims it below the runner)
//   "note_glow"   its additive plates, rings and rails

namespace qv {
class World;
}

namespace qv::game {

// Draw order of the note materials: after the opaque bucket (below 2500)
// and before the effects and particles (3000), which may flash over a note.
inline constexpr int kNoteRenderQueue = 2600;

// Adds the materials to the world's library unless they are there.
void ensureNoteMaterials(World& world);

}  // namespace qv::game
