#pragma once
// The seasonal ranking: a card that leads to the platform leaderboard. The
// opener may give a close action (the gift window shows itself again).

#include <functional>

#include "songlist/season/shaded_festival_wnd.h"

namespace qv::game {

class ChrisRankWnd : public ShadedFestivalWnd<ChrisRankWnd> {
  public:
    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::MessageBox; }
    std::function<void()> closeAction;

  protected:
    bool OnOpen() override;
    bool OnClose() override;
};

}  // namespace qv::game
