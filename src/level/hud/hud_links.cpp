/*
 * Forwards the windows' calls to optional callbacks, one set for each game context. Each callback
 * is tested before use, because calling an empty std::function throws. A set callback takes
 * precedence over the live GameScene, which is looked up anew at each call.
 */
#include "level/hud/hud_links.h"

#include <algorithm>

#include "core/game_context.h"
#include "data/data_manager.h"
#include "flow/global_func.h"
#include "level/run/game_scene.h"

namespace qv::game {

HudLinks& HudLinks::Get() {
    return GameContext::current().statics<HudLinks>(typeid(HudLinks));
}

void HudLinks::ResumeLife(int num) const {
    if (resumeLife) resumeLife(num);
}

bool HudLinks::IsInFever() const {
    return isInFever && isInFever();
}

void HudLinks::FeverEnded() const {
    if (feverEnded) feverEnded();
}

float HudLinks::Progress() const {
    if (progress) return progress();
    const GameScene* scene = GameScene::Instance();
    return scene ? scene->GetProgress() : 0;
}

float HudLinks::GameProgress() const {
    if (gameProgress) return gameProgress();
    // Goes through Progress(), so a set progress link feeds this value too: 1.2 there becomes 1
    // here.
    return std::min(Progress(), 1.0f);
}

std::array<float, 3> HudLinks::StarValues() const {
    if (starValues) return starValues();
    const GameScene* scene = GameScene::Instance();
    return scene ? scene->fixedData.starValue : std::array<float, 3>{0, 0, 0};
}

void HudLinks::PauseGame() const {
    if (pauseGame) pauseGame();
}

void HudLinks::ShowGameOver() const {
    if (showGameOver) showGameOver();
}

void HudLinks::LetRunMove() const {
    if (letRunMove) {
        letRunMove();
        return;
    }
    if (GameScene* scene = GameScene::Instance()) scene->canMove = true;
}

bool HudLinks::RunEnded() const {
    if (runEnded) return runEnded();
    const GameScene* scene = GameScene::Instance();
    // With no scene the run counts as ended.
    return !scene || scene->isEnd;
}

void HudLinks::ShowFirstSongPanel() const {
    if (showFirstSongPanel) {
        showFirstSongPanel();
        return;
    }
    // Both flags are cleared before the load is requested, so what the load starts finds them at
    // 0.
    DataManager::SetNeedTutorial(0);
    DataManager::SetFirstTutorial(0);
    GlobalFunc::LoadScene("Home");
}

}  // namespace qv::game
