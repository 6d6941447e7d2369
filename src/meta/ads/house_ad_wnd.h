#pragma once
// The local ad services' full-screen ad: a card promoting the game itself,
// with a countdown and a close button. It stands above everything on the
// guide layer, outside the window registry (the game does not manage an ad).
// The countdown runs on unscaled time, so it goes on while the game is
// paused, and holds while the app is away. As a rewarded video the close button is there from the
// start and closing before the end earns nothing; as an app-open ad the close button appears once
// the countdown has run out.

#include <functional>

#include "platform/scene/routine.h"
#include "services/sdk/house_ads.h"
#include "ui/window.h"

namespace qv::game {

class HouseAdWnd : public Window<HouseAdWnd> {
  public:
    static constexpr float kSeconds = HouseAds::kSeconds;
    static constexpr float kAppOpenSeconds = HouseAds::kAppOpenSeconds;

    using Kind = HouseAdKind;
    using Handlers = HouseAdHandlers;

    // Opens the card (outside the registry) and starts its countdown.
    static void Play(Handlers handlers, float seconds = kSeconds, Kind kind = Kind::RewardedVideo);
    // The ad takes the player out of the game (away) and back, as another
    // app would: the game hears focus and pause as it would then.
    static void LeaveApp(bool away);

    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::Guide; }
    bool CanBeActiveWindow() const override { return false; }

    // Seconds left of the countdown (0 once earned).
    float remaining() const { return remaining_; }
    void OnClickClose();
    void OnClickCard();

  protected:
    bool OnOpen() override;
    bool OnClose() override;

  private:
    Routine CountDown();
    void showRemaining();

    Handlers handlers_;
    Kind kind_ = Kind::RewardedVideo;
    float remaining_ = 0;
    bool closedReported_ = false;
    bool tookApp_ = false;  // the card's own LeaveApp(true) is in force
};

}  // namespace qv::game
