/*
 * Runs the countdown and the turning ring of a waiting overlay. Show opens the window and starts
 * AutoClose on the window's own lifetime; AutoClose ends by raising needClose and leaves the
 * window open. The caller reads that through NeedClose and then calls SetClose.
 */
#include "meta/ads/ad_wating_wnd.h"

#include "core/control_helper.h"
#include "platform/anim/tweens.h"
#include "platform/canvas/canvas.h"
#include "platform/scene/world.h"
#include "ui/open_window.h"

namespace qv::game {

void AdWatingWnd::Show(float seconds) {
    GlobalFunc::OpenWnd<AdWatingWnd>([seconds] {
        auto window = Instance();
        if (window->controlHelper)
            window->controlHelper->DoCoroutine(window->lifetime(), window->AutoClose(seconds));
    });
}

void AdWatingWnd::SetClose() {
    if (!Exist()) return;
    auto window = Instance();
    window->needClose = true;
    window->Close();
}

// A missing window counts as due, so a caller that polls this stops waiting even when the window
// went away by another path.
bool AdWatingWnd::NeedClose() {
    return !Exist() || Instance()->needClose;
}

bool AdWatingWnd::OnOpen() {
    Object* root = WndObject();
    if (Canvas* own = OwnCanvas(); own && root)
        if (auto* canvas = root->getComponent<Canvas>())
            canvas->setSortingLayerName(own->sortingLayerName());
    needClose = false;
    controlHelper = ControlHelper::Attach(root);
    // The ring turns once a second on unscaled time: the wait may come while
    // the game's time stands still.
    if (Object* spinner = Control("Spinner"))
        spinner->world()
            .service<Tweens>()
            .rotateBy(*spinner, glm::vec3(0, 0, -360), 1.0f)
            .setEase(Ease::Linear)
            .setLoops(-1)
            .setUnscaled()
            .setTarget(*spinner);
    // An overlay above the active window: the backdrops below stay as they are.
    mWindowStyle = mWindowStyle + WindowStyle::IgnoreBlur;
    return WindowBase::OnOpen();
}

// With 2 seconds and frames of 0.5 game seconds the window is due after four frames. A zero or
// negative time marks it due at once, before a frame is awaited.
Routine AdWatingWnd::AutoClose(float seconds) {
    float remaining = seconds;
    while (true) {
        if (remaining <= 0 || needClose) {
            needClose = true;
            co_return;
        }
        co_await nextFrame();
        if (Object* root = WndObject()) remaining -= root->world().time().deltaTime;
    }
}

}  // namespace qv::game
