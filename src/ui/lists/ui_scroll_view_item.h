#pragma once
// Base of the UI items that are rows of a layout-driven list: always a layout
// element, so setting its size also sets its preferred size.

#include "ui/ui_item.h"

namespace qv::game {

class UIScrollViewItem : public UIItem {
  public:
    std::string PrefabName() const override { return {}; }
    bool IsLayoutElement() override { return true; }
};

// A text row of this family.
class UITextItem : public UIScrollViewItem {
  public:
    std::string PrefabName() const override { return "UITextItem"; }
    // A song row refresh; a text row has nothing to refresh.
    template <class Song>
    void ResetData(const Song&) {}

  protected:
    bool Initialize() override { return UIScrollViewItem::Initialize(); }
    bool OnUpdate() override { return true; }
};

}  // namespace qv::game
