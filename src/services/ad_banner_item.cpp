#include "services/ad_banner_item.h"

#include "platform/canvas/text.h"
#include "platform/scene/object.h"

namespace qv::game {

void AdBannerItem::InitBanner(const AdBannerCache& data) {
    appName = data.app_name;
    appUrl = data.app_url;
    if (Object* title = object().find("Title"))
        if (auto* text = title->getComponent<Text>()) text->text = data.app_name;
}

std::unique_ptr<Component> AdBannerItem::clone() const {
    auto c = std::make_unique<AdBannerItem>();
    c->showPlacement = showPlacement;
    return c;
}

}  // namespace qv::game
