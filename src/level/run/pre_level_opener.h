#pragma once
// The pre-level window (difficulty and weapon) after each reset. Its owner
// installs the opener; without one, the level takes the song's saved mode and
// starts as soon as its set-up is ready (the benchmarks and the driver's
// quick starts).

#include <functional>

namespace qv::game {

class GameScene;

std::function<void()>& PreLevelOpener();
void OpenPreLevelWindow(GameScene& level);

}  // namespace qv::game
