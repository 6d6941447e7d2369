/*
 * Lets code that knows only PreLevelWindow drive PlayGameWnd. The adapter holds no state: it asks
 * Exist() before it uses Instance(), so closing or going back without a window does nothing.
 */
#include "flow/pre_level_window_provider.h"

#include <memory>

#include "core/provided.h"
#include "flow/global_func.h"
#include "songimport/pre_level_window.h"
#include "songlist/prelevel/play_game_wnd.h"

namespace qv::game {
namespace {

class PlayGamePreLevel : public PreLevelWindow {
  public:
    bool Shown() const override {
        return PlayGameWnd::Exist() && PlayGameWnd::Instance()->Visible();
    }
    void Show() override {
        // An existing window, even a hidden one, is shown again; OpenWnd is used only when there
        // is none.
        if (PlayGameWnd::Exist())
            PlayGameWnd::Instance()->Show();
        else
            GlobalFunc::OpenWnd<PlayGameWnd>();
    }
    void Close() override {
        if (PlayGameWnd::Exist()) PlayGameWnd::Instance()->Close();
    }
    void Back() override {
        if (PlayGameWnd::Exist()) PlayGameWnd::Instance()->OnClickBack();
    }
};

}  // namespace

void ProvidePreLevelWindow() {
    provide<PreLevelWindow>(std::make_shared<PlayGamePreLevel>());
}

}  // namespace qv::game
