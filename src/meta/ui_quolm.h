#pragma once
// The language-cycling debug widget (template "ui/UIQuolm"), made by the UI
// root under the Guide canvas at start-up.

#include "ui/ui_item.h"

namespace qv::game {

class UIQuolm : public UIItem {
  public:
    std::string PrefabName() const override { return "UIQuolm"; }
};

}  // namespace qv::game
