#pragma once
// One continuous drag passed between a vertical scroll view and a vertical
// scroll view nested inside it: the outer one scrolls until its bottom, then
// the inner one takes over, and back, within the same finger movement. It sits
// on the object that receives the drag. ScrollerSwitcher and ScrollRectGroup
// are its two forms; each names its views and the limit of the hand-back.

#include <string_view>

#include "platform/canvas/event_handlers.h"
#include "platform/canvas/scroll_rect.h"
#include "platform/scene/component.h"
#include "platform/scene/component_ref.h"

namespace qv::game {

class NestedScrollDrag : public Component, public DragHandler {
  public:
    void onCreate() override;
    void onBeginDrag(PointerEventData& e) override;
    void onDrag(PointerEventData& e) override;
    void onEndDrag(PointerEventData& e) override;

  protected:
    struct Views {
        Ref<ScrollRect>& outer;
        Ref<ScrollRect>& inner;
        Ref<ScrollRect>& current;  // the view that receives the drag now
    };
    virtual Views views() = 0;
    // Finger up on the inner view: the outer view takes the drag back once its
    // normalized position is above this.
    virtual float handBackAbove() const = 0;
    // Called with "start drag", "drag" and "end drag" at each event.
    virtual void trace(std::string_view) {}

  private:
    void handOver(ScrollRect& to, PointerEventData& e);
};

}  // namespace qv::game
