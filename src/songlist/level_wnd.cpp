/*
 * Opens the library window at full resolution with its bars, and changes the theme on opening and
 * for the seasonal unlock. The main script and theme manager may be absent; their steps are then
 * skipped.
 */
#include "songlist/level_wnd.h"

#include "core/global_func.h"
#include "core/main_script.h"
#include "resources/theme_manager.h"

namespace qv::game {

bool LevelWnd::OnOpen() {
    WinStyle() = WinStyle() + (WindowStyle::ShowResources | WindowStyle::MainMenu);
    if (MainScript* main = MainScript::existing()) main->ResetResolution();
    if (ThemeManager* themes = ThemeManager::Instance()) themes->ChangeTheme();
    return WindowBase::OnOpen();
}

void LevelWnd::SetChrismasUnlockPosition(int /*chrisIndex*/) {
    GlobalFunc::SetInitBackGround();
    if (ThemeManager* themes = ThemeManager::Instance()) themes->ChangeTheme();
}

}  // namespace qv::game
