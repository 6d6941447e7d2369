/*
 * Turns the banner list's JSON text into entries and picks one by weight. The caller supplies the
 * random number, so the same list and number give the same pick.
 */
#include "services/promo/ad_banner_data.h"

#include <nlohmann/json.hpp>

namespace qv::game {

std::optional<std::vector<AdBannerData>> ParseAdBannerList(std::string_view json) {
    // Exceptions are off: malformed text gives a discarded value, which is no array and so ends as
    // none.
    const nlohmann::json list = nlohmann::json::parse(json, nullptr, false);
    if (!list.is_array()) return std::nullopt;
    std::vector<AdBannerData> out;
    for (const auto& e : list) {
        if (!e.is_object()) continue;
        AdBannerData d;
        if (auto it = e.find("app_name"); it != e.end() && it->is_string()) d.app_name = *it;
        if (auto it = e.find("app_url"); it != e.end() && it->is_string()) d.app_url = *it;
        if (auto it = e.find("ad_ratio"); it != e.end() && it->is_number_integer())
            d.ad_ratio = it->get<int>();
        if (auto it = e.find("ad_source"); it != e.end() && it->is_array())
            for (const auto& s : *it)
                if (s.is_string()) d.ad_source.push_back(s);
        out.push_back(std::move(d));
    }
    return out;
}

int ChooseAdBanner(const std::vector<AdBannerData>& list, float uniform01) {
    if (list.empty()) return -1;
    long long total = 0;
    for (const auto& e : list) total += e.ad_ratio;
    // Weights 1 and 3 with uniform01 0.5 give r = 2; the first entry fails 2 < 1 and leaves r = 1,
    // which is below 3, so index 1 wins.
    double r = static_cast<double>(total) * uniform01;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (r < list[i].ad_ratio) return static_cast<int>(i);
        r -= list[i].ad_ratio;
    }
    return static_cast<int>(list.size()) - 1;
}

}  // namespace qv::game
