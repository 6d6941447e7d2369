#pragma once
// The bottom tab bar (template "ui/UIMainMenu"), made by the UI root under the
// Common canvas's "SafeArea" at start-up and shown above the windows whose
// style holds MainMenu.

#include <memory>

#include "ui/ui_item.h"

namespace qv::game {

class IWindow;

class UIMainMenu : public UIItem {
  public:
    std::string PrefabName() const override { return "UIMainMenu"; }

    // The first tab on, every other off.
    void SetInitData();

    std::weak_ptr<IWindow> mActivityWindow;
};

}  // namespace qv::game
