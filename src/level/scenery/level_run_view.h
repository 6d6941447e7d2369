#pragma once
// What the scenery reads of the running level: the level driver writes it
// every frame (the scenery preview does the same), and scenery components read
// it through levelRun(), which answers none while no level runs. Keeping the
// read in one place lets the scenery be built, tested and looked at without
// the whole level around it.

#include "platform/scene/world.h"
#include "platform/scene/world_service.h"

namespace qv::game {

struct LevelRunView : public WorldService {
    explicit LevelRunView(World& /*world*/) {}

    bool IsPlaying = false;    // the run is playing (not paused, not ended)
    bool canMove = false;      // the runner moves
    bool isFever = false;      // fever is on
    float mPassedTime = 0;     // game clock, seconds
    float mRunSpeed = 0;       // world units per second
    float roundOffset = 0;     // endless-round offset of the road units, world units
    float lastNoteTime = 0;    // time of the chart's last note, seconds
    float endPointTime = 0;    // time of the path's end, seconds
    float firstStarValue = 0;  // fraction of the song at the first star, 0..1
    bool isNeedTutorial = false;
    bool live = true;  // false once the level driver has gone
};

// The running level's state, or none while no level driver exists.
inline LevelRunView* levelRun(World& world) {
    LevelRunView* run = world.findService<LevelRunView>();
    return run && run->live ? run : nullptr;
}

// Made by the level driver (or the preview) when the level starts.
inline LevelRunView& openLevelRun(World& world) {
    LevelRunView& run = world.service<LevelRunView>();
    run.live = true;
    return run;
}

}  // namespace qv::game
