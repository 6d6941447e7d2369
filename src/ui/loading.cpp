/*
 * Turns show and hide requests into calls on two windows, LoadingWnd and EmptyForLoadingWnd, and
 * keeps touch handling in step with the second. ShowLoadingStart takes the touch lock before it
 * opens the overlay, and ShowLoadingEnd releases it. The lock's state lives in the current
 * GameContext, so a context must be current whenever these functions run.
 */
#include "ui/loading.h"

#include <memory>

#include "core/game_context.h"
#include "core/game_log.h"
#include "core/provided.h"
#include "platform/canvas/event_system.h"
#include "platform/scene/world.h"
#include "ui/dialogs/empty_for_loading_wnd.h"
#include "ui/dialogs/loading_wnd.h"
#include "ui/loading_screen.h"

namespace qv::game {

namespace GlobalFunc {

void ShowLoading(bool show) {
    if (show) {
        if (Window<LoadingWnd>::Exist())
            LoadingWnd::Instance()->Show();
        else
            LoadingWnd::Instance()->Open();
    } else if (Window<LoadingWnd>::Exist()) {
        LoadingWnd::Instance()->Hide();
    }
}

int& loadingTipsIndex() {
    return LoadingWnd::loadingTipsIndex();
}

}  // namespace GlobalFunc

namespace Global {
namespace {

struct TouchLock {
    bool switchedOff = false;  // the UI's touch handling was switched off here
};

TouchLock& touchLock() {
    return GameContext::current().statics<TouchLock>(typeid(TouchLock));
}

}  // namespace

// Switching on works only if this function did the switching off, so an EventSystem disabled
// elsewhere stays disabled. The state is a flag, not a count: after two calls with false, one call
// with true enables touch again.
void SetTouchEventEnable(bool active) {
    EventSystem& events = GameContext::current().world().service<EventSystem>();
    TouchLock& lock = touchLock();
    if (!active) {
        lock.switchedOff = true;
        events.enabled = false;
    } else if (lock.switchedOff) {
        lock.switchedOff = false;
        events.enabled = true;
    }
}

void ShowLoadingStart(bool showBg) {
    GameLog::Debug("ShowLoadingStart------------");
    // An overlay that is already there is just shown again, without taking the touch lock a second
    // time.
    if (Window<EmptyForLoadingWnd>::Exist()) {
        EmptyForLoadingWnd::Instance()->Show(showBg);
    } else {
        SetTouchEventEnable(false);
        EmptyForLoadingWnd::Instance()->Open(showBg);
    }
}

void ShowLoadingEnd() {
    GameLog::Debug("ShowLoadingEnd------------");
    // Released even when no overlay exists, so touch doesn't stay locked.
    SetTouchEventEnable(true);
    if (Window<EmptyForLoadingWnd>::Exist()) EmptyForLoadingWnd::Instance()->Close();
}

}  // namespace Global

namespace {

class LoadingWndScreen : public LoadingScreen {
  public:
    void Show(bool show) override { GlobalFunc::ShowLoading(show); }
};

}  // namespace

void ProvideLoadingScreen() {
    provide<LoadingScreen>(std::make_shared<LoadingWndScreen>());
}

}  // namespace qv::game
