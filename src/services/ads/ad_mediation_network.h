#pragma once
// The game's ad network adapter over the ad mediation service: it starts the
// service with the app key (setting ads_app_key), turns the service's events
// into calls on AdsManager, loads the bottom banner and keeps its status
// (retrying a failed load every 3 s, replacing a clicked banner), and passes
// the app's pause state on.

#include <string>

#include "services/ads/ad_network.h"
#include "services/sdk/ad_mediation_sdk.h"

namespace qv::game {

class AdMediationNetwork : public AdNetwork {
  public:
    static constexpr float kBannerRetrySeconds = 3;

    // From the settings at creation; never logged.
    std::string androidAppKey;
    std::string iosAppKey;  // the other platform's key: kept, not used

    void init() override;
    bool isAdVideoAvailable() override;
    void cacheAdVideo() override {}  // the service loads videos by itself
    void showAdVideo() override;
    void showAdVideo(std::string_view placement) override;
    void loadBanner() override;
    void showBanner() override;
    void hideBanner() override;
    void showDebugView() override;
    void DestroyBanner() override;
    void LoadRewardedAd() { cacheAdVideo(); }

    void onCreate() override;
    void onAppPause(bool paused) override;
    std::unique_ptr<Component> clone() const override;

  private:
    AdMediationSdk& sdk() const;
    void subscribe();
    void onBannerLoaded();
    void onBannerLoadFailed(const AdSdkError& error);

    AdSdkError lastFailure_;  // of the current run of failed banner loads
};

}  // namespace qv::game
