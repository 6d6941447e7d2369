#pragma once
// The seasonal event's description: what the event is and how snowflakes
// are earned, with a close button.

#include "ui/window.h"

namespace qv::game {

class ChristmasDesWnd : public Window<ChristmasDesWnd> {
  public:
    static constexpr WindowPrefabAttribute WindowPrefab{"ChristmasDescWnd"};
    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::Guide; }

  protected:
    bool OnOpen() override;
};

}  // namespace qv::game
