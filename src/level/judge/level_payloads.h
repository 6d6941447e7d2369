#pragma once
// The data of the "Level" messages that the run's judgement and score send,
// one named type each, so a listener reads exactly what its sender wrote.

namespace qv::game {

// "LevelGameMiss": the run's last life went; `bomb` took all of them at once.
struct LivesOut {
    bool bomb = false;
};

// "LevelUpdateText": the score now, points.
struct ScoreNow {
    int score = 0;
};

// "LevelFeverRate": the fever gauge, percent (0 to 100).
struct FeverGaugeNow {
    float percent = 0;
};

}  // namespace qv::game
