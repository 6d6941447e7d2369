#pragma once
// A value between minValue and maxValue set by pressing or dragging along the
// slider. The fill rectangle stretches from the start to the value and the
// handle rectangle sits at it (both by their anchors inside their parents).

#include "platform/canvas/rect_transform.h"
#include "platform/canvas/selectable.h"
#include "platform/canvas/ui_event.h"

namespace qv {

class Slider : public Selectable, public DragHandler, public InitializePotentialDragHandler {
  public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    // A slider does not shrink under the finger that drags it.
    Slider() { transition = Transition::ColorTint; }

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    void setValue(float v) { set(v, true); }
    void setValueWithoutNotify(float v) { set(v, false); }
    float normalizedValue() const;
    void setNormalizedValue(float n);

    void onPointerDown(PointerEventData& e) override;
    void onInitializePotentialDrag(PointerEventData& e) override;
    void onBeginDrag(PointerEventData&) override {}
    void onDrag(PointerEventData& e) override;
    void onEndDrag(PointerEventData&) override {}
    void onEnable() override;
    std::unique_ptr<Component> clone() const override;

  private:
    void set(float v, bool notify);
    float clampValue(float v) const;
    void updateVisuals();
    void updateFromPointer(const PointerEventData& e);
    int axis() const {
        return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
    }
    bool reversed() const {
        return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    }

    float value_ = 0;
};

}  // namespace qv
