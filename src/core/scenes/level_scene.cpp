/*
 * Runs the set-up of a level scene: StartSetup awaits BuildLevel, which awaits Fail, and that
 * shows a hint, waits and loads "Home". The instance and the tutorial flag live in the game
 * context, so they outlast a single scene and start afresh with each game.
 */
#include "core/scenes/level_scene.h"

#include "core/global_func.h"
#include "data/data_manager.h"
#include "data/ui_localization.h"
#include "platform/scene/component_ref.h"
#include "ui/dialogs/hint_box_wnd.h"

namespace qv::game {
namespace {

struct LevelStatics {
    Ref<LevelScene> mInstance;
    bool tutorialBuildFailed = false;
};

LevelStatics& levelStatics() {
    return GameContext::current().statics<LevelStatics>(typeid(LevelStatics));
}

void ignore(const Message&) {}

}  // namespace

LevelScene* LevelScene::Instance() {
    // Checked first because the statics can only be reached through a current game.
    return GameContext::exists() ? levelStatics().mInstance.get() : nullptr;
}

bool LevelScene::TutorialBuildFailed() {
    return GameContext::exists() && levelStatics().tutorialBuildFailed;
}

void LevelScene::Initialize() {
    levelStatics().mInstance = this;
    GlobalFunc::addListener(EMessageType::LevelStart, kFilterLevel, this, ignore);
    GlobalFunc::addListener(EMessageType::LevelPause, kFilterLevel, this, ignore);
    BaseScene::Initialize();
}

void LevelScene::onDestroy() {
    // With the context gone there is no game left to unregister from.
    if (!GameContext::exists()) return;
    GlobalFunc::removeListener(EMessageType::LevelStart, kFilterLevel, this);
    GlobalFunc::removeListener(EMessageType::LevelPause, kFilterLevel, this);
}

Routine LevelScene::StartSetup() {
    co_await BuildLevel();
    co_await BaseScene::StartSetup();
}

Routine LevelScene::BuildLevel() {
    const auto& song = DataManager::PlaySong();
    // Negative song ids mark imported songs; without a song isDIY is false.
    isDIY = song && song->SongId < 0;
    // The level runtime that plays a chart comes later; until then no song
    // can be had.
    if (DataManager::IsNeedTutorial()) levelStatics().tutorialBuildFailed = true;
    co_await Fail("net_connection_failed");
}

Routine LevelScene::Fail(std::string hintKey) {
    HintBoxWnd::Show(UILocalization::Name(hintKey));
    co_await waitSeconds(kFailHintSeconds);
    // Asked for only after the wait, as the load would replace the scene that runs this routine.
    GlobalFunc::LoadScene("Home");
    // The load takes effect at the frame's end, which ends this routine too.
    co_await waitUntil([] { return false; });
}

std::unique_ptr<Component> LevelScene::clone() const {
    return std::make_unique<LevelScene>();
}

}  // namespace qv::game
