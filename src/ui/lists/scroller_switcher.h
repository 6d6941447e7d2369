#pragma once
// Passes one drag between a vertical scroll view and one nested inside it
// (see NestedScrollDrag); the outer view takes the drag back, finger up, once
// it is 1% above its bottom.

#include "ui/lists/nested_scroll_drag.h"

namespace qv::game {

class ScrollerSwitcher : public NestedScrollDrag {
  public:
    static constexpr float kParentTopLimit = 0.01f;  // normalized position

    Ref<ScrollRect> parent;  // the outer view
    Ref<ScrollRect> child;   // the inner view

    ScrollRect* current() const { return _scroller.get(); }
    std::unique_ptr<Component> clone() const override;

  protected:
    Views views() override { return {parent, child, _scroller}; }
    float handBackAbove() const override { return kParentTopLimit; }

  private:
    Ref<ScrollRect> _scroller;
};

}  // namespace qv::game
