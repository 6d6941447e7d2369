#pragma once
// One row of the seasonal gift window, made per gift table row. Its look is
// the template's ("GiftNum", "LimitImg", "weaponBg" and the claim states
// "GetBtn", "DisableBtn", "GetFreeBtn", "GottonFlag"): filling a row
// changes none of them. It listens for the day change from creation to close.

#include <memory>

#include "core/timer.h"
#include "data/christmas_data.h"
#include "ui/ui_item.h"

namespace qv::game {

class GiftData;

class XmasGiftItem : public UIItem, public ISnowflakeNumChange, public IDailyRefresh {
  public:
    std::string PrefabName() const override { return "XmasGiftItem"; }

    void OnSnowflakeNumChange() override {}
    void OnDailyRefresh() override {}
    // The claim handler; no button is bound to it.
    void OnReceive(int giftId);

  protected:
    bool Initialize() override;
    bool OnClose() override;
};

}  // namespace qv::game
