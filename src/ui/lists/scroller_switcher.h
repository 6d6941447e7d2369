#pragma once
// Passes one continuous drag between a vertical scroll view and a vertical
// scroll view nested inside it: the outer one scrolls until its bottom, then
// the inner one takes over, and back, within the same finger movement. It sits
// on the object that receives the drag. ScrollRectGroup is its twin with
// slightly different limits and logging.

#include "platform/canvas/event_handlers.h"
#include "platform/canvas/scroll_rect.h"
#include "platform/scene/component.h"
#include "platform/scene/component_ref.h"

namespace qv::game {

class ScrollerSwitcher : public Component, public DragHandler {
  public:
    Ref<ScrollRect> parent;  // the outer view
    Ref<ScrollRect> child;   // the inner view

    ScrollRect* current() const { return _scroller.get(); }

    void onCreate() override;
    void onBeginDrag(PointerEventData& e) override;
    void onDrag(PointerEventData& e) override;
    void onEndDrag(PointerEventData& e) override;
    std::unique_ptr<Component> clone() const override;

  private:
    void handOver(ScrollRect& to, PointerEventData& e);

    Ref<ScrollRect> _scroller;  // the view that receives the drag now
};

}  // namespace qv::game
