#pragma once
// The cross-promotion list: a JSON array of promoted apps, each with the
// localization key of its name, the link a tap opens, its weight in the
// random pick and the GIF images that advertise it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::game {

struct AdBannerData {
    std::string app_name;
    int ad_ratio = 0;
    std::string app_url;
    std::vector<std::string> ad_source;
};

// None for text that is not such an array (the author's mistake); entries
// that are not objects are skipped, missing fields keep their defaults.
std::optional<std::vector<AdBannerData>> ParseAdBannerList(std::string_view json);

// The weighted pick: r = total weight x `uniform01`; walking the entries, the
// first whose weight exceeds what is left of r. Past the end, the last one;
// an empty list gives -1.
int ChooseAdBanner(const std::vector<AdBannerData>& list, float uniform01);

}  // namespace qv::game
