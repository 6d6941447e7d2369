#pragma once
// What the HUD, the pause and the revive windows read of the run and ask of
// it, beside the "Level" messages they hear and send. The level driver is
// the source in a level (every call answered), installing it while it lives;
// the HUD's preview and the tests install a source of their own, so the
// windows can be opened and looked at alone. Without any source the windows
// show an empty run: no progress, no fever, the run over.

#include <array>

namespace qv::game {

class HudRunSource {
  public:
    virtual ~HudRunSource() = default;
    // The score's lives back to full; the score answers with "LevelReduceHp".
    virtual void ResumeLife(int num) = 0;
    // A fever is running (the score pulses, the double-score tip stays).
    virtual bool IsInFever() const = 0;
    // The fever's look ended: the buffs' Fever_End hooks run from here.
    virtual void FeverEnded() = 0;
    // The run's progress 0..1 (and above at the end) as the bar shows it.
    virtual float Progress() const = 0;
    // The progress of the revive offer: passed time over the last note, at most 1.
    virtual float GameProgress() const = 0;
    // The progress fractions of the three star marks.
    virtual std::array<float, 3> StarValues() const = 0;
    // The pause button: the run and its music stop.
    virtual void PauseGame() = 0;
    // The results follow (a declined or expired revive).
    virtual void ShowGameOver() = 0;
    // The countdown after a pause is over: the runner may move again.
    virtual void LetRunMove() = 0;
    // The run has ended (the double-score tip may finish its animation).
    virtual bool RunEnded() const = 0;
    // Quitting the first tutorial run: its flags clear and the first song loads.
    virtual void ShowFirstSongPanel() = 0;
    // The run has ended for good (the lesson was quit to the first song).
    virtual void MarkRunEnded() = 0;
};

namespace HudRun {

// The source the windows use now: the installed one, else the live level's.
HudRunSource* Current();
// Puts `source` before the level's until Uninstall(source).
void Install(HudRunSource& source);
void Uninstall(const HudRunSource& source);
// The live level's source, from the level driver's creation to its end.
void InstallLevel(HudRunSource& source);
void UninstallLevel(const HudRunSource& source);

// The calls through the current source, with the empty run's answers.
void ResumeLife(int num);
bool IsInFever();
void FeverEnded();
float Progress();
float GameProgress();
std::array<float, 3> StarValues();
void PauseGame();
void ShowGameOver();
void LetRunMove();
bool RunEnded();
// Without a source the tutorial is left for Home.
void ShowFirstSongPanel();
void MarkRunEnded();

}  // namespace HudRun
}  // namespace qv::game
