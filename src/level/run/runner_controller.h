#pragma once
// What moves the runner and the ground along the run path: the platform's
// follower. Its `speed` is the run speed (world units per second), set when
// the run starts and ramped at each star; it moves its object from the path
// position it is placed at once played.

#include "platform/anim/spline_follower.h"

namespace qv::game {

using RunnerController = SplineFollower;

}  // namespace qv::game
