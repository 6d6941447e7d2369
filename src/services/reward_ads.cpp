/*
 * Forwards ad requests and analytics events to their managers, and routes a granted reward back to
 * the one that asked.
 */
#include "services/reward_ads.h"

#include "core/game_context.h"
#include "platform/base/log.h"
#include "services/ads_manager.h"
#include "services/analytic_helper.h"

namespace qv::game::GlobalFunc {

void ShowRewardAd(AdType type, std::function<void(const std::string&)> failCallback,
                  AdRewardSource source, bool wait) {
    log::info("AdManager ShowRewardAd ");
    AdsManager::TryShowRewardAds(type, std::move(failCallback), source, wait);
}

void OnAdDidCallback(AdType type, IAdRewarded* source) {
    const int value = static_cast<int>(type);
    if (value < 1 || value > 12 || type == AdType::ShowInts || !source) return;
    source->OnAdRewarded();
}

void OnAdDidCallback(AdType type, const AdRewardSource& source) {
    // The source is looked up in the current world only now, at payout; the pointer overload then
    // does the filtering, including the null check.
    OnAdDidCallback(type, source.get(GameContext::current().world()));
}

void PushEvent(Event_Type type, AnalyticParams data) {
    if (AnalyticHelper::instance()) AnalyticHelper::FireEvent(type, std::move(data), true, false);
}

}  // namespace qv::game::GlobalFunc
