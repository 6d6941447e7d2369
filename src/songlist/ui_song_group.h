#pragma once
// A song-group card of the song library (template "ui/UISongGroup").

#include "ui/ui_mono_item.h"

namespace qv::game {

class UISongGroup : public UIMonoItem {
  public:
    std::string PrefabName() const override { return "UISongGroup"; }

    int mGroupId = 0;  // group 1 alone may hold the weapon offer card
};

}  // namespace qv::game
