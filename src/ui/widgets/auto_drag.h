#pragma once
// Lets the finger drag an object over its rectangle's plane; on release it is
// put back inside a bounding rectangle.

#include "platform/canvas/event_handlers.h"
#include "platform/canvas/rect_transform.h"
#include "platform/scene/component.h"
#include "platform/scene/component_ref.h"

namespace qv::game {

class AutoDrag : public Component, public DragHandler {
  public:
    Ref<RectTransform> MaxSizeTransform;  // the bounds
    Ref<RectTransform> selfSize;          // whose size is the dragged size

    bool dragging() const { return isDraging; }
    void SetPositionCorrcetly();

    void onStart() override;
    void onBeginDrag(PointerEventData& e) override;
    void onDrag(PointerEventData& e) override;
    void onEndDrag(PointerEventData& e) override;
    std::unique_ptr<Component> clone() const override;

  private:
    bool isDraging = false;
    Ref<RectTransform> m_rt;
};

}  // namespace qv::game
