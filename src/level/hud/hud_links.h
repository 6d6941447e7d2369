#pragma once
// The few direct calls that the HUD, the pause and the revive windows make
// into the run, beside the "Level" messages they hear and send. The level
// points them at the real score and driver when it is set up; an unset link
// falls back to the live GameScene where it has the value (progress, the run
// end, the run moving again) and otherwise does nothing, so the windows can
// be opened and looked at alone.
//
// One set per game: HudLinks::Get().

#include <array>
#include <functional>

namespace qv::game {

struct HudLinks {
    // The score's lives back to full; the score answers with "LevelReduceHp".
    std::function<void(int num)> resumeLife;
    // A fever is running (the score pulses, the double-score tip stays).
    std::function<bool()> isInFever;
    // The fever's look ended: the buffs' Fever_End hooks run from here.
    std::function<void()> feverEnded;
    // The run's progress 0..1 (and above at the end) as the bar shows it.
    std::function<float()> progress;
    // The progress of the revive offer: passed time over the last note, at most 1.
    std::function<float()> gameProgress;
    // The progress fractions of the three star marks.
    std::function<std::array<float, 3>()> starValues;
    // The pause button: the run and its music stop.
    std::function<void()> pauseGame;
    // The results follow (a declined or expired revive).
    std::function<void()> showGameOver;
    // The countdown after a pause is over: the runner may move again.
    std::function<void()> letRunMove;
    // The run has ended (the double-score tip may finish its animation).
    std::function<bool()> runEnded;
    // Quitting the first tutorial run: its flags clear and the first song loads.
    std::function<void()> showFirstSongPanel;

    static HudLinks& Get();

    // The calls, with their fallbacks.
    void ResumeLife(int num) const;
    bool IsInFever() const;
    void FeverEnded() const;
    float Progress() const;
    float GameProgress() const;
    std::array<float, 3> StarValues() const;
    void PauseGame() const;
    void ShowGameOver() const;
    void LetRunMove() const;
    bool RunEnded() const;
    // Without a link the tutorial is left for Home.
    void ShowFirstSongPanel() const;
};

}  // namespace qv::game
