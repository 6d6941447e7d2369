/*
 * Compares the particle system's state with the run's on each step and calls play or pause only
 * when they differ.
 */
#include "level/scenery/particle_stop_when_game_stop.h"

#include "level/scenery/level_run_view.h"
#include "platform/anim/particle_system.h"
#include "platform/scene/object.h"

namespace qv::game {

void ParticleStopWhenGameStop::onStart() {
    particles_ = object().getComponent<ParticleSystem>();
}

void ParticleStopWhenGameStop::onStep() {
    const LevelRunView* run = levelRun(world());
    ParticleSystem* p = particles_.get();
    if (!run || !p) return;
    const bool playing = p->isPlaying() && !p->isPaused();
    // A stopped system also counts as not playing, so it is started while the run plays.
    if (playing == run->IsPlaying) return;
    if (run->IsPlaying)
        p->play(false);
    else
        p->pause(false);
}

}  // namespace qv::game
