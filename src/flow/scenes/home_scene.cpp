/*
 * Sets up the song library once start-up is ready, or sends the player on to the tutorial.
 * Initialize() runs at creation and records the controller; StartSetup() runs later, from the
 * base's first-frame routine.
 */
#include "flow/scenes/home_scene.h"

#include "data/data_manager.h"
#include "data/song_data_manager.h"
#include "flow/global_func.h"
#include "flow/scenes/level_scene.h"
#include "platform/scene/component_ref.h"
#include "songlist/library/level_wnd.h"
#include "songlist/library/ui_main_menu.h"
#include "ui/dialogs/loading_wnd.h"
#include "ui/ui_root.h"

namespace qv::game {
namespace {

struct HomeStatics {
    Ref<HomeScene> mInstance;
};

HomeStatics& homeStatics() {
    return GameContext::current().statics<HomeStatics>(typeid(HomeStatics));
}

bool loadingVisible() {
    return Window<LoadingWnd>::Exist() && LoadingWnd::Instance()->Visible();
}

}  // namespace

HomeScene* HomeScene::Instance() {
    // The reference lives in the current GameContext, so that must exist before it is read.
    return GameContext::exists() ? homeStatics().mInstance.get() : nullptr;
}

void HomeScene::Initialize() {
    // Stored before the base call, which may begin start-up, so code run from there already finds
    // this scene.
    homeStatics().mInstance = this;
    BaseScene::Initialize();
}

Routine HomeScene::StartSetup() {
    co_await BaseScene::StartSetup();
    DataManager::SetSelectedTheme(0);
    UIRoot* root = UIRoot::Instance();
    if (root) root->AddMessageListener();
    // After a failed tutorial build the library opens instead; otherwise a tutorial still needed
    // would load "Game" again.
    if (DataManager::IsNeedTutorial() && !LevelScene::TutorialBuildFailed()) {
        if (const SongData* song = SongDataManager::Instance().GetItem(kTutorialSongId)) {
            DataManager::PlaySong() = std::make_shared<SongData>(*song);
            song->SetIsUnLock(true);
        }
        GlobalFunc::LoadScene("Game");
    } else {
        GlobalFunc::OpenWnd<LevelWnd>();
        if (UIMainMenu* menu = UIMainMenu::Current()) menu->SetInitData();
        // The base step hides the loading screen 0.5 s later, so this branch sends the message
        // below only after that.
        co_await waitWhile(loadingVisible);
    }
    if (DataManager::IsFirstOpen()) {
        GlobalFunc::SendMessage(this, kFilterLevel, EMessageType::UpdataAllSkinWeaponAndSong, 0);
        DataManager::IsFirstOpen() = false;
    }
}

std::unique_ptr<Component> HomeScene::clone() const {
    return std::make_unique<HomeScene>();
}

}  // namespace qv::game
