/*
 * One flag drives both objects: apply shows turnOn and hides turnOff, or the reverse. onStart
 * applies it too, and an id that finds no object is skipped.
 */
#include "ui/widgets/switcher.h"

#include "platform/scene/world.h"

namespace qv::game {

void Switcher::onStart() {
    apply();
}

void Switcher::SetIsOn(bool on) {
    _IsOn = on;
    apply();
}

void Switcher::apply() {
    if (Object* on = world().get(turnOn)) on->setActive(_IsOn);
    if (Object* off = world().get(turnOff)) off->setActive(!_IsOn);
}

std::unique_ptr<Component> Switcher::clone() const {
    auto c = std::make_unique<Switcher>();
    c->turnOn = turnOn;
    c->turnOff = turnOff;
    c->_IsOn = _IsOn;
    return c;
}

}  // namespace qv::game
