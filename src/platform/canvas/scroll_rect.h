#pragma once
// A scroll view: a content rectangle dragged inside a viewport. Past the ends
// the content stretches like rubber and springs back (Elastic), stops (Clamped)
// or goes on (Unrestricted); let go, it keeps its velocity and slows down by
// decelerationRate per second (inertia). The wheel scrolls it too.
//
// The drag steps are virtual so a subclass can take a gesture over (a pager
// locking a drag to one axis). A view that scrolls along one axis only hands
// a drag that starts mostly across that axis to the nearest drag handler
// above it (a horizontal row inside a vertical list), for the whole gesture.
//
// Positions are canvas units; the normalized position is 0..1 per axis
// (0 left or bottom, 1 right or top).

#include <glm/vec2.hpp>

#include "platform/canvas/event_handlers.h"
#include "platform/canvas/layout_provider.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/ui_event.h"
#include "platform/scene/component.h"
#include "platform/scene/component_ref.h"

namespace qv {

class ScrollRect : public Component,
                   public InitializePotentialDragHandler,
                   public DragHandler,
                   public ScrollHandler,
                   public LayoutListener {
  public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // none: this object's own rectangle
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds to spring back, roughly
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    float scrollSensitivity = 1;      // content units per wheel unit
    // Hand drags across the only scrolling axis to the drag handler above.
    bool handOverCrossDrags = true;

    UiEvent<glm::vec2> onValueChanged;

    glm::vec2 velocity() const { return velocity_; }
    void setVelocity(glm::vec2 v) { velocity_ = v; }
    void stopMovement() { velocity_ = glm::vec2(0); }
    bool isDragging() const { return dragging_; }

    glm::vec2 normalizedPosition() const;
    void setNormalizedPosition(glm::vec2 p);
    float horizontalNormalizedPosition() const;
    float verticalNormalizedPosition() const;
    void setHorizontalNormalizedPosition(float v) { setNormalizedAxis(v, 0); }
    void setVerticalNormalizedPosition(float v) { setNormalizedAxis(v, 1); }

    RectTransform& viewRect() const;
    // In the viewport's space, the content's bounds grown to at least the
    // viewport's size (scrolling starts once the content is larger).
    UiRect contentBounds() const;
    UiRect viewBounds() const;

    void onInitializePotentialDrag(PointerEventData& e) override;
    void onBeginDrag(PointerEventData& e) override;
    void onDrag(PointerEventData& e) override;
    void onEndDrag(PointerEventData& e) override;
    void onScroll(PointerEventData& e) override;
    void afterLayout() override;

    void onCreate() override;
    void onDestroy() override;
    void onDisable() override;
    std::unique_ptr<Component> clone() const override;

  protected:
    // True when this gesture belongs to the drag handler above (decided at
    // the begin of the drag).
    virtual bool shouldHandOver(const PointerEventData& e) const;
    void setContentAnchoredPosition(glm::vec2 position);
    // How far the content must move to sit inside the viewport, if it moved by delta.
    glm::vec2 calculateOffset(glm::vec2 delta) const;

  private:
    void setNormalizedAxis(float value, int axis);
    DragHandler* parentDragHandler() const;

    glm::vec2 velocity_{0};
    bool dragging_ = false;
    bool scrolling_ = false;
    bool handedOver_ = false;
    Ref<Component> handOverTarget_;
    glm::vec2 pointerStartLocal_{0};
    glm::vec2 contentStart_{0};
    glm::vec2 prevPosition_{0};
    UiRect prevContentBounds_;
    UiRect prevViewBounds_;
    bool listening_ = false;
};

}  // namespace qv
