#pragma once
// The player's account as a UI item (template "UIAccount"). It has nothing to
// set up of its own: its initialisation only reports success.

#include <string>

#include "ui/ui_item.h"

namespace qv::game {

class UIAccount : public UIItem {
  public:
    std::string PrefabName() const override { return "UIAccount"; }

  protected:
    bool Initialize() override;
};

}  // namespace qv::game
