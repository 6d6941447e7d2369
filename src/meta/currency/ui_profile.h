#pragma once
// The player's avatar on the currency bar, wrapped so that it can be shown
// and hidden as a sub-view of its own.

#include "ui/ui_item.h"

namespace qv::game {

class UIProfile : public UIItem {
  public:
    std::string PrefabName() const override { return "UIProfile"; }

  protected:
    bool Initialize() override { return UIItem::Initialize(); }
    bool OnUpdate() override { return true; }
};

}  // namespace qv::game
