/*
 * Holds the registered toggles and enforces the one-on rule among them. Toggles add and remove
 * themselves, and report here when they turn on; the group answers by switching the rest off
 * through setFromGroup, which neither refuses nor calls back into the group. onStart settles the
 * initial state.
 */
#include "platform/canvas/toggle_group.h"

#include <algorithm>

#include "platform/canvas/toggle.h"

namespace qv {

void ToggleGroup::add(Toggle& toggle) {
    Ref<Toggle> ref(&toggle);
    // Both setGroup and onEnable may register the same toggle, so a duplicate is ignored.
    if (std::find(toggles_.begin(), toggles_.end(), ref) == toggles_.end()) toggles_.push_back(ref);
}

void ToggleGroup::remove(Toggle& toggle) {
    Ref<Toggle> ref(&toggle);
    std::erase(toggles_, ref);
}

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (auto& ref : toggles_)
        if (Toggle* t = ref.get()) out.push_back(t);
    return out;
}

std::vector<Toggle*> ToggleGroup::activeToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : toggles())
        if (t->isOn()) out.push_back(t);
    return out;
}

bool ToggleGroup::anyTogglesOn() const {
    return !activeToggles().empty();
}

bool ToggleGroup::othersOn(const Toggle& except) const {
    for (Toggle* t : toggles())
        if (t != &except && t->isOn()) return true;
    return false;
}

void ToggleGroup::toggleTurnedOn(Toggle& toggle, bool notify) {
    // toggles() returns a new list, so a callback that adds or removes toggles does not disturb
    // this loop.
    for (Toggle* t : toggles())
        if (t != &toggle) t->setFromGroup(false, notify);
}

// Leaves none on even when allowSwitchOff is false, since setFromGroup skips the refusal in
// Toggle::set.
void ToggleGroup::setAllTogglesOff(bool notify) {
    for (Toggle* t : toggles()) t->setFromGroup(false, notify);
}

void ToggleGroup::onStart() {
    // Without switch-off one toggle is always on: the first on, else the first.
    if (allowSwitchOff) return;
    auto list = toggles();
    if (list.empty()) return;
    // If several are on, the one registered first stays on and the others raise their change
    // events.
    auto on = activeToggles();
    if (on.empty())
        list.front()->setIsOn(true);
    else
        toggleTurnedOn(*on.front(), true);
}

std::unique_ptr<Component> ToggleGroup::clone() const {
    auto c = std::make_unique<ToggleGroup>();
    c->allowSwitchOff = allowSwitchOff;
    return c;
}

}  // namespace qv
