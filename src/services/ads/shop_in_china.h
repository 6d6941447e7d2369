#pragma once
// Goods that are paid for by watching rewarded videos: each product counts the
// videos watched for it and is earned once it reaches the number it needs.
// The list is saved as JSON under the preference "shopinchina"; an empty or
// unreadable one starts again from the built-in goods (three gem packs and
// three revive-coin packs needing 1, 2 and 4 videos).
//
// Nothing in the game offers these goods yet.

#include <string>
#include <string_view>
#include <vector>

namespace qv::game {

struct ShopItemData {
    std::string productId;
    int shoptype = 0;       // 3 gems, 4 revive coins
    int playerAdTimes = 0;  // videos watched towards the next one
    int NeedAdTimes = 1;    // videos it takes
};

class ShopInChina {
  public:
    static constexpr const char* kPrefKey = "shopinchina";

    // Reads the saved list, or starts (and saves) the built-in one.
    ShopInChina();

    // One more video watched for the product: true when that earns it (its
    // count starts again); false for an unknown product.
    bool AddAdTimes(std::string_view productId);
    // "<watched>/<needed>", "1" for a product that takes one video, "0" for
    // an unknown product.
    std::string GetAdTimes(std::string_view productId) const;

    const std::vector<ShopItemData>& items() const { return items_; }

  private:
    const ShopItemData* find(std::string_view productId) const;
    void save() const;

    std::vector<ShopItemData> items_;
};

}  // namespace qv::game
