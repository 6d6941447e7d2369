#pragma once
// The import card at the top of the player's songs: the first import is
// free, every later one costs a rewarded ad. The notice about imports opens
// before the first free import, and from the info button at any time.

#include "platform/scene/component.h"
#include "platform/scene/object_id.h"
#include "services/ads/ad_type.h"

namespace qv::game {

class UISongDIY : public Component, public IAdRewarded {
  public:
    ObjectId up, down;  // texts; `down` only while the free import is unused
    ObjectId btnFree, btnAd, infoBtn;
    // Set by the debug console: the ad button acts as the free one.
    static bool& isConsoleMode();

    void InitDIY();
    void OnClickFreeBtn();
    void OnClickAdBtn();
    void OnClickInfoBtn();
    void OnAdRewarded() override;

    void onStart() override;
    void onStep() override { InitDIY(); }
    std::unique_ptr<Component> clone() const override;

  private:
    static void StartPermissionCheck();
};

}  // namespace qv::game
