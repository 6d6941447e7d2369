#include <memory>

#include "core/game_context.h"
#include "core/game_log.h"
#include "meta/ads/house_ad_wnd.h"
#include "platform/base/settings.h"
#include "platform/scene/timers.h"
#include "platform/scene/world.h"
#include "services/sdk/app_open_sdk.h"

namespace qv::game {

bool LocalAppOpenAds::hasFill() {
    return GameContext::current().settings().getString("ads_app_open") == "fill";
}

void LocalAppOpenAds::showAdIfAvailable() {
    if (!hasFill()) {
        GameLog::Debug("app-open ad: no fill");
        return;
    }
    ++shown_count_;
    // The device layer shows its ad on its own time, never inside the
    // pause or resume report that asked for it.
    GameContext::current().world().service<Timers>().nextFrame(lifetime_, [this] { show(); });
}

void LocalAppOpenAds::show() {
    if (HouseAdWnd::Exist()) {
        GameLog::Debug("app-open ad: another ad is showing");
        return;
    }
    GameLog::Debug("app-open ad: shown");
    auto away = std::make_shared<bool>(false);
    HouseAdWnd::Handlers handlers;
    handlers.closed = [away] {
        if (*away) HouseAdWnd::LeaveApp(false);
    };
    HouseAdWnd::Play(std::move(handlers), HouseAdWnd::kAppOpenSeconds, HouseAdWnd::Kind::AppOpen);
    if (!HouseAdWnd::Exist()) return;  // no card could be made
    *away = true;
    HouseAdWnd::LeaveApp(true);
    if (shown_) shown_("0");
}

void LocalAppOpenAds::setCallbacks(IndexFn shouldShow, IndexFn shown) {
    shouldShow_ = std::move(shouldShow);
    shown_ = std::move(shown);
    if (reported_ || !hasFill()) return;
    reported_ = true;
    // At start the device layer loads its ad and reports that one should show.
    GameContext::current().world().service<Timers>().after(lifetime_, kLoadSeconds, [this] {
        if (shouldShow_) shouldShow_("0");
    });
}

}  // namespace qv::game
