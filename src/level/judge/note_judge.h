#pragma once
// The judgement's entry for the level's frame loop. Each frame the loop hands
// every lane touch that began or ended to TouchLane, then calls Advance once
// with the run's passed time; both work on the run path's note list in chart
// order.
//
//   NoteJudge::TouchLane(notes, NoteData::kLeft, NotePoint::kPhaseBegan, t);
//   NoteJudge::Advance(notes, t);
//
// StartRun prepares a run (its beat count and the Perfect ranges); the rest
// serves the buffs and the end of a run.

#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "level/run/note_point.h"

namespace qv::game {

class NoteJudge {
  public:
    // A finger on lane `line` (1 left, 2 right) began (kPhaseBegan) or ended
    // (kPhaseEnded) at passed time t, s. Every note of the lane hears it, and
    // every boss note whatever its lane: one press judges each note whose
    // window holds t.
    static void TouchLane(std::vector<NotePoint>& notes, int line, int phase, float t);
    // One frame at passed time t, s: due hits, checkpoints, holds, bosses and
    // at most one miss; also moves a running fever on by the time since the
    // last call.
    static void Advance(std::vector<NotePoint>& notes, float t);

    // A run starts at passed time t: the beat count for the accuracy and
    // every note's Perfect range from the scene.
    static void StartRun(std::vector<NotePoint>& notes, float t = 0);

    // The runner's hold of lane `line` ends; the buffs hear the hold-up trigger.
    static void OverPlayerLongPress(int line);
    // A reward flyer from a world point; without a flyer link it lands at once.
    static void CreateMoveTracker(int kind, glm::vec3 from, std::function<void()> arrive);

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
