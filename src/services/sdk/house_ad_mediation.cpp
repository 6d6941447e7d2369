/*
 * Answers the game's ad calls locally: two settings, read at construction, decide whether videos
 * and banners fill, and the outcomes reach the subscriber as events. Each event passes through
 * raise, which holds it until the next frame, so no handler runs inside the call that caused it.
 * The ad windows are looked up at each use instead of being held. A video needs init first; the
 * banner calls do not check for it.
 */
#include "services/sdk/house_ad_mediation.h"

#include "core/game_context.h"
#include "core/game_log.h"
#include "core/provided.h"
#include "platform/base/preferences.h"
#include "platform/base/settings.h"
#include "platform/scene/timers.h"
#include "platform/scene/world.h"
#include "services/sdk/house_ads.h"

namespace qv::game {
namespace {

// An empty text takes the fallback silently. Any other unknown word, such as "Fill" with a
// capital, is logged and then takes the fallback too.
AdFill fillSetting(std::string_view key, AdFill fallback) {
    const std::string text = GameContext::current().settings().getString(key);
    if (text.empty()) return fallback;
    if (text != "fill" && text != "nofill" && text != "fail")
        GameLog::Warn("ads: setting {} = '{}' is not fill, nofill or fail; taken as the default",
                      key, text);
    return parseAdFill(text, fallback);
}

}  // namespace

AdFill parseAdFill(std::string_view text, AdFill fallback) {
    if (text == "fill") return AdFill::Fill;
    if (text == "nofill") return AdFill::NoFill;
    if (text == "fail") return AdFill::Fail;
    return fallback;
}

HouseAdMediation::HouseAdMediation() {
    rewarded_ = fillSetting("ads_rewarded", AdFill::Fill);
    banner_ = fillSetting("ads_banner", AdFill::NoFill);
}

void HouseAdMediation::validateIntegration() {
    GameLog::Debug("ads: house ads need no integration");
}

std::string HouseAdMediation::pluginVersion() const {
    return "house-1";
}

void HouseAdMediation::init(std::string_view appKey) {
    // Set even when the key is empty: that case only warns, and videos become available all the
    // same.
    started_ = true;
    // The key is the game's credential with a real service: never written out.
    if (appKey.empty()) GameLog::Warn("ads: no app key is set (ads_app_key)");
}

// There is one subscriber at a time: a new call replaces both the owner and the whole set of
// handlers.
void HouseAdMediation::subscribe(CallbackOwner owner, AdMediationEvents events) {
    owner_ = owner;
    events_ = std::move(events);
}

void HouseAdMediation::raise(std::function<void(const AdMediationEvents&)> fn) {
    World& world = GameContext::current().world();
    world.service<Timers>().nextFrame(lifetime_, [this, fn = std::move(fn)] {
        // Tested at delivery, not when queued, because the context or the subscriber may go away
        // in the frame between.
        if (!GameContext::exists() || !owner_.alive(GameContext::current().world())) return;
        // A copy: a handler may subscribe anew while it runs.
        const AdMediationEvents events = events_;
        fn(events);
    });
}

// The Fail setting counts as available, so the caller goes on to show the video and meets the
// failure there.
bool HouseAdMediation::isRewardedVideoAvailable() {
    return started_ && !showing_ && rewarded_ != AdFill::NoFill;
}

void HouseAdMediation::showRewardedVideo() {
    if (!isRewardedVideoAvailable()) {
        raise([](const AdMediationEvents& e) {
            if (e.rewardedVideoShowFailed)
                e.rewardedVideoShowFailed({kNoFillCode, "no video is ready"});
        });
        return;
    }
    if (rewarded_ == AdFill::Fail) {
        raise([](const AdMediationEvents& e) {
            if (e.rewardedVideoShowFailed)
                e.rewardedVideoShowFailed({kFailCode, "the video could not be shown"});
        });
        return;
    }
    HouseAds* ads = provided<HouseAds>("HouseAdMediation::showRewardedVideo");
    if (!ads) return;
    // Set before Play, so that a card closing while Play still runs leaves the flag false. Until
    // closed runs, no second video can start.
    showing_ = true;
    HouseAdHandlers handlers;
    // The end of the countdown earns the reward but leaves showing_ set, as the card is still
    // open. Closing by itself raises no reward.
    handlers.finished = [this] {
        raise([](const AdMediationEvents& e) {
            if (e.rewardedVideoEnded) e.rewardedVideoEnded();
            if (e.rewardedVideoRewarded) e.rewardedVideoRewarded("DefaultRewardedVideo");
        });
    };
    handlers.closed = [this] {
        // Cleared before the events are queued, so a handler told that a video is available again
        // can show one at once.
        showing_ = false;
        if (HouseAds* windows = provided<HouseAds>("HouseAdMediation")) windows->LeaveApp(false);
        raise([](const AdMediationEvents& e) {
            if (e.rewardedVideoClosed) e.rewardedVideoClosed();
            if (e.rewardedVideoAvailabilityChanged) e.rewardedVideoAvailabilityChanged(true);
        });
    };
    handlers.clicked = [this] {
        raise([](const AdMediationEvents& e) {
            if (e.rewardedVideoClicked) e.rewardedVideoClicked("DefaultRewardedVideo");
        });
    };
    ads->Play(std::move(handlers), HouseAds::kSeconds, HouseAdKind::RewardedVideo);
    ads->LeaveApp(true);
    raise([](const AdMediationEvents& e) {
        if (e.rewardedVideoAvailabilityChanged) e.rewardedVideoAvailabilityChanged(false);
        if (e.rewardedVideoOpened) e.rewardedVideoOpened();
        if (e.rewardedVideoStarted) e.rewardedVideoStarted();
    });
}

void HouseAdMediation::loadBanner(AdBannerSize, AdBannerPosition) {
    // The failure is reported as an event on the next frame, like success; the error is captured
    // by value because this call has returned by then.
    if (banner_ != AdFill::Fill) {
        const AdSdkError error = banner_ == AdFill::NoFill
                                     ? AdSdkError{kNoFillCode, "no banner to fill"}
                                     : AdSdkError{kFailCode, "the banner request failed"};
        raise([error](const AdMediationEvents& e) {
            if (e.bannerLoadFailed) e.bannerLoadFailed(error);
        });
        return;
    }
    raise([this](const AdMediationEvents& e) {
        // The loaded state changes only when the event is delivered, so displayBanner does nothing
        // if called right after loadBanner. The banner is already requested on screen when
        // bannerLoaded is heard.
        bannerLoaded_ = true;
        displayBanner();  // a loaded banner shows by itself
        if (e.bannerLoaded) e.bannerLoaded();
    });
}

void HouseAdMediation::displayBanner() {
    // Repeated calls open the strip once; hideBanner or destroyBanner has to clear the flag before
    // it is shown again.
    if (!bannerLoaded_ || bannerShown_) return;
    bannerShown_ = true;
    if (HouseAds* ads = provided<HouseAds>("HouseAdMediation::displayBanner"))
        ads->ShowBanner([this] {
            raise([](const AdMediationEvents& e) {
                if (e.bannerClicked) e.bannerClicked();
            });
        });
}

// Keeps bannerLoaded_, so displayBanner can bring the strip back without another load.
void HouseAdMediation::hideBanner() {
    bannerShown_ = false;
    if (HouseAds* ads = provided<HouseAds>("HouseAdMediation::hideBanner")) ads->HideBanner();
}

// Forgets the load as well: displayBanner then does nothing until a new loadBanner succeeds.
void HouseAdMediation::destroyBanner() {
    bannerShown_ = false;
    bannerLoaded_ = false;
    if (HouseAds* ads = provided<HouseAds>("HouseAdMediation::destroyBanner")) ads->CloseBanner();
}

void HouseAdMediation::onApplicationPause(bool paused) {
    GameLog::Debug("ads: app {}", paused ? "paused" : "resumed");
}

}  // namespace qv::game
