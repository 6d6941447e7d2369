#pragma once
// The seasonal pop-up that invites the player to the gift window.

#include "ui/window.h"

namespace qv::game {

class ChrisPopUpWnd : public Window<ChrisPopUpWnd> {
  public:
    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::Guide; }

  protected:
    bool OnOpen() override;
};

}  // namespace qv::game
