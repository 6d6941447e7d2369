#pragma once
// Two pages of the calibration family that no menu leads to:
// the music settings page (currency bar, backdrop and bottom menu) and the
// suggestion page. Neither has behaviour beyond the base window.

#include "ui/window.h"

namespace qv::game {

class MusicSettingWnd : public Window<MusicSettingWnd> {
  protected:
    bool OnOpen() override;
};

class MusicSupposeWnd : public Window<MusicSupposeWnd> {};

}  // namespace qv::game
