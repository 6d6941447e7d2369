#pragma once
// The seasonal card's time-left strip: the countdown (its template carries
// the countdown text) and a link to the event's description.

#include "data/christmas_data.h"
#include "ui/ui_item.h"

namespace qv::game {

class UIChristmasTimeLeft : public UIItem, public ISnowflakeNumChange {
  public:
    std::string PrefabName() const override { return "UIChristmasTimeLeft"; }
    void OnSnowflakeNumChange() override {}

  protected:
    bool Initialize() override;
};

}  // namespace qv::game
