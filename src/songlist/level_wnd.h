#pragma once
// The song library window: the home scene opens it. The UI root reads
// whether its weapon offer card is still wanted.

#include "ui/window.h"

namespace qv::game {

class LevelWnd : public Window<LevelWnd> {
  public:
    // The weapon the offer card shows is not unlocked yet.
    bool needInsertCard() const { return needInsertCard_; }
    void setNeedInsertCard(bool need) { needInsertCard_ = need; }
    // Back to the top of the library for the seasonal unlock: the backdrop's
    // first colours and a theme change. chrisIndex has no effect.
    void SetChrismasUnlockPosition(int chrisIndex);

  protected:
    // The currency bar and the bottom menu show with it; the library renders
    // at the full resolution.
    bool OnOpen() override;

  private:
    bool needInsertCard_ = false;
};

}  // namespace qv::game
