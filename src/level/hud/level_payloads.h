#pragma once
// The data of the "Level" messages that the run's judgement, score and driver
// send, one named type each, so a listener reads exactly what its sender
// wrote. They sit with the HUD, the lowest of the level's listeners.

#include <string>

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

// "LevelPopText": a judgement to pop up, "<Perfect combo>_<PERFECT, GOOD or MISS>".
struct PopText {
    std::string text;
};

// "LevelPopBossSurplusText": a boss's taps so far, "<taps>", and "<taps>s" as
// the runner passes it.
struct BossTapsText {
    std::string text;
};

// "BuffAddScore": points added, "<D, S or N>_+<points>" (diamond, star, note).
struct AddedPoints {
    std::string text;
};

// "LevelReduceHp": the lives, "<lives>/<total>".
struct LivesText {
    std::string text;
};

// "LevelActivePauseBtn", "LevelActiveFeverIcon": the HUD's button or icon
// shows (`on`) or hides.
struct Shown {
    bool on = false;
};

// "LevelRePlay": the run starts again, in the song's own mode (`hard`
// false) or in hard mode.
struct ReplayMode {
    bool hard = false;
};

// "LevelRoundTransition": the endless round that begins, counted from 1.
struct RoundNumber {
    int round = 0;
};

}  // namespace qv::game
