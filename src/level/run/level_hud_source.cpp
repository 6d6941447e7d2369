/*
 * Forwards the HUD's questions and requests to two places: the ScoreController singleton for
 * lives, fever and game progress, and the GameScene it was built with for run progress, star
 * marks, pausing, results and the end flag. It stores nothing but the reference to that scene, so
 * the scene has to outlive it.
 */
#include "level/run/level_hud_source.h"

#include "core/scene_loading.h"
#include "level/judge/score_controller.h"
#include "level/run/game_scene.h"
#include "level/tutorial/in_game_tutorial_wnd.h"

namespace qv::game {

void LevelHudSource::ResumeLife(int num) {
    ScoreController::Instance().ResumeLife(num);
}

bool LevelHudSource::IsInFever() const {
    return ScoreController::Instance().isInFever();
}

void LevelHudSource::FeverEnded() {
    // The score's own fever end has raised Fever_End already.
    if (!level_.ScoreEndsFever())
        ScoreController::Instance().TriggerBuff(BuffTriggerType::Fever_End, nullptr);
}

float LevelHudSource::Progress() const {
    return level_.GetProgress();
}

float LevelHudSource::GameProgress() const {
    return ScoreController::Instance().GetGameProgress();
}

std::array<float, 3> LevelHudSource::StarValues() const {
    return level_.State().fixedData.starValue;
}

void LevelHudSource::PauseGame() {
    level_.PauseGame();
}

void LevelHudSource::ShowGameOver() {
    level_.ShowGameOver();
}

void LevelHudSource::LetRunMove() {
    level_.LetRunMove();
}

bool LevelHudSource::RunEnded() const {
    return level_.State().isEnd;
}

void LevelHudSource::MarkRunEnded() {
    level_.MarkRunEnded();
}

// The panel belongs to the lesson window, so its existence is tested before Instance() is used;
// without the window the player goes Home.
void LevelHudSource::ShowFirstSongPanel() {
    if (InGameTutorialWnd::Exist())
        InGameTutorialWnd::Instance()->ShowFirstSongPanel();
    else
        GlobalFunc::LoadScene("Home");
}

}  // namespace qv::game
