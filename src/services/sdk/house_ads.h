#pragma once
// The windows of the local ad services: the full-screen house ad card and
// the house banner. They are windows of the meta part above the services,
// which registers its HouseAds at start-up (core/provided.h).

#include <functional>

namespace qv::game {

struct HouseAdHandlers {
    std::function<void()> finished;  // the countdown ran out: reward earned
    std::function<void()> closed;    // the player closed the card (or it went away)
    std::function<void()> clicked;   // the player tapped the promotion
};

enum class HouseAdKind { RewardedVideo, AppOpen };

class HouseAds {
  public:
    static constexpr const char* kName = "HouseAds";
    static constexpr float kSeconds = 5;         // until the reward is earned
    static constexpr float kAppOpenSeconds = 3;  // until an app-open ad can be closed
    virtual ~HouseAds() = default;

    // The card is open.
    virtual bool Showing() const = 0;
    // Opens the card and starts its countdown.
    virtual void Play(HouseAdHandlers handlers, float seconds, HouseAdKind kind) = 0;
    // The ad takes the player out of the game (away) and back.
    virtual void LeaveApp(bool away) = 0;

    // Shows the banner (opening it when it is not open); taps on it run onClicked.
    virtual void ShowBanner(std::function<void()> onClicked) = 0;
    // Hides the open banner, or closes it.
    virtual void HideBanner() = 0;
    virtual void CloseBanner() = 0;
};

}  // namespace qv::game
