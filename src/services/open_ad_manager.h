#pragma once
// App-open ads: a full-screen ad the device's own layer shows when the player
// comes back to the game after leaving it on their own, or when that layer
// reports that one should show. The static flags let the game mark the trips
// out of the app that it causes itself (a video, a song search, a level
// start), so that such returns show none; none shows before the first level
// of the install has ended.

#include <chrono>
#include <string>
#include <string_view>

#include "core/game_context.h"
#include "platform/base/clock.h"
#include "platform/scene/component.h"

namespace qv::game {

class OpenAdManager : public Component {
  public:
    struct Flags {
        bool canShowOpenAd = true;   // the device layer's report may still show one this run
        bool resumeCanShow = false;  // the last move to the background was the player's own
        bool pauseOnOther = false;   // the next move to the background is the game's own doing
        int intervalTime = 0;        // seconds away at least before a return may show one
        bool isDIY = false;          // a song-search window is open
    };
    static bool& canShowOpenAd() { return flags().canShowOpenAd; }
    static bool& resumeCanShow() { return flags().resumeCanShow; }
    static bool& pauseOnOther() { return flags().pauseOnOther; }
    static int& intervalTime() { return flags().intervalTime; }
    static bool& isDIY() { return flags().isDIY; }

    // Preference "open_ad_manager_first": 0 until a level has ended.
    static bool IsFirstInGame();
    static void SetIsFirstInGame(bool first);

    // Asks the device layer for an ad (it shows one when it has one loaded).
    static void ShowAppOpenAds();
    // Once per run, and never before the first level has ended.
    void ShowOpenAd();
    // Called by the device layer by name.
    void ShouldShowAPPOpen(const std::string& index);
    void AppOpenAdsCallBack(const std::string& index);

    WallTime lastDateTime{};  // the last move to the background

    void onCreate() override;
    void onAppPause(bool paused) override;
    std::unique_ptr<Component> clone() const override;

  private:
    static Flags& flags() { return GameContext::current().statics<Flags>(typeid(Flags)); }
};

}  // namespace qv::game
