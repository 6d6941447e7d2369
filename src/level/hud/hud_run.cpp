/*
 * Routes the windows' calls to one of two registered run sources, kept for each game context. An
 * installed source covers the level's without removing it, so the level answers again after the
 * uninstall. The source is looked up at each call, and with none the call returns a neutral value
 * or does nothing, apart from leaving the tutorial. The pointers are not owned: a source must be
 * uninstalled before it is destroyed.
 */
#include "level/hud/hud_run.h"

#include "core/game_context.h"
#include "core/scene_loading.h"
#include "data/data_manager.h"

namespace qv::game::HudRun {
namespace {

struct Installed {
    HudRunSource* source = nullptr;
    HudRunSource* level = nullptr;
};

Installed& installed() {
    return GameContext::current().statics<Installed>(typeid(Installed));
}

}  // namespace

HudRunSource* Current() {
    const Installed& now = installed();
    return now.source ? now.source : now.level;
}

void Install(HudRunSource& source) {
    // There is one slot, not a stack: a second install replaces the first.
    installed().source = &source;
}

void Uninstall(const HudRunSource& source) {
    // The comparison keeps a source that leaves late from removing the one that replaced it. The
    // context is tested first because installed() needs it.
    if (GameContext::exists() && installed().source == &source) installed().source = nullptr;
}

void InstallLevel(HudRunSource& source) {
    installed().level = &source;
}

void UninstallLevel(const HudRunSource& source) {
    if (GameContext::exists() && installed().level == &source) installed().level = nullptr;
}

void ResumeLife(int num) {
    if (HudRunSource* source = Current()) source->ResumeLife(num);
}

bool IsInFever() {
    const HudRunSource* source = Current();
    return source && source->IsInFever();
}

void FeverEnded() {
    if (HudRunSource* source = Current()) source->FeverEnded();
}

float Progress() {
    const HudRunSource* source = Current();
    return source ? source->Progress() : 0;
}

float GameProgress() {
    const HudRunSource* source = Current();
    return source ? source->GameProgress() : 0;
}

std::array<float, 3> StarValues() {
    const HudRunSource* source = Current();
    return source ? source->StarValues() : std::array<float, 3>{0, 0, 0};
}

void PauseGame() {
    if (HudRunSource* source = Current()) source->PauseGame();
}

void ShowGameOver() {
    if (HudRunSource* source = Current()) source->ShowGameOver();
}

void LetRunMove() {
    if (HudRunSource* source = Current()) source->LetRunMove();
}

bool RunEnded() {
    const HudRunSource* source = Current();
    // Without a source the run counts as over, unlike the other queries, which answer false or 0.
    return !source || source->RunEnded();
}

void ShowFirstSongPanel() {
    if (HudRunSource* source = Current()) {
        source->ShowFirstSongPanel();
        return;
    }
    // Both flags are cleared before Home is requested, so the load does not start with them set.
    DataManager::SetNeedTutorial(0);
    DataManager::SetFirstTutorial(0);
    GlobalFunc::LoadScene("Home");
}

void MarkRunEnded() {
    if (HudRunSource* source = Current()) source->MarkRunEnded();
}

}  // namespace qv::game::HudRun
