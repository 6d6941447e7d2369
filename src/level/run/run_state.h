#pragma once
// The flags and marks of one run: whether it plays, may move, is paused or
// over, and where a revive starts. The level driver owns them and is the only
// writer (its methods); the rest of the level reads them through
// GameScene::State(), so a change of run state can be traced to one place.

namespace qv::game {

struct RunState {
    bool canMove = false;       // the runner may move
    bool IsPlaying = false;     // a run is in progress
    bool isEnd = false;         // the run has ended
    bool isPause = false;       // the run is paused
    bool bGameStart = false;    // Play was pressed for this run
    float CheckPointTime = -1;  // begin time of the last passed checkpoint; -1 none
};

}  // namespace qv::game
