#pragma once
// Lets a level test put a run into the moment it checks (playing, over, past
// a checkpoint) without playing up to it; the game itself writes run state
// only through GameScene's methods.

#include "level/run/game_scene.h"
#include "level/run/run_state.h"

namespace qv::game {

struct RunStateProbe {
    static RunState& of(GameScene& level) { return level.state_; }
};

}  // namespace qv::game
