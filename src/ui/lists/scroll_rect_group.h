#pragma once
// The twin of ScrollerSwitcher: hands the drag back to the outer view as soon
// as it is above its bottom at all, and logs every drag event.

#include "ui/lists/nested_scroll_drag.h"

namespace qv::game {

class ScrollRectGroup : public NestedScrollDrag {
  public:
    Ref<ScrollRect> sr;       // the outer view
    Ref<ScrollRect> srchild;  // the inner view

    ScrollRect* current() const { return currentSR.get(); }
    std::unique_ptr<Component> clone() const override;

  protected:
    Views views() override { return {sr, srchild, currentSR}; }
    float handBackAbove() const override { return 0; }
    void trace(std::string_view event) override;

  private:
    Ref<ScrollRect> currentSR;
};

}  // namespace qv::game
