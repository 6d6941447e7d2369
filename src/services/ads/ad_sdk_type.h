#pragma once
// The names of the ad units an ad network would be set up with. Nothing makes
// or reads one yet: the ad networks take their keys from the settings.

#include <string>

namespace qv::game {

struct AdSdkType {
    std::string rewardedUnitName;
    std::string bannerUnitName;
};

}  // namespace qv::game
