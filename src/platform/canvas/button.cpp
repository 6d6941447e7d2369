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
    World& w = world();
    onClick.invoke(w);
    clickCall.invoke(w);
}

std::unique_ptr<Component> Button::clone() const {
    auto c = std::make_unique<Button>();
    copySelectableFields(*c);
    c->clickCall = clickCall;
    return c;
}

}  // namespace qv
