#pragma once
// Stretches an object that lives inside the safe area back to the full screen
// (a backdrop that must reach under the notch).

#include "platform/scene/component.h"

namespace qv::game {

class OppositeSafeArea : public Component {
  public:
    void onStart() override;
    std::unique_ptr<Component> clone() const override;
};

}  // namespace qv::game
