#pragma once
// Covers the screen on the message-box layer while a rewarded-ad request
// waits for a video. It counts down in game time and then only marks itself
// due; the request polls NeedClose() and closes it with SetClose(), because a
// video became ready or the time ran out. A second request while it is open
// shares it.

#include "platform/scene/routine.h"
#include "ui/window.h"

namespace qv::game {

class ControlHelper;

class AdWatingWnd : public Window<AdWatingWnd> {
  public:
    // Opens (or shows) the window and starts its countdown of `seconds`.
    static void Show(float seconds);
    using WindowBase::Show;
    // Marks the window due and closes it, when it exists.
    static void SetClose();
    // True when the window does not exist or is due.
    static bool NeedClose();

    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::MessageBox; }
    bool CanBeActiveWindow() const override { return false; }

    bool needClose = false;

  protected:
    bool OnOpen() override;

  private:
    Routine AutoClose(float seconds);

    ControlHelper* controlHelper = nullptr;
};

}  // namespace qv::game
