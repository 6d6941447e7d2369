#pragma once
// The flags, clocks and marks of one run: whether it plays, may move, is
// paused or over, its song time and speed, its endless round, where a revive
// starts, the stars' times and marks and the scenery switch. The level driver
// owns them and is the only writer (its methods); the rest of the level reads
// them through GameScene::State(), so a change of run state can be traced to
// one place.

#include <vector>

#include "level/run/game_fixed_data.h"

namespace qv::game {

struct RunState {
    bool canMove = false;              // the runner may move
    bool IsPlaying = false;            // a run is in progress
    bool isEnd = false;                // the run has ended
    bool isPause = false;              // the run is paused
    bool bGameStart = false;           // Play was pressed for this run
    float CheckPointTime = -1;         // begin time of the last passed checkpoint; -1 none
    float mPassedTime = 0;             // the run's song time, seconds
    float mReviveTime = 0;             // passed time at the moment of death
    bool isInvincible = false;         // misses cost nothing (a debug key)
    int round = 0;                     // endless round, 0 for the first
    bool isFirstStart = true;          // the next start flies the camera in
    bool isSuccess = false;            // the song was finished
    bool isTransition = false;         // an endless round transition is under way
    bool isFeverInited = false;        // the staged set-up is finished
    float mRunSpeed = 10;              // world units per second
    float startSpeed = 10;             // speed at the start of a run or endless round
    float deltaSpeed = 1;              // speed step per passed star; above 0 only in endless mode
    float roundOffset = 0;             // road offset summed over past endless rounds
    float delayTime = 0;               // start delay, seconds
    float videoFirstTime = 0;          // video clock at the start of a video level
    float startCamTime = 0;            // wall seconds the start camera's fly-in took
    bool isConsoleMode = false;        // autoplay
    bool ObjcetActiveBoolean = false;  // the switchable scenery is on
    std::vector<float> starTime;       // start times of the chart's three stars
    std::vector<float> starPos{0.0f};  // speed change points: 0, then each star's time
    float lastBpmEventTime = 0;        // passed time of the last beat sent, seconds
    float lastVibrateTime = 0;
    float waitVibrate = -1;
    float lastBossConsoleTime = 0;
    GameFixedData fixedData;  // star marks and progress end (kept for the score)
};

}  // namespace qv::game
