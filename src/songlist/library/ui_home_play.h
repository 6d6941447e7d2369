#pragma once
// The home screen's play strip: an item with no behaviour of its own, kept
// for a home layout that shows one.

#include <string>

#include "ui/ui_item.h"

namespace qv::game {

class UIHomePlay : public UIItem {
  public:
    std::string PrefabName() const override { return "UIHomePlay"; }
};

}  // namespace qv::game
