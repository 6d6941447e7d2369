#pragma once
// The full-screen touch mask (template "ui/UIMask"): its child "Mask" takes
// every touch while active. Windows and cards raise it while they wait for a
// rewarded ad.

#include "ui/ui_item.h"

namespace qv::game {

class UIMask : public UIItem {
  public:
    std::string PrefabName() const override { return "UIMask"; }
    void EnableMask(bool turn);
    void ClickMask() {}
};

}  // namespace qv::game
