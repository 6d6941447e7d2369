#include "meta/ads/house_ad_wnd.h"

#include <cmath>

#include "core/control_helper.h"
#include "core/game_context.h"
#include "data/ui_localization.h"
#include "platform/base/preferences.h"
#include "platform/scene/world.h"
#include "ui/dialogs/dialog_support.h"
#include "ui/event_trigger_listener.h"

namespace qv::game {

void HouseAdWnd::Play(Handlers handlers, float seconds, Kind kind) {
    if (Exist()) Instance()->Close();  // one ad at a time
    auto window = Instance();
    window->handlers_ = std::move(handlers);
    window->kind_ = kind;
    window->remaining_ = seconds;
    window->closedReported_ = false;
    window->tookApp_ = false;
    window->OpenWithOutSign();
    if (!window->WndObject()) {
        // No card could be made: the video ends at once, unwatched.
        if (window->handlers_.closed) window->handlers_.closed();
        return;
    }
    // Not on the UI root: the card runs its own clock wherever it was made.
    ControlHelper::Attach(window->WndObject())
        ->DoCoroutine(window->lifetime(), window->CountDown());
}

bool HouseAdWnd::OnOpen() {
    if (Object* close = Control("BtnClose"))
        EventTriggerListener::Get(*close).onPointerClick = [this](PointerEventData&) {
            OnClickClose();
        };
    if (Object* card = Control("Card"))
        EventTriggerListener::Get(*card).onPointerClick = [this](PointerEventData&) {
            OnClickCard();
        };
    showRemaining();
    return WindowBase::OnOpen();
}

void HouseAdWnd::LeaveApp(bool away) {
    World& world = GameContext::current().world();
    if (Exist()) Instance()->tookApp_ = away;
    if (away) {
        world.broadcastAppFocus(false);
        world.broadcastAppPause(true);
        GameContext::current().preferences().flush();
    } else {
        world.broadcastAppPause(false);
        world.broadcastAppFocus(true);
    }
}

void HouseAdWnd::showRemaining() {
    const bool appOpen = kind_ == Kind::AppOpen;
    Text* countdown = dialog::textOf(Control("Countdown"));
    if (remaining_ > 0)
        dialog::setText(countdown,
                        UILocalization::Name(appOpen ? "ad_open_countdown" : "ad_house_countdown",
                                             static_cast<int>(std::ceil(remaining_))));
    else
        dialog::setText(countdown,
                        UILocalization::Name(appOpen ? "ad_open_done" : "ad_house_earned"));
    // An app-open ad is seen through its countdown before it can be closed.
    if (Object* close = Control("BtnClose")) close->setActive(!appOpen || remaining_ <= 0);
}

Routine HouseAdWnd::CountDown() {
    int shown = static_cast<int>(std::ceil(remaining_));
    while (remaining_ > 0) {
        co_await nextFrame();
        Object* root = WndObject();
        if (!root) co_return;
        // The card takes the app away itself; away beyond that (the device
        // elsewhere), it is not being watched.
        const World& world = root->world();
        if (world.appAwayDepth() <= (tookApp_ ? 1 : 0))
            remaining_ -= world.time().unscaledDeltaTime;
        const int now = static_cast<int>(std::ceil(std::max(remaining_, 0.0f)));
        if (now != shown || remaining_ <= 0) {
            shown = now;
            showRemaining();
        }
    }
    remaining_ = 0;
    if (handlers_.finished) handlers_.finished();
}

void HouseAdWnd::OnClickCard() {
    if (handlers_.clicked) handlers_.clicked();
}

void HouseAdWnd::OnClickClose() {
    Close();
}

bool HouseAdWnd::OnClose() {
    // However the card goes (its button, a scene change, the game ending),
    // the service hears that the video closed, once.
    if (!closedReported_) {
        closedReported_ = true;
        auto closed = std::move(handlers_.closed);
        handlers_ = {};
        if (closed) closed();
    }
    return WindowBase::OnClose();
}

}  // namespace qv::game
