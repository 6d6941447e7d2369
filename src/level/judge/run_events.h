#pragma once
// What a run tells the parts of the level that show it. The judgement adds
// these to the run model as they happen; each reader (the level driver for
// the camera, vibration, flyers and the fever's look, the note objects for
// their models) takes the ones it has not seen once a frame.
//
// A note named by an event is one of the run path's notes; the pointer holds
// for the frame the event was made in.

#include <variant>

#include <glm/vec3.hpp>

#include "level/run/note_point.h"
#include "platform/scene/object_id.h"

namespace qv::game {

// A press judged at a note's start: the camera shakes, a Good or Perfect
// vibrates (a double note's pair as one strong pulse).
struct NoteJudged {
    const NotePoint* note = nullptr;
    NoteBeatState state = NoteBeatState::None;
};

// A Perfect outside a fever: its spark flies from `from` (world point) to the
// fever gauge and fills it by one on landing.
struct PerfectSparkFlown {
    glm::vec3 from{0};
};

// A star was collected at `from`: its flyer lights the next progress mark on
// landing.
struct StarCollected {
    glm::vec3 from{0};
};

// A normal note went by untouched: a miss, or forgiven (`forgiven`) while the
// runner is invincible or the first-run tutorial plays (which shows its tip).
struct NoteMissed {
    const NotePoint* note = nullptr;
    bool forgiven = false;
};

// A life went (a miss, or a bomb, `bomb`, that takes all of them): `left` of
// `total` remain; at none the run is over.
struct LifeLost {
    int left = 0;
    int total = 0;
    bool bomb = false;
};

struct FeverStarted {};
struct FeverEnded {};

// The note object `object` of a note reacts to its hit (its burst, then it
// hides); `recycle` sends it back to the pool, which the note has forgotten.
struct NoteObjectHit {
    ObjectId object{};
    bool recycle = false;
};

// A held note's bar now reaches from `from` to `to` (world points).
struct HoldStretched {
    const NotePoint* note = nullptr;
    glm::vec3 from{0}, to{0};
};

// A boss note is carried with the runner (`follow`) or left behind again.
struct BossFollowed {
    const NotePoint* note = nullptr;
    bool follow = false;
};

// A tap on a boss: `hits` so far, `share` of its target (1 without one);
// `finished` is the boss's last explosion as the runner passes it.
struct BossHit {
    const NotePoint* note = nullptr;
    int hits = 0;
    float share = 1;
    bool finished = false;
};

// A bomb went off under the runner.
struct BombExploded {
    const NotePoint* note = nullptr;
};

// The camera buff's hexagon backdrop: (false, true) pulses in a loop,
// (true, false) stops, (false, false) pulses once.
struct BackdropPulsed {
    bool isStop = false;
    bool loop = false;
};

using RunEvent = std::variant<NoteJudged, PerfectSparkFlown, StarCollected, NoteMissed, LifeLost,
                              FeverStarted, FeverEnded, NoteObjectHit, HoldStretched, BossFollowed,
                              BossHit, BombExploded, BackdropPulsed>;

}  // namespace qv::game
