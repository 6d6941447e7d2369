/*
 * Turns a click or a submit into the same press, ignored while the button is not interactable.
 */
#include "platform/canvas/button.h"

#include "platform/scene/world.h"

namespace qv {

void Button::onPointerClick(PointerEventData&) {
    press();
}

void Button::onSubmit(BaseEventData&) {
    press();
}

void Button::press() {
    if (!isInteractable()) return;
    onClick.invoke(world());
    invokeAll(clickCalls, object());
}

// Callbacks in onClick stay with the original; clickCalls go along.
std::unique_ptr<Component> Button::clone() const {
    auto c = std::make_unique<Button>();
    copySelectableFields(*c);
    c->clickCalls = clickCalls;
    return c;
}

}  // namespace qv
