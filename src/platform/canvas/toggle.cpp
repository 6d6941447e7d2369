/*
 * Keeps an on/off state, fades the graphic to match and raises the change event. Taps and submits
 * go through set(), which asks the group whether turning off is allowed and has it turn the others
 * off through setFromGroup. Enabling registers the toggle with its group and disabling removes it.
 */
#include "platform/canvas/toggle.h"

#include "platform/canvas/toggle_group.h"
#include "platform/scene/world.h"

namespace qv {

// Null just leaves the old group. An inactive toggle only remembers the group here; onEnable
// registers it later.
void Toggle::setGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.get()) old->remove(*this);
    group_ = group;
    if (group && isActiveAndEnabled()) {
        group->add(*this);
        if (isOn_) group->toggleTurnedOn(*this, true);
    }
}

void Toggle::onEnable() {
    Selectable::onEnable();
    if (ToggleGroup* g = group_.get()) g->add(*this);
    showGraphic(true);
}

void Toggle::onStart() {
    showGraphic(true);
}  // the graphic may be set after enabling

void Toggle::onDisable() {
    Selectable::onDisable();
    if (ToggleGroup* g = group_.get()) g->remove(*this);
}

void Toggle::set(bool on, bool notify) {
    if (on == isOn_) return;
    ToggleGroup* g = group_.get();
    bool inGroup = g && g->isActiveAndEnabled() && isActiveAndEnabled();
    // The group's last toggle on stays on unless the group allows none.
    if (!on && inGroup && !g->allowSwitchOff && !g->othersOn(*this)) return;
    // Stored before the group is told, so callbacks of the toggles being turned off already see
    // this one on. With A on and B tapped, A raises false first, then B raises true.
    isOn_ = on;
    showGraphic(false);
    if (on && inGroup) g->toggleTurnedOn(*this, notify);
    if (notify) onValueChanged.invoke(world(), isOn_);
}

void Toggle::setFromGroup(bool on, bool notify) {
    if (on == isOn_) return;
    isOn_ = on;
    showGraphic(false);
    if (notify) onValueChanged.invoke(world(), isOn_);
}

void Toggle::showGraphic(bool instant) {
    Graphic* g = graphic.get();
    if (!g) return;
    Color target = g->tint.withAlpha(isOn_ ? 1.0f : 0.0f);
    g->crossFadeTint(target, instant ? 0 : graphicFadeDuration);
}

void Toggle::onPointerClick(PointerEventData&) {
    if (isInteractable()) setIsOn(!isOn_);
}

void Toggle::onSubmit(BaseEventData&) {
    if (isInteractable()) setIsOn(!isOn_);
}

std::unique_ptr<Component> Toggle::clone() const {
    auto c = std::make_unique<Toggle>();
    copySelectableFields(*c);
    c->graphicFadeDuration = graphicFadeDuration;
    // Written directly, so copying the state raises no event and involves no group.
    c->isOn_ = isOn_;
    return c;
}

}  // namespace qv
