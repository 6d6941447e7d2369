#pragma once
// The audio delay calibration window, opened from the settings page's
// "Adjustment" entry: a full page around the calibration panel. Its close
// button saves the delay and closes the window; the home music comes back.

#include "platform/canvas/text.h"
#include "platform/scene/component_ref.h"
#include "songlist/calibration/new_music_adjustment_panel.h"
#include "ui/window.h"

namespace qv::game {

class AdjustDelayWnd : public Window<AdjustDelayWnd> {
  public:
    // The close label is smaller in Russian, whose word runs long.
    static float CloseLabelSize(const std::string& language) {
        return language == "Russian" ? 40.0f : 56.0f;
    }

  protected:
    bool OnOpen() override;
    bool OnClose() override;

  private:
    void Initialize();
    void ResetText();

    Ref<NewMusicAdjustmentPanel> mPanel;
    Ref<Text> mtext;
};

}  // namespace qv::game
