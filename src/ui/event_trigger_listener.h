#pragma once
// How every button and tappable object of the game is wired: a component that
// takes the UI toolkit's pointer and selection events for its object and
// forwards each to a public handler field of the same name.
//
//   EventTriggerListener::Get(*okButton).onPointerClick = [this](PointerEventData&) { ... };
//
// Assigning a handler replaces the one before. Drag events are not taken
// (onDrag and onInitializePotentialDrag are never called), so a listener never
// keeps a scroll view from scrolling.

#include <functional>

#include "platform/canvas/event_handlers.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace qv {
class Object;
}

namespace qv::game {

// Takes the toolkit's events; EventTriggerListener forwards them to its
// fields, whose names are those of the toolkit's handler methods.
class EventTriggerBase : public Component,
                         public PointerEnterHandler,
                         public PointerExitHandler,
                         public PointerDownHandler,
                         public PointerUpHandler,
                         public PointerClickHandler,
                         public ScrollHandler,
                         public UpdateSelectedHandler,
                         public SelectHandler,
                         public DeselectHandler,
                         public MoveHandler,
                         public SubmitHandler,
                         public CancelHandler {
  public:
    enum class Kind {
        Enter,
        Exit,
        Down,
        Up,
        Click,
        Scroll,
        UpdateSelected,
        Select,
        Deselect,
        Submit,
        Cancel
    };

    void onPointerEnter(PointerEventData& e) final { pointer(Kind::Enter, e); }
    void onPointerExit(PointerEventData& e) final { pointer(Kind::Exit, e); }
    void onPointerDown(PointerEventData& e) final { pointer(Kind::Down, e); }
    void onPointerUp(PointerEventData& e) final { pointer(Kind::Up, e); }
    void onPointerClick(PointerEventData& e) final { pointer(Kind::Click, e); }
    void onScroll(PointerEventData& e) final { pointer(Kind::Scroll, e); }
    void onUpdateSelected(BaseEventData& e) final { base(Kind::UpdateSelected, e); }
    void onSelect(BaseEventData& e) final { base(Kind::Select, e); }
    void onDeselect(BaseEventData& e) final { base(Kind::Deselect, e); }
    void onMove(AxisEventData& e) final { axis(e); }
    void onSubmit(BaseEventData& e) final { base(Kind::Submit, e); }
    void onCancel(BaseEventData& e) final { base(Kind::Cancel, e); }
    void onEnable() final { enabled(); }

  protected:
    virtual void pointer(Kind kind, PointerEventData& e) = 0;
    virtual void base(Kind kind, BaseEventData& e) = 0;
    virtual void axis(AxisEventData& e) = 0;
    virtual void enabled() = 0;
};

class EventTriggerListener : public EventTriggerBase {
  public:
    using BaseDelegate = std::function<void(BaseEventData&)>;
    using PointDelegate = std::function<void(PointerEventData&)>;
    using AxisDelegate = std::function<void(AxisEventData&)>;
    using BoolDelegate = std::function<void(bool isPressed)>;
    using VoidDelegate = std::function<void(Object& go)>;

    // The listener of go, added when it has none.
    static EventTriggerListener& Get(Object& go);

    VoidDelegate onEnable;
    BaseDelegate onCancel;
    BaseDelegate onDeselect;
    PointDelegate onDrag;                     // never called: drags are not taken
    PointDelegate onInitializePotentialDrag;  // never called
    AxisDelegate onMove;
    PointDelegate onPointerClick;
    PointDelegate onPointerDown;  // after onPress(true)
    PointDelegate onPointerEnter;
    PointDelegate onPointerExit;
    PointDelegate onPointerUp;  // after onPress(false)
    PointDelegate onScroll;
    BaseDelegate onSelect;
    BaseDelegate onSubmit;
    BaseDelegate onUpdateSelected;
    BoolDelegate onPress;

    // Calls onPointerClick 0.125 s of game time later.
    Routine DelayTriggerPointClick(PointerEventData eventData);

    std::unique_ptr<Component> clone() const override;

  private:
    void pointer(Kind kind, PointerEventData& e) override;
    void base(Kind kind, BaseEventData& e) override;
    void axis(AxisEventData& e) override;
    void enabled() override;
};

}  // namespace qv::game
