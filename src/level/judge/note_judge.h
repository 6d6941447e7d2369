#pragma once
// What the buffs and the end of a run ask of the notes in play as a whole:
// the hold-up of a lane, the Perfect count, and the Perfect ranges widened or
// set back. The judgement itself is the run model's (RunModel).

#include <vector>

#include "level/run/note_point.h"

namespace qv::game {

class PlayerEffect;

class NoteJudge {
  public:
    // The runner's beat effects and click panels, or none without a runner.
    static PlayerEffect* RunnerEffects();
    // The runner's hold of lane `line` ends; the buffs hear the hold-up trigger.
    static void OverPlayerLongPress(int line);

    // Perfects earned by all notes.
    static int GetNotePointPerfectNum(const std::vector<NotePoint>& notes);
    // The notes of the level in play, or none.
    static std::vector<NotePoint>* LevelNotes();
    // Multiplies every note's Perfect range by the current area rate and
    // widens the runner's click panels; the reset recomputes the ranges from
    // the scene and resets the panels.
    static void ExpandNotePointPerfectArea();
    static void ResetNotePointPerfectArea();
};

}  // namespace qv::game
