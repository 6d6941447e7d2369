#pragma once
// The game's facade (GlobalFunc) for the rewarded-ad round trip: a window or
// card asks for a rewarded ad, the ad manager shows it, and once the network
// granted the reward the facade pays the one that asked. Analytics events of
// the windows go out here too.

#include <functional>
#include <string>

#include "core/analytics/analytic_params.h"
#include "core/analytics/event_type.h"
#include "services/ads/ad_type.h"

namespace qv::game::GlobalFunc {

// Hands the request to the ad manager; the outcome arrives later through
// OnAdDidCallback or failCallback("error").
void ShowRewardAd(AdType type, std::function<void(const std::string&)> failCallback,
                  AdRewardSource source, bool wait);
// Called by the ad manager alone, once a shown ad closed after its reward was
// granted: runs source's reward step for AdType 1..12 but ShowInts (nothing
// when the source is gone).
void OnAdDidCallback(AdType type, IAdRewarded* source);
void OnAdDidCallback(AdType type, const AdRewardSource& source);
// Reports the event, paged, when the analytics component is there.
void PushEvent(Event_Type type, AnalyticParams data = {});
// No interstitial ad is ever shown.
inline void ShowIntersAd(bool /*isSettlement*/) {}

}  // namespace qv::game::GlobalFunc
