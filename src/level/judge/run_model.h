#pragma once
// The judgement of a run as one model, owned by the level driver
// (GameScene::run()). The frame loop hands it every lane touch that began or
// ended, then advances it once with the run's passed time; the notes judge
// themselves against those; the model counts the run's lives and its fever
// (the score and the buffs are still ScoreController's), and what the rest
// of the level shows of it comes out as RunEvents, read once a frame.
//
//   run.touch(NoteData::kLeft, NotePoint::kPhaseBegan, t);
//   run.advance(t);
//   RunEvent e;
//   while (run.next(cursor, e)) ...
//
// Tests drive the same two calls the frame loop makes.

#include <cstdint>
#include <deque>
#include <vector>

#include "level/judge/run_events.h"
#include "level/judge/run_fever.h"
#include "level/judge/run_lives.h"
#include "level/run/note_point.h"

namespace qv::game {

class RunModel {
  public:
    // Where one reader has got to in the events: the number of the next
    // event it has not seen.
    struct Cursor {
        std::uint64_t next = 0;
    };

    // The notes in play: the run path's list (none before a chart is chosen).
    // The list is new (or built anew): the events naming its old notes go.
    void setNotes(std::vector<NotePoint>* notes);
    std::vector<NotePoint>* notes() const { return notes_; }
    // In hard and endless modes a press stops at the first note it touched;
    // in normal mode it reaches every note of its lane.
    void setFirstTouchOnly(bool firstOnly) { firstTouchOnly_ = firstOnly; }

    // A run starts at passed time t, s: the beat count for the accuracy and
    // every note's Perfect range from the scene.
    void startRun(float t = 0);
    // A revived run goes on from passed time t, s.
    void resumeRun(float t);
    // A finger on lane `line` (1 left, 2 right) began (NotePoint::kPhaseBegan)
    // or ended (kPhaseEnded) at passed time t, s. The lane's notes hear it, and
    // every boss note whatever its lane.
    void touch(int line, int phase, float t);
    // One frame at passed time t, s: due hits, checkpoints, holds, bosses and
    // at most one miss; also moves a running fever on by the time since the
    // last call.
    void advance(float t);

    // ---- what the run counts ----
    RunLives& lives() { return lives_; }
    const RunLives& lives() const { return lives_; }
    RunFever& fever() { return fever_; }
    const RunFever& fever() const { return fever_; }

    // ---- events ----
    void emit(RunEvent event);
    // The next event `cursor` has not seen into `out`, and the cursor past
    // it; false when it has seen them all. Copied out, since an answer to an
    // event may add more.
    bool next(Cursor& cursor, RunEvent& out) const;
    // A new frame (the level driver's step calls it first). An event is kept
    // for the frame it was made in and the next, so a reader that reads once
    // a frame, anywhere in it, sees each event once.
    void beginFrame();

    // The live level's model, or none while no level exists.
    static RunModel* live();
    // The live level's model, or between levels one that holds no run (the
    // windows that read a run's figures can be opened without a level).
    static RunModel& current();

  private:
    std::vector<NotePoint>* notes_ = nullptr;
    bool firstTouchOnly_ = false;
    float lastAdvance_ = 0;  // passed time of the last advance, s
    RunLives lives_;
    RunFever fever_;
    struct Stamped {
        std::uint64_t frame = 0;
        RunEvent event;
    };
    std::deque<Stamped> events_;
    std::uint64_t firstNumber_ = 0;  // the number of events_.front()
    std::uint64_t frame_ = 0;
};

// Adds `event` to the live level's model; without a level there is nobody
// to show it.
void emitRunEvent(RunEvent event);

}  // namespace qv::game
