#pragma once
// The level driver as the HUD's run source: the score's lives and fever, the
// run's progress and star marks, pausing, the results and moving again.

#include "level/hud/hud_run.h"

namespace qv::game {

class GameScene;

class LevelHudSource : public HudRunSource {
  public:
    explicit LevelHudSource(GameScene& level) : level_(level) {}
    void ResumeLife(int num) override;
    bool IsInFever() const override;
    void FeverEnded() override;
    float Progress() const override;
    float GameProgress() const override;
    std::array<float, 3> StarValues() const override;
    void PauseGame() override;
    void ShowGameOver() override;
    void LetRunMove() override;
    bool RunEnded() const override;
    void ShowFirstSongPanel() override;
    void MarkRunEnded() override;

  private:
    GameScene& level_;
};

}  // namespace qv::game
