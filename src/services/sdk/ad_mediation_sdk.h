#pragma once
// The ad mediation service: rewarded videos and a bottom banner, with the
// events it raises about them. Events arrive on the frame thread, never inside
// the call that caused them. HouseAdMediation is the local backend.

#include <functional>
#include <string>
#include <string_view>

#include "platform/scene/lifetime.h"

namespace qv::game {

struct AdSdkError {
    int code = 0;
    std::string description;
};

enum class AdBannerSize { Smart };
enum class AdBannerPosition { Bottom };

// The handlers an adapter subscribes; any may be left empty.
struct AdMediationEvents {
    std::function<void()> rewardedVideoOpened;
    std::function<void()> rewardedVideoClosed;
    std::function<void(bool)> rewardedVideoAvailabilityChanged;
    std::function<void()> rewardedVideoStarted;
    std::function<void()> rewardedVideoEnded;
    std::function<void(const std::string& placement)> rewardedVideoRewarded;
    std::function<void(const AdSdkError&)> rewardedVideoShowFailed;
    std::function<void(const std::string& placement)> rewardedVideoClicked;
    std::function<void()> bannerLoaded;
    std::function<void(const AdSdkError&)> bannerLoadFailed;
    std::function<void()> bannerClicked;
    std::function<void()> bannerScreenPresented;
    std::function<void()> bannerScreenDismissed;
    std::function<void()> bannerLeftApplication;
};

class AdMediationSdk {
  public:
    virtual ~AdMediationSdk() = default;

    virtual void validateIntegration() = 0;
    virtual std::string pluginVersion() const = 0;
    virtual void init(std::string_view appKey) = 0;
    // The handlers live while owner does; a new subscription replaces the last.
    virtual void subscribe(CallbackOwner owner, AdMediationEvents events) = 0;

    virtual bool isRewardedVideoAvailable() = 0;
    virtual void showRewardedVideo() = 0;

    // A banner that has loaded is displayed at once.
    virtual void loadBanner(AdBannerSize size, AdBannerPosition position) = 0;
    virtual void displayBanner() = 0;
    virtual void hideBanner() = 0;
    virtual void destroyBanner() = 0;

    virtual void onApplicationPause(bool paused) = 0;
};

}  // namespace qv::game
