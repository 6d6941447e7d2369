#pragma once
// The local ad service's banner: a strip at the bottom of the screen promoting
// the game itself, shown only when ads_banner is "fill". Like a real banner it
// sits above the game, outside the window registry; a tap reports a click.

#include <functional>

#include "ui/window.h"

namespace qv::game {

class HouseBannerWnd : public Window<HouseBannerWnd> {
  public:
    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::Guide; }
    bool CanBeActiveWindow() const override { return false; }

    std::function<void()> onClicked;

  protected:
    bool OnOpen() override;
};

}  // namespace qv::game
