#pragma once
// Ads: rewarded videos asked for by purpose and paid to their requester, and
// the bottom banner shown while any window wants it.
//
// Rewarded: TryShowRewardAds opens the waiting window, polls the adapter every
// 2 s (at 0, 2 and 4 s) until a video is ready or the window gives up (then
// the failure callback gets "error"), and shows it. The adapter's events move
// the play state; the frame after an ad opens the game is muted and paused
// (MainScript::PauseOverride), the frame after it closes or fails it comes
// back and the state returns to NONE. The requester is paid once, when the
// network has granted the reward and the ad has closed, in whichever order
// those two arrive. Every step is reported to analytics.
//
// Banner: ShowBanner and CloseBanner count the windows that want it; the
// adapter shows it (with the backdrop BannerBgWnd) while the count is above 0.
// Requests are ignored during the first-run tutorial, before the first level
// of the run in which the pre-level window first showed, and while the banner
// is still loading.
//
// The component lives in the start scene beside its adapter (mAdNetwork) and
// keeps the first copy. The shared fields below belong to the running game and
// can be read and set without it.

#include <functional>
#include <memory>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/component_ref.h"
#include "platform/scene/routine.h"
#include "services/ads/ad_network.h"
#include "services/ads/ad_type.h"

namespace qv::game {

class AdsManager : public Component {
  public:
    static constexpr const char* kShowCountKey = "Adv_Show_Count";
    static constexpr float kWaitWindowSeconds = 3;  // the waiting window's time
    static constexpr float kPollSeconds = 2;        // between polls for a video
    static constexpr float kRetrySeconds = 3;       // before the one retry of a show

    using FailCallback = std::function<void(const std::string&)>;

    // The live component, or none.
    static AdsManager* instance();

    // Shared state of the running game.
    static AdType& mRewardType();
    static AdRewardSource& mFromSource();
    static AdPlayState& mAdPlayState();
    static bool& canshowbanner();  // set at every game over
    static bool& firstopen();      // set when the pre-level window shows for the first time ever
    static int BannerRefCount();
    static void SetBannerRefCount(int value);  // never below 0

    Ref<AdNetwork> mAdNetwork;

    // Rewarded videos.
    static void TryShowRewardAds(AdType type, FailCallback failCallback, AdRewardSource source,
                                 bool wait);
    void ShowRewardAds(AdType type, AdRewardSource source, bool wait);
    static bool IsAdVideoAvailable();
    static void ShowDebugView();

    // The adapter's rewarded-video events.
    void RewardedVideoAdDidOpen();
    void RewardedVideoAdDidGiven();
    void RewardedVideoAdDidClose();
    void RewardedVideoAdShowFailedEvent(const std::string& message);
    void RewardedVideoAdDidClick();
    // Connected to nothing.
    void SdkInitFinishEvent(bool success, const std::string& message);
    void RewardedVideoAdSkipped();

    // Banner.
    static void ShowBanner();
    static void CloseBanner();
    static bool canShowBanner();
    static AdNetwork::BANNER_STATUS GetBannerStatus();
    // ShowBanner calls not yet matched by a CloseBanner, counted or ignored.
    static int bannerRequests();

    void onCreate() override;
    void onStart() override;
    void onStep() override;
    void onDestroy() override;
    std::unique_ptr<Component> clone() const override;

  private:
    Routine PrepareAd(float delay, bool firstLoad);
    Routine NotAvailableToDo(AdType type, FailCallback failCallback, AdRewardSource source,
                             bool wait);
    void payIfDue();
};

}  // namespace qv::game
