/*
 * Keeps a short list of goods whose ad counts are stored as one JSON preference. Construction
 * loads that list or falls back to the built-in one, AddAdTimes counts a video and writes the
 * whole list back, and GetAdTimes formats the progress of one product.
 */
#include "services/ads/shop_in_china.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "core/game_context.h"
#include "core/game_log.h"
#include "platform/base/preferences.h"

namespace qv::game {
namespace {

// The ids are the name plus 1 to 3, so diamond1 needs 1 video, diamond2 needs 2 and diamond3 needs
// 4; the revivecoin ids follow the same steps.
std::vector<ShopItemData> builtInGoods() {
    std::vector<ShopItemData> goods;
    const int needs[] = {1, 2, 4};
    for (const auto& [name, type] : {std::pair{"diamond", 3}, std::pair{"revivecoin", 4}})
        for (int i = 0; i < 3; ++i)
            goods.push_back({std::string(name) + std::to_string(i + 1), type, 0, needs[i]});
    return goods;
}

// A missing key or a wrong type throws just as broken JSON does, and the constructor catches both.
// The list is returned only when whole, so a half-read one never reaches items_.
std::vector<ShopItemData> parseGoods(const std::string& text) {
    std::vector<ShopItemData> goods;
    const nlohmann::json saved = nlohmann::json::parse(text);
    for (const auto& item : saved.at("items"))
        goods.push_back({item.at("productId").get<std::string>(), item.at("shoptype").get<int>(),
                         item.at("playerAdTimes").get<int>(), item.at("NeedAdTimes").get<int>()});
    return goods;
}

}  // namespace

ShopInChina::ShopInChina() {
    const std::string saved = GameContext::current().preferences().getString(kPrefKey);
    if (!saved.empty()) {
        try {
            items_ = parseGoods(saved);
            return;
        } catch (const nlohmann::json::exception&) {
            GameLog::Error("catch shopchina error  use defualt data");
        }
    }
    items_ = builtInGoods();
    save();
}

const ShopItemData* ShopInChina::find(std::string_view productId) const {
    auto it = std::find_if(items_.begin(), items_.end(),
                           [&](const ShopItemData& item) { return item.productId == productId; });
    return it == items_.end() ? nullptr : &*it;
}

bool ShopInChina::AddAdTimes(std::string_view productId) {
    auto* item = const_cast<ShopItemData*>(find(productId));
    if (!item) return false;
    // With NeedAdTimes at 4, three calls return false with counts 1, 2 and 3; the fourth returns
    // true and stores 0.
    bool earned = ++item->playerAdTimes >= item->NeedAdTimes;
    if (earned) item->playerAdTimes = 0;
    save();
    return earned;
}

std::string ShopInChina::GetAdTimes(std::string_view productId) const {
    const ShopItemData* item = find(productId);
    if (!item) return "0";
    if (item->NeedAdTimes == 1) return "1";
    return std::to_string(item->playerAdTimes) + "/" + std::to_string(item->NeedAdTimes);
}

void ShopInChina::save() const {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& item : items_)
        list.push_back({{"productId", item.productId},
                        {"shoptype", item.shoptype},
                        {"playerAdTimes", item.playerAdTimes},
                        {"NeedAdTimes", item.NeedAdTimes}});
    GameContext::current().preferences().setString(kPrefKey,
                                                   nlohmann::json{{"items", list}}.dump());
}

}  // namespace qv::game
