#include "flow/scenes/base_scene.h"

#include "flow/main_script.h"
#include "meta/ads/banner_bg_wnd.h"
#include "meta/settings/setting_wnd.h"
#include "meta/shop/shop_wnd.h"
#include "ui/dialogs/loading_wnd.h"
#include "ui/window_manager.h"

namespace qv::game {

void BaseScene::onCreate() {
    Initialize();
}

void BaseScene::Initialize() {
    if (MainScript* main = MainScript::Instance()) main->Initialize();
}

void BaseScene::onStart() {
    startRoutine(*this, firstFrame());
}

Routine BaseScene::firstFrame() {
    co_await MainScript::WaitForReady();
    // The loading screen and the banner's backdrop stay; the first loading
    // screen goes here.
    WindowManager::CloseAll({LoadingWnd::Instance(), BannerBgWnd::Instance()});
    // The bottom menu opens the shop and settings pages outside the window
    // list, where closing all does not reach them.
    if (ShopWnd::Exist()) ShopWnd::Instance()->Close();
    if (SettingWnd::Exist()) SettingWnd::Instance()->Close();
    co_await StartSetup();
}

Routine BaseScene::StartSetup() {
    if (MainScript* main = MainScript::existing()) main->LevelLoadFinish(*this);
    co_return;
}

}  // namespace qv::game
