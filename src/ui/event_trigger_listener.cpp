/*
 * Passes each toolkit event on to the handler field that matches its kind, and does nothing when
 * that field is empty. The base class folds the separate event methods into pointer, base, axis
 * and enabled, and the switches here pick the field.
 */
#include "ui/event_trigger_listener.h"

#include "platform/scene/object.h"

namespace qv::game {

EventTriggerListener& EventTriggerListener::Get(Object& go) {
    return go.getOrAddComponent<EventTriggerListener>();
}

void EventTriggerListener::pointer(Kind kind, PointerEventData& e) {
    // Each handler runs from a copy: a handler may rebind its own field.
    auto call = [&e](PointDelegate d) {
        if (d) d(e);
    };
    switch (kind) {
        case Kind::Enter:
            call(onPointerEnter);
            break;
        case Kind::Exit:
            call(onPointerExit);
            break;
        case Kind::Down:
            // onPress is told before onPointerDown, so a handler of the latter already sees the
            // pressed state that onPress has set.
            if (BoolDelegate press = onPress) press(true);
            call(onPointerDown);
            break;
        case Kind::Up:
            if (BoolDelegate press = onPress) press(false);
            call(onPointerUp);
            break;
        case Kind::Click:
            call(onPointerClick);
            break;
        case Kind::Scroll:
            call(onScroll);
            break;
        default:
            break;
    }
}

void EventTriggerListener::base(Kind kind, BaseEventData& e) {
    auto call = [&e](BaseDelegate d) {
        if (d) d(e);
    };
    switch (kind) {
        case Kind::UpdateSelected:
            call(onUpdateSelected);
            break;
        case Kind::Select:
            call(onSelect);
            break;
        case Kind::Deselect:
            call(onDeselect);
            break;
        case Kind::Submit:
            call(onSubmit);
            break;
        case Kind::Cancel:
            call(onCancel);
            break;
        default:
            break;
    }
}

void EventTriggerListener::axis(AxisEventData& e) {
    // The local copy keeps the running handler alive if it assigns onMove again.
    if (AxisDelegate move = onMove) move(e);
}

void EventTriggerListener::enabled() {
    if (VoidDelegate enable = onEnable) enable(object());
}

// The event is taken by value because the routine outlives the call that started it. The handler
// is read after the wait, so one assigned or cleared in the meantime is what counts.
Routine EventTriggerListener::DelayTriggerPointClick(PointerEventData eventData) {
    co_await waitSeconds(0.125f);
    if (PointDelegate click = onPointerClick) click(eventData);
}

std::unique_ptr<Component> EventTriggerListener::clone() const {
    // The clone starts with no handlers, so a copied object must be wired again and cannot call
    // into the original's owner.
    return std::make_unique<EventTriggerListener>();
}

}  // namespace qv::game
