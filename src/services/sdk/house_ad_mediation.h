#pragma once
// The local ad mediation service. A rewarded video is the house card
// (HouseAdWnd): opening it raises "opened" and "started" and takes the app to
// the background (focus and pause, as a real video does); its countdown ending
// raises "ended" and "rewarded"; closing it raises "closed" and brings the app
// back. The banner is a house strip (HouseBannerWnd).
//
// What the service answers is set by two settings, each "fill", "nofill" or
// "fail": ads_rewarded (default fill: a video is always ready; nofill: never
// one; fail: one is ready but showing it fails) and ads_banner (default
// nofill: every load fails with no fill and is retried by the adapter; fill:
// it loads; fail: it fails with an error). Other values read as the default
// and are logged once.

#include <string>

#include "platform/scene/lifetime.h"
#include "services/sdk/ad_mediation_sdk.h"

namespace qv::game {

enum class AdFill { Fill, NoFill, Fail };

class HouseAdMediation final : public AdMediationSdk {
  public:
    static constexpr int kNoFillCode = 509;
    static constexpr int kFailCode = 520;

    HouseAdMediation();

    void validateIntegration() override;
    std::string pluginVersion() const override;
    void init(std::string_view appKey) override;
    void subscribe(CallbackOwner owner, AdMediationEvents events) override;
    bool isRewardedVideoAvailable() override;
    void showRewardedVideo() override;
    void loadBanner(AdBannerSize size, AdBannerPosition position) override;
    void displayBanner() override;
    void hideBanner() override;
    void destroyBanner() override;
    void onApplicationPause(bool paused) override;

    AdFill rewardedFill() const { return rewarded_; }
    AdFill bannerFill() const { return banner_; }
    bool showing() const { return showing_; }
    bool bannerLoaded() const { return bannerLoaded_; }

  private:
    // Runs fn on the next frame while the subscription lives.
    void raise(std::function<void(const AdMediationEvents&)> fn);

    AdFill rewarded_ = AdFill::Fill;
    AdFill banner_ = AdFill::NoFill;
    bool started_ = false;
    bool showing_ = false;
    bool bannerLoaded_ = false;
    bool bannerShown_ = false;
    CallbackOwner owner_{ObjectId{}};
    AdMediationEvents events_;
    Lifetime lifetime_;  // pending raises die with the service
};

// "fill", "nofill" or "fail"; the fallback for anything else.
AdFill parseAdFill(std::string_view text, AdFill fallback);

}  // namespace qv::game
