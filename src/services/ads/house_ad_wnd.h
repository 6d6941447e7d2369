#pragma once
// The local ad service's rewarded video: a full-screen card promoting the game
// itself, with a countdown and a close button. It stands above everything on
// the guide layer, outside the window registry (the game does not manage a
// video ad). The countdown runs on unscaled time, so it goes on while the game
// is paused; closing before it ends earns nothing.

#include <functional>

#include "platform/scene/routine.h"
#include "ui/window.h"

namespace qv::game {

class HouseAdWnd : public Window<HouseAdWnd> {
  public:
    static constexpr float kSeconds = 5;  // until the reward is earned

    struct Handlers {
        std::function<void()> finished;  // the countdown ran out: reward earned
        std::function<void()> closed;    // the player closed the card (or it went away)
        std::function<void()> clicked;   // the player tapped the promotion
    };

    // Opens the card (outside the registry) and starts its countdown.
    static void Play(Handlers handlers, float seconds = kSeconds);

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
    float remaining_ = 0;
    bool closedReported_ = false;
};

}  // namespace qv::game
