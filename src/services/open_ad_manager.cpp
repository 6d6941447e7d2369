#include "services/open_ad_manager.h"

#include <chrono>

#include "core/game_log.h"
#include "platform/base/preferences.h"
#include "platform/scene/component_ref.h"
#include "platform/scene/object.h"
#include "services/analytic_helper.h"
#include "services/sdk/service_backends.h"

namespace qv::game {
namespace {

constexpr std::string_view kFirstKey = "open_ad_manager_first";

}  // namespace

bool OpenAdManager::IsFirstInGame() {
    return GameContext::current().preferences().getInt(kFirstKey, 0) == 0;
}

void OpenAdManager::SetIsFirstInGame(bool first) {
    GameContext::current().preferences().setInt(kFirstKey, first ? 0 : 1);
}

void OpenAdManager::ShowAppOpenAds() {
    // The ad takes the player out of the game: its return asks for no other.
    pauseOnOther() = true;
    GameLog::Debug("OpenAdManager: ShowAppOpenAds");
    AnalyticHelper::FireEvent("open_ads_shouldshow");
    ServiceBackends::Instance().appOpenAds().showAdIfAvailable();
}

void OpenAdManager::ShowOpenAd() {
    if (IsFirstInGame() || !canShowOpenAd()) return;
    GameLog::Debug("OpenAdManager: ShowOpenAd");
    ShowAppOpenAds();
    canShowOpenAd() = false;
}

void OpenAdManager::ShouldShowAPPOpen(const std::string& index) {
    GameLog::Debug("OpenAdManager: ShouldShowAPPOpen {}", index);
    AnalyticHelper::FireEvent("open_ads_shouldshow", {{"index", index}});
    ShowOpenAd();
}

void OpenAdManager::AppOpenAdsCallBack(const std::string& index) {
    GameLog::Debug("OpenAdManager: AppOpenAdsCallBack {}", index);
    AnalyticHelper::FireEvent("open_ads_show_success", {{"index", index}});
}

void OpenAdManager::onCreate() {
    lastDateTime = GameContext::current().clock().now();
    Ref<OpenAdManager> self(this);
    ServiceBackends::Instance().appOpenAds().setCallbacks(
        [self](const std::string& index) {
            if (OpenAdManager* m = self.get()) m->ShouldShowAPPOpen(index);
        },
        [self](const std::string& index) {
            if (OpenAdManager* m = self.get()) m->AppOpenAdsCallBack(index);
        });
}

void OpenAdManager::onAppPause(bool paused) {
    const WallTime now = GameContext::current().clock().now();
    // Kept unrounded: with intervalTime 0 any time away at all qualifies, even
    // a return within the same second.
    const auto away = now - lastDateTime;
    const double awaySeconds = std::chrono::duration<double>(away).count();
    GameLog::Debug("OpenAdManager: pause {}", paused);
    bool asked = false;
    if (paused) {
        lastDateTime = now;
        resumeCanShow() = !pauseOnOther();
    } else {
        if (away > std::chrono::seconds(intervalTime()) && resumeCanShow() && !IsFirstInGame() &&
            !isDIY()) {
            ShowAppOpenAds();
            asked = true;
        }
        intervalTime() = 0;
    }
    GameLog::Debug("OpenAdManager: away {} s, resumeCanShow {}, pauseOnOther {}", awaySeconds,
                   resumeCanShow(), pauseOnOther());
    // The ad just asked for leaves the game at once; that trip is the game's
    // own, so the flag it set must survive until the ad has taken the player
    // out, or the return from the ad would ask for another.
    if (!asked) pauseOnOther() = false;
}

std::unique_ptr<Component> OpenAdManager::clone() const {
    return std::make_unique<OpenAdManager>();
}

}  // namespace qv::game
