#pragma once
// The about window, opened from the settings page: the game's version and
// the privacy and terms pages.

#include "ui/window.h"

namespace qv::game {

class AboutUsWnd : public Window<AboutUsWnd> {
  protected:
    bool OnOpen() override;

  private:
    void Initialize();
    void OnClickPrivacy();
    void OnClickTermOfService();
};

}  // namespace qv::game
