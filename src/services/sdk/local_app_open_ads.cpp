#include "core/game_context.h"
#include "core/game_log.h"
#include "platform/base/settings.h"
#include "services/sdk/app_open_sdk.h"

namespace qv::game {

void LocalAppOpenAds::showAdIfAvailable() {
    if (GameContext::current().settings().getString("ads_app_open") != "fill") {
        GameLog::Debug("app-open ad: no fill");
        return;
    }
    ++shown_count_;
    GameLog::Debug("app-open ad: shown");
    if (shown_) shown_("0");
}

void LocalAppOpenAds::setCallbacks(IndexFn shouldShow, IndexFn shown) {
    shouldShow_ = std::move(shouldShow);
    shown_ = std::move(shown);
}

}  // namespace qv::game
