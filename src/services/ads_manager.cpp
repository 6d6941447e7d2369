/*
 * Runs rewarded ads and the bottom banner through one AdNetwork adapter, with the state kept in
 * the game context and not in the component. A request polls for a video and shows it; from then
 * on the adapter's events drive it by setting the grant and close flags and the play state, which
 * onStep turns into pausing and resuming the game. Payment goes through payIfDue. For the banner,
 * the count kept by ShowBanner and CloseBanner decides when it is hidden.
 */
#include "services/ads_manager.h"

#include <algorithm>

#include "core/game_context.h"
#include "core/game_log.h"
#include "core/provided.h"
#include "core/sound_pause.h"
#include "data/data_manager.h"
#include "data/song_data.h"
#include "platform/base/preferences.h"
#include "platform/scene/timers.h"
#include "platform/scene/world.h"
#include "services/ad_wait_window.h"
#include "services/analytic_helper.h"
#include "services/banner_backdrop.h"
#include "services/open_ad_manager.h"
#include "services/reward_ads.h"

namespace qv::game {
namespace {

// The ad state of the running game.
struct AdsState {
    // Set by the first manager created and cleared when that one is destroyed.
    Ref<AdsManager> instance;
    // The type and requester of the ad shown last; ShowRewardAds writes them and the later events
    // and the payment read them.
    AdType mRewardType = AdType::NONE;
    AdRewardSource mFromSource;
    // Written by the ad events and consumed by onStep: Load, FAIL and CLOSE ask it to act, while
    // the other states make it wait.
    AdPlayState mAdPlayState = AdPlayState::NONE;
    bool canshowbanner = false;
    bool firstopen = false;
    // bannerRefCount counts the shows that got as far as the banner, bannerRequests also those
    // turned away while it loads or during the tutorial. Neither drops below 0.
    int bannerRefCount = 0;
    int bannerRequests = 0;
    // The ad shown last: its reward is paid once both the grant and the close
    // have come, in either order.
    bool granted = false;
    bool closed = false;
    bool paid = false;
    bool muted = false;  // this manager asked for the game to be muted
};

AdsState& state() {
    return GameContext::current().statics<AdsState>(typeid(AdsState));
}

AdNetwork* network() {
    AdsManager* manager = AdsManager::instance();
    return manager ? manager->mAdNetwork.get() : nullptr;
}

AnalyticParams typeParam(AdType type) {
    return {{"type", std::string(adTypeName(type))}};
}

void fire(Event_Type event, AdType type) {
    AnalyticHelper::FireEvent(event, typeParam(type), true, false);
}

// Mutes and pauses the game around an ad (and back), through the start-up
// component, which also resets the play state when it changes its state.
void pauseForAd(bool pause) {
    AdsState& s = state();
    // Does nothing when the wish is unchanged, so a FAIL without an opened video does not lift a
    // pause this manager never asked for.
    if (s.muted == pause) return;
    s.muted = pause;
    if (SoundPause* sound = provided<SoundPause>("AdsManager")) sound->PauseOverride(pause);
}

}  // namespace

AdsManager* AdsManager::instance() {
    // state() needs a running game context, so without one the answer is null.
    return GameContext::exists() ? state().instance.get() : nullptr;
}

AdType& AdsManager::mRewardType() {
    return state().mRewardType;
}
AdRewardSource& AdsManager::mFromSource() {
    return state().mFromSource;
}
AdPlayState& AdsManager::mAdPlayState() {
    return state().mAdPlayState;
}
bool& AdsManager::canshowbanner() {
    return state().canshowbanner;
}
bool& AdsManager::firstopen() {
    return state().firstopen;
}
int AdsManager::BannerRefCount() {
    return GameContext::exists() ? state().bannerRefCount : 0;
}
void AdsManager::SetBannerRefCount(int value) {
    state().bannerRefCount = std::max(0, value);
}

// ---- rewarded videos

void AdsManager::TryShowRewardAds(AdType type, FailCallback failCallback, AdRewardSource source,
                                  bool wait) {
    AdsManager* manager = instance();
    // The wait runs as a routine on the manager, so a missing or disabled manager fails the
    // request at once instead of starting it.
    if (!manager || !manager->isActiveAndEnabled() || !network()) {
        GameLog::Warn("AdsManager: no ad service; the {} request fails", adTypeName(type));
        if (failCallback) failCallback("error");
        return;
    }
    startRoutine(*manager, manager->NotAvailableToDo(type, std::move(failCallback), source, wait));
}

// Polls every kPollSeconds until a video is ready or the wait window is due, then shows the ad or
// reports the failure. When no wait window is registered there is only one pass, so the request is
// settled at once.
Routine AdsManager::NotAvailableToDo(AdType type, FailCallback failCallback, AdRewardSource source,
                                     bool wait) {
    AdWaitWindow* waiting = provided<AdWaitWindow>("AdsManager::NotAvailableToDo");
    if (waiting) waiting->Show(kWaitWindowSeconds);
    bool firstPoll = true;
    while (true) {
        AdNetwork* net = mAdNetwork.get();
        if (!net) break;
        // The first pass asks for a load only if no video is there; a later pass always asks, as
        // the one before it found none ready.
        if (!firstPoll || !net->isAdVideoAvailable()) net->cacheAdVideo();
        firstPoll = false;
        const bool ready = net->isAdVideoAvailable();
        if (ready || !waiting || waiting->NeedClose()) {
            if (waiting) waiting->SetClose();
            if (ready)
                ShowRewardAds(type, source, wait);
            else if (failCallback)
                failCallback("error");
            co_return;
        }
        co_await waitSeconds(kPollSeconds);
    }
    // Reached only through the break above, when the adapter went away during the wait; the
    // request still gets its failure call.
    if (waiting) waiting->SetClose();
    if (failCallback) failCallback("error");
}

// With wait set, a missing video gets one more try: this runs again after kRetrySeconds with wait
// false, and only that second try reports load_adv_fail. ADV_shouldshow is sent on both tries.
void AdsManager::ShowRewardAds(AdType type, AdRewardSource source, bool wait) {
    fire(Event_Type::ADV_shouldshow, type);
    AdNetwork* net = mAdNetwork.get();
    if (net && net->isAdVideoAvailable()) {
        OpenAdManager::pauseOnOther() = true;  // the return from this ad shows no app-open ad
        AdsState& s = state();
        // Cleared before showAdVideo(), because events that arrive from then on belong to this ad.
        s.granted = s.closed = s.paid = false;
        s.mRewardType = type;
        s.mFromSource = source;
        net->showAdVideo(adTypeName(type));
        Preferences& prefs = GameContext::current().preferences();
        const int count = prefs.getInt(kShowCountKey, 0) + 1;
        prefs.setInt(kShowCountKey, count);
        // The shows numbered 1, 2, 4, 6 and 10 send an extra event of their own: the fourth sends
        // adv_show_4, the fifth sends none.
        if (count == 1 || count == 2 || count == 4 || count == 6 || count == 10)
            AnalyticHelper::FireEvent("adv_show_" + std::to_string(count), {}, true, true);
        fire(Event_Type::show_adi, type);
        fire(Event_Type::ADV_load_success, type);
        return;
    }
    if (!wait) fire(Event_Type::load_adv_fail, type);
    if (net) net->cacheAdVideo();
    if (wait)
        world().service<Timers>().after(
            *this, kRetrySeconds, [this, type, source] { ShowRewardAds(type, source, false); });
}

bool AdsManager::IsAdVideoAvailable() {
    AdNetwork* net = network();
    return net && net->isAdVideoAvailable();
}

void AdsManager::ShowDebugView() {
    if (AdNetwork* net = network()) net->showDebugView();
}

// Called on the grant and on the close. Whichever comes first finds the other flag missing and
// returns, and the second one pays; an ad closed without a grant never passes the check.
void AdsManager::payIfDue() {
    AdsState& s = state();
    if (!s.granted || !s.closed || s.paid) return;
    // Set before the callback, so a repeated event or a callback that leads back here does not pay
    // twice.
    s.paid = true;
    GlobalFunc::OnAdDidCallback(s.mRewardType, s.mFromSource);
}

void AdsManager::RewardedVideoAdDidOpen() {
    AdsState& s = state();
    GameLog::Debug("AdsManager: video opened in state {}", adPlayStateName(s.mAdPlayState));
    if (DataManager::EventFirstShowAdvSuccess() <= 0) {
        fire(Event_Type::first_show_adv_success, s.mRewardType);
        DataManager::SetEventFirstShowAdvSuccess(1);
    }
    fire(Event_Type::show_adv_success, s.mRewardType);
    AnalyticHelper::FireEvent(Event_Type::ADV_show_success, typeParam(s.mRewardType), false, true);
    const auto& song = DataManager::PlaySong();
    if (song && song->IsVideoSong()) fire(Event_Type::show_Youtube_adv_success, s.mRewardType);
    // Only asks for the pause; onStep carries it out on its next run, not inside this event.
    s.mAdPlayState = AdPlayState::Load;
}

void AdsManager::RewardedVideoAdDidGiven() {
    AdsState& s = state();
    GameLog::Debug("AdsManager: reward granted in state {}", adPlayStateName(s.mAdPlayState));
    fire(Event_Type::call_adv_success, s.mRewardType);
    fire(Event_Type::ADV_given_success, s.mRewardType);
    s.granted = true;
    if (s.closed) {
        // The grant came after the close: pay now, and let the next frame
        // bring the game back as after any close.
        payIfDue();
        s.mAdPlayState = AdPlayState::CLOSE;
        return;
    }
    // onStep does nothing for GIVEN, so a pause already made holds until the close.
    s.mAdPlayState = AdPlayState::GIVEN;
}

void AdsManager::RewardedVideoAdDidClose() {
    AdsState& s = state();
    GameLog::Debug("AdsManager: video closed in state {}", adPlayStateName(s.mAdPlayState));
    s.closed = true;
    // The reward is paid inside this event, ahead of the onStep that lifts the pause.
    payIfDue();
    s.mAdPlayState = AdPlayState::CLOSE;
}

void AdsManager::RewardedVideoAdShowFailedEvent(const std::string& message) {
    AdsState& s = state();
    GameLog::Debug("AdsManager: show failed in state {}", adPlayStateName(s.mAdPlayState));
    AnalyticHelper::FireEvent(Event_Type::show_adv_fail, {{"r", message}}, true, false);
    s.mAdPlayState = AdPlayState::FAIL;
}

void AdsManager::RewardedVideoAdDidClick() {
    AdsState& s = state();
    GameLog::Debug("AdsManager: video clicked in state {}", adPlayStateName(s.mAdPlayState));
    fire(Event_Type::click_adv, s.mRewardType);
    fire(Event_Type::ADV_click, s.mRewardType);
}

void AdsManager::SdkInitFinishEvent(bool success, const std::string& /*message*/) {
    AnalyticHelper::FireEvent(Event_Type::ad_sdk_initialize,
                              {{"r", std::string(success ? "1" : "0")}}, true, false);
}

void AdsManager::RewardedVideoAdSkipped() {
    if (AdNetwork* net = mAdNetwork.get()) net->cacheAdVideo();
}

// ---- banner

void AdsManager::ShowBanner() {
    if (!GameContext::exists()) return;
    AdsState& s = state();
    ++s.bannerRequests;
    // Once firstopen is set, the banner also needs canshowbanner. A call turned away here or just
    // below takes no reference.
    if ((s.firstopen && !s.canshowbanner) || DataManager::NeedTutorial() > 0) return;
    AdNetwork* net = network();
    if (!net || net->bannerStatus == AdNetwork::BANNER_STATUS::LOADING) return;
    if (net->bannerStatus == AdNetwork::BANNER_STATUS::SHOWED)
        GlobalFunc::ShowBannerBg(true);
    else
        net->showBanner();
    ++s.bannerRefCount;
}

void AdsManager::CloseBanner() {
    if (!GameContext::exists()) return;
    AdsState& s = state();
    s.bannerRequests = std::max(0, s.bannerRequests - 1);
    SetBannerRefCount(s.bannerRefCount - 1);
    AdNetwork* net = network();
    // After two counted shows, one close leaves the count at 1 and the banner up; the second close
    // brings it to 0 and hides it. A banner already at HIDE is not hidden again.
    if (net && net->bannerStatus != AdNetwork::BANNER_STATUS::HIDE && s.bannerRefCount == 0)
        net->hideBanner();
}

bool AdsManager::canShowBanner() {
    return !firstopen() || canshowbanner();
}

// LOADING is also the answer when there is no adapter or no game context.
AdNetwork::BANNER_STATUS AdsManager::GetBannerStatus() {
    AdNetwork* net = GameContext::exists() ? network() : nullptr;
    return net ? net->bannerStatus : AdNetwork::BANNER_STATUS::LOADING;
}

int AdsManager::bannerRequests() {
    return GameContext::exists() ? state().bannerRequests : 0;
}

// ---- component

void AdsManager::onCreate() {
    AdsState& s = state();
    if (s.instance && s.instance.get() != this) {
        GameLog::Warn("AdsManager: a second copy removes itself");
        setEnabled(false);
        world().destroy(object());
        return;
    }
    s.instance = Ref<AdsManager>(this);
}

// The adapter is started first, because PrepareAd waits for its initialized flag.
void AdsManager::onStart() {
    if (AdNetwork* net = mAdNetwork.get()) net->init();
    startRoutine(*this, PrepareAd(1.0f, true));
}

// Checks every 0.1 s whether the adapter has started, waits the delay, then asks for a video only
// if none is there. An adapter that goes away ends the loop, and the null check on net covers that
// case.
Routine AdsManager::PrepareAd(float delay, bool firstLoad) {
    while (mAdNetwork && !mAdNetwork->isInitialized()) co_await waitSeconds(0.1f);
    co_await waitSeconds(delay);
    AdNetwork* net = mAdNetwork.get();
    if (firstLoad && net && !net->isAdVideoAvailable()) net->cacheAdVideo();
}

// Each request state leads to one action: Load pauses and moves on to PLAY, FAIL and CLOSE resume
// and move on to NONE.
void AdsManager::onStep() {
    AdsState& s = state();
    switch (s.mAdPlayState) {
        case AdPlayState::Load:
            pauseForAd(true);
            // Written after pauseForAd(), since that call can reset the play state and would
            // otherwise overwrite PLAY.
            s.mAdPlayState = AdPlayState::PLAY;
            break;
        case AdPlayState::FAIL:
        case AdPlayState::CLOSE:
            pauseForAd(false);
            s.mAdPlayState = AdPlayState::NONE;
            break;
        default:
            break;
    }
}

void AdsManager::onDestroy() {
    if (!GameContext::exists()) return;
    AdsState& s = state();
    // A second copy that removed itself in onCreate must not clear the instance or end the pause
    // of the manager in use.
    if (s.instance.get() != this) return;
    s.instance = {};
    pauseForAd(false);  // never leave the game muted behind a vanished manager
}

// The adapter reference is not carried over to the copy.
std::unique_ptr<Component> AdsManager::clone() const {
    return std::make_unique<AdsManager>();
}

}  // namespace qv::game
