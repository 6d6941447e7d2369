/*
 * Adds three flags to the window style, then hands opening to the base window.
 */
#include "songlist/calibration/music_setting_wnd.h"

namespace qv::game {

bool MusicSettingWnd::OnOpen() {
    mWindowStyle =
        mWindowStyle + WindowStyle::ShowResources + WindowStyle::Background + WindowStyle::MainMenu;
    return WindowBase::OnOpen();
}

}  // namespace qv::game
