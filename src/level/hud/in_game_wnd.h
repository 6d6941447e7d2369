#pragma once
// The in-level HUD window. Its template's child "InGamePanel" carries the
// panel that owns every element; while the window is open it hears the
// "Level" messages of the run and hands each one to the panel, so the HUD
// works from those messages alone. The level opens, shows, hides and closes
// it, and asks it where the reward flyers should land.

#include <array>
#include <string>

#include "level/hud/in_game_panel.h"
#include "platform/scene/component_ref.h"
#include "platform/scene/object_id.h"
#include "ui/window.h"

namespace qv {
struct Message;
}

namespace qv::game {

class InGameWnd : public Window<InGameWnd> {
  public:
    // The panel, or none while the window is not open.
    InGamePanel* Panel() const { return mGamePanel.get(); }
    const std::array<float, 3>& StarValue() const { return starValue; }

    // Copies the three marks' progress fractions and places the marks, dim.
    void SetPos();
    // After a revive: each mark lit when the (rewound) progress has passed it.
    void ResetStars(float time);
    // Where a star flyer lands: the first mark within 0.05 of the progress,
    // else mark 0, else the window itself.
    ObjectId GetFirstNotActiveStarsTF() const;
    // Where a Perfect's flyer lands: the fever gauge (none without a panel).
    ObjectId FeverPos() const;
    void FeverOver();
    void PauseFever();
    void ResumeFever();
    // The app was paused during a run: the pause window opens.
    void PauseEvent();

  protected:
    bool OnOpen() override;
    bool OnClose() override;
    bool OnShow() override;
    void OnActive() override;

  private:
    void addListeners();
    void onMessage(const Message& message);

    Ref<InGamePanel> mGamePanel;
    std::array<float, 3> starValue{0, 0, 0};
};

}  // namespace qv::game
