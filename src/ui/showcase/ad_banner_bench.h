#pragma once
// A bench for the banner view, standing on the UI (template "ui/AdBannerTest"):
// a tap on its "Load" button loads the next banner into the view.

#include <memory>

#include "platform/scene/component.h"
#include "platform/scene/component_ref.h"
#include "services/ad_banner_item.h"

namespace qv::game {

class AdBannerTest : public Component {
  public:
    Ref<AdBannerItem> bannerItem;
    void OnClickLoadBanner();
    void onCreate() override;
    std::unique_ptr<Component> clone() const override;
};

}  // namespace qv::game
