#pragma once
// The button that opens the video search (on the library's video tab). The
// search is free, so the ad badge stays hidden; were it not, a rewarded ad
// would open the window.

#include <memory>

#include "platform/scene/component.h"
#include "platform/scene/object_id.h"
#include "services/ads/ad_type.h"

namespace qv::game {

class PlayYoutubeMusic : public Component, public IAdRewarded {
  public:
    ObjectId ADIcon;
    bool isFree = true;

    void clickBtn();
    void ClickEntry();
    void OnAdRewarded() override;

    void onEnable() override;
    std::unique_ptr<Component> clone() const override;

  private:
    bool bound_ = false;
};

}  // namespace qv::game
