#pragma once
// The twin of ScrollerSwitcher: hands the drag back to the outer view as soon
// as it is above its bottom at all, and logs every drag event.

#include "platform/canvas/event_handlers.h"
#include "platform/canvas/scroll_rect.h"
#include "platform/scene/component.h"
#include "platform/scene/component_ref.h"

namespace qv::game {

class ScrollRectGroup : public Component, public DragHandler {
  public:
    Ref<ScrollRect> sr;       // the outer view
    Ref<ScrollRect> srchild;  // the inner view

    ScrollRect* current() const { return currentSR.get(); }

    void onCreate() override;
    void onBeginDrag(PointerEventData& e) override;
    void onDrag(PointerEventData& e) override;
    void onEndDrag(PointerEventData& e) override;
    std::unique_ptr<Component> clone() const override;

  private:
    void handOver(ScrollRect& to, PointerEventData& e);

    Ref<ScrollRect> currentSR;
};

}  // namespace qv::game
