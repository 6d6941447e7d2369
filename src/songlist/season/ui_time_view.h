#pragma once
// The seasonal countdown text: "days and hours left" until the event's end,
// refreshed on the fixed step whenever the whole days or the hours change,
// and the localized "event_ended" once the end has come.

#include <chrono>
#include <string>

#include "platform/base/clock.h"
#include "platform/canvas/text.h"
#include "platform/scene/component.h"
#include "platform/scene/component_ref.h"

namespace qv::game {

class UITimeView : public Component {
  public:
    WallTime DeadLine{};
    Ref<Text> timeText;
    int days = 0;
    int hours = 0;
    std::chrono::seconds leftTime{0};
    std::string localizationKey;  // a format with {0} days and {1} hours

    // One look at the clock: writes the text when it has to change. A fresh
    // view writes at its first look even when 0 days and 0 hours are left.
    void Refresh(WallTime now);

    void onStart() override;
    void onFixedStep() override;
    std::unique_ptr<Component> clone() const override;

  private:
    bool written_ = false;
};

}  // namespace qv::game
