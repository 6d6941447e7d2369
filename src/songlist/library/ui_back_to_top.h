#pragma once
// The back-to-top button that the library shows during the seasonal event
// (template "ui/UIBackToTop"): a tap selects the main tab and glides its list
// to the top. Other windows find it by its object name under the UI root.

#include <string>

#include "ui/ui_item.h"

namespace qv::game {

class UIBackToTop : public UIItem {
  public:
    std::string PrefabName() const override { return "UIBackToTop"; }

    void ClickButton();

  protected:
    bool Initialize() override;
};

}  // namespace qv::game
