#include <memory>

#include "core/game_context.h"
#include "core/game_log.h"
#include "core/provided.h"
#include "platform/base/settings.h"
#include "platform/scene/timers.h"
#include "platform/scene/world.h"
#include "services/sdk/app_open_sdk.h"
#include "services/sdk/house_ads.h"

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
    HouseAds* ads = provided<HouseAds>("LocalAppOpenAds::show");
    if (!ads) return;
    if (ads->Showing()) {
        GameLog::Debug("app-open ad: another ad is showing");
        return;
    }
    GameLog::Debug("app-open ad: shown");
    auto away = std::make_shared<bool>(false);
    HouseAdHandlers handlers;
    handlers.closed = [away] {
        if (!*away) return;
        if (HouseAds* windows = provided<HouseAds>("LocalAppOpenAds")) windows->LeaveApp(false);
    };
    ads->Play(std::move(handlers), HouseAds::kAppOpenSeconds, HouseAdKind::AppOpen);
    if (!ads->Showing()) return;  // no card could be made
    *away = true;
    ads->LeaveApp(true);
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
