/*
 * Starts the mediation service, subscribes one set of event handlers and translates the video
 * events into AdsManager calls, while banner results are handled here. A banner load ends either
 * in onBannerLoaded, which keeps or hides the banner by AdsManager's count, or in
 * onBannerLoadFailed, which schedules the next load, so loading carries on without the manager
 * asking. bannerStatus is shared with AdsManager, which reads it before it shows or hides a
 * banner.
 */
#include "services/ads/ad_mediation_network.h"

#include "core/game_context.h"
#include "core/game_log.h"
#include "data/data_manager.h"
#include "platform/base/settings.h"
#include "platform/scene/timers.h"
#include "platform/scene/world.h"
#include "services/ads_manager.h"
#include "services/banner_backdrop.h"
#include "services/sdk/service_backends.h"

namespace qv::game {

AdMediationSdk& AdMediationNetwork::sdk() const {
    return ServiceBackends::Instance().adMediation();
}

// The keys have to be in place before init(), which passes androidAppKey to the service.
void AdMediationNetwork::onCreate() {
    const Settings& settings = GameContext::current().settings();
    androidAppKey = settings.getString("ads_app_key");
    iosAppKey = settings.getString("ads_app_key_other");
}

// A second call logs an error and leaves before it touches the service, so the handlers are not
// subscribed twice.
void AdMediationNetwork::init() {
    if (initialized) {
        GameLog::Error("AdMediationNetwork: already started");
        return;
    }
    AdMediationSdk& service = sdk();
    service.validateIntegration();
    GameLog::Info("AdMediationNetwork: plug-in version {}", service.pluginVersion());
    service.init(androidAppKey);
    // Subscribing comes before loadBanner() so that the outcome of the first load finds its
    // handlers.
    subscribe();
    loadBanner();
    // AdsManager::PrepareAd polls this flag before its first look at video availability.
    initialized = true;
}

// The handlers look AdsManager up on each event instead of keeping a pointer, so an event that
// arrives without a manager skips the call.
void AdMediationNetwork::subscribe() {
    AdMediationEvents events;
    events.rewardedVideoOpened = [] {
        GameLog::Debug("AdMediationNetwork: rewarded video opened");
        if (AdsManager* m = AdsManager::instance()) m->RewardedVideoAdDidOpen();
    };
    events.rewardedVideoClosed = [this] {
        GameLog::Debug("AdMediationNetwork: rewarded video closed");
        cacheAdVideo();
        if (AdsManager* m = AdsManager::instance()) m->RewardedVideoAdDidClose();
    };
    // Availability changes are only logged, because AdsManager polls isAdVideoAvailable() for
    // itself.
    events.rewardedVideoAvailabilityChanged = [](bool available) {
        GameLog::Debug("AdMediationNetwork: rewarded video available {}", available);
    };
    events.rewardedVideoStarted = [] {
        GameLog::Debug("AdMediationNetwork: rewarded video started");
    };
    events.rewardedVideoEnded = [] { GameLog::Debug("AdMediationNetwork: rewarded video ended"); };
    events.rewardedVideoRewarded = [](const std::string& placement) {
        GameLog::Debug("AdMediationNetwork: rewarded at {}", placement);
        if (AdsManager* m = AdsManager::instance()) m->RewardedVideoAdDidGiven();
    };
    events.rewardedVideoShowFailed = [this](const AdSdkError& error) {
        GameLog::Debug("AdMediationNetwork: show failed {} {}", error.code, error.description);
        cacheAdVideo();
        if (AdsManager* m = AdsManager::instance())
            m->RewardedVideoAdShowFailedEvent(error.description);
    };
    events.rewardedVideoClicked = [](const std::string& placement) {
        GameLog::Debug("AdMediationNetwork: rewarded video clicked at {}", placement);
        if (AdsManager* m = AdsManager::instance()) m->RewardedVideoAdDidClick();
    };
    events.bannerLoaded = [this] { onBannerLoaded(); };
    events.bannerLoadFailed = [this](const AdSdkError& error) { onBannerLoadFailed(error); };
    events.bannerClicked = [this] {
        GameLog::Debug("AdMediationNetwork: banner clicked");
        loadBanner();
    };
    events.bannerScreenPresented = [] {
        GameLog::Debug("AdMediationNetwork: banner screen presented");
    };
    events.bannerScreenDismissed = [] {
        GameLog::Debug("AdMediationNetwork: banner screen dismissed");
    };
    events.bannerLeftApplication = [] {
        GameLog::Debug("AdMediationNetwork: banner left the app");
    };
    sdk().subscribe(*this, std::move(events));
}

bool AdMediationNetwork::isAdVideoAvailable() {
    const bool first = sdk().isRewardedVideoAvailable();
    GameLog::Debug("AdMediationNetwork: rewarded video ready {}", first);
    return sdk().isRewardedVideoAvailable();
}

void AdMediationNetwork::showAdVideo() {
    GameLog::Debug("AdMediationNetwork: show rewarded video");
    sdk().showRewardedVideo();
}

// The placement goes only to the log; the service gets the same call as without one.
void AdMediationNetwork::showAdVideo(std::string_view placement) {
    GameLog::Debug("AdMediationNetwork: show rewarded video at {}", placement);
    sdk().showRewardedVideo();
}

void AdMediationNetwork::loadBanner() {
    sdk().loadBanner(AdBannerSize::Smart, AdBannerPosition::Bottom);
}

// A status of LOADING is left alone, so AdsManager::ShowBanner keeps turning requests away until
// onBannerLoaded sets LOADED.
void AdMediationNetwork::showBanner() {
    sdk().displayBanner();
    if (bannerStatus != BANNER_STATUS::LOADING) bannerStatus = BANNER_STATUS::SHOWED;
    GlobalFunc::ShowBannerBg(true);
}

void AdMediationNetwork::hideBanner() {
    sdk().hideBanner();
    if (bannerStatus != BANNER_STATUS::LOADING) bannerStatus = BANNER_STATUS::HIDE;
    GlobalFunc::ShowBannerBg(false);
}

void AdMediationNetwork::showDebugView() {
    GameLog::Debug("AdMediationNetwork: debug view");
}

void AdMediationNetwork::DestroyBanner() {
    sdk().destroyBanner();
}

void AdMediationNetwork::onBannerLoaded() {
    // Forgets the last failure, so the same reason is logged again if loading later starts to
    // fail.
    lastFailure_ = {};
    // LOADED has to be set before the choice below, because hideBanner() does not change a LOADING
    // status. With no window counted the status goes LOADED, then HIDE; with one counted and no
    // tutorial it stays LOADED.
    bannerStatus = BANNER_STATUS::LOADED;
    // A loaded banner displays itself: keep it only while a window wants it.
    if (AdsManager::BannerRefCount() > 0 && DataManager::NeedTutorial() <= 0)
        GlobalFunc::ShowBannerBg(true);
    else
        hideBanner();
    GameLog::Debug("AdMediationNetwork: banner loaded");
}

void AdMediationNetwork::onBannerLoadFailed(const AdSdkError& error) {
    // The load is retried every few seconds for as long as it fails: the log
    // gets the first failure of a run and every change of reason.
    if (error.code != lastFailure_.code || error.description != lastFailure_.description)
        GameLog::Debug("AdMediationNetwork: banner load failed {} {}", error.code,
                       error.description);
    lastFailure_ = error;
    // Each failure arms one further load, with no limit on the tries. The status is not touched,
    // so a first load that fails leaves it at LOADING.
    world().service<Timers>().after(*this, kBannerRetrySeconds, [this] { loadBanner(); });
}

void AdMediationNetwork::onAppPause(bool paused) {
    GameLog::Debug("AdMediationNetwork: app paused {}", paused);
    sdk().onApplicationPause(paused);
}

// The copy starts uninitialized and without keys; it reads them in its own onCreate().
std::unique_ptr<Component> AdMediationNetwork::clone() const {
    return std::make_unique<AdMediationNetwork>();
}

}  // namespace qv::game
