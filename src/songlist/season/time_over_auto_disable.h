#pragma once
// Hides its object once the seasonal event (or, with isRankOverTime, its
// ranking week) is over: checked when created and, with needAlwaysExcute,
// every frame. A hidden object stays hidden.

#include "platform/base/clock.h"
#include "platform/scene/component.h"

namespace qv::game {

class TimeOverAutoDisable : public Component {
  public:
    bool needAlwaysExcute = false;
    bool isRankOverTime = false;
    WallTime dateTime{};

    // Hides the object when now is after dateTime; true when it did.
    bool Check(WallTime now);

    void onCreate() override;
    void onStep() override;
    std::unique_ptr<Component> clone() const override;
};

}  // namespace qv::game
