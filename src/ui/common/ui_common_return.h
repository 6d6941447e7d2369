#pragma once
// The common back button (template "ui/UICommonReturn"): a tap plays
// "ui_common_back", hands the tap to the active window when it is
// IReturnable and sends the analytics event btn_back. Shown only while the
// active window's style holds Return.

#include "ui/ui_item.h"

namespace qv {
class Button;
}

namespace qv::game {

class UICommonReturn : public UIItem {
  public:
    std::string PrefabName() const override { return "UICommonReturn"; }
    void OnReturnClick();

    Button* returnButton = nullptr;

  protected:
    bool Initialize() override;
};

}  // namespace qv::game
