#pragma once
// The cross-promotion banner card of the song list: a cached banner
// (AdBannerCache) fills its title and link; the UI root keeps the card on
// its disabled canvas while no group shows it.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace qv::game {

struct AdBannerCache {
    std::string app_name;
    std::string app_url;
    std::vector<std::uint8_t> data;
    int loop_count = 0;
    int width = 0;
    int height = 0;
};

class AdBannerItem : public Component {
  public:
    // Takes the banner's app name (into the child "Title" when there is one)
    // and store link.
    void InitBanner(const AdBannerCache& data);

    std::string showPlacement;  // the analytics placement of the card
    std::string appName;
    std::string appUrl;

    std::unique_ptr<Component> clone() const override;
};

}  // namespace qv::game
