/*
 * Declares the group side of the toggle pair: queries and a switch-off for callers, and private
 * registration and exclusion calls that Toggle reaches as a friend.
 */
#pragma once
// Keeps at most one of its toggles on (exactly one unless allowSwitchOff).

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/component_ref.h"

namespace qv {

class Toggle;

class ToggleGroup : public Component {
  public:
    bool allowSwitchOff = false;

    bool anyTogglesOn() const;
    std::vector<Toggle*> activeToggles() const;
    std::vector<Toggle*> toggles() const;
    void setAllTogglesOff(bool notify = true);

    void onStart() override;
    std::unique_ptr<Component> clone() const override;

  private:
    friend class Toggle;
    void add(Toggle& toggle);
    void remove(Toggle& toggle);
    void toggleTurnedOn(Toggle& toggle, bool notify);
    bool othersOn(const Toggle& except) const;

    // In registration order, which decides the toggle onStart favours; entries whose toggle is
    // gone are skipped by toggles().
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace qv
