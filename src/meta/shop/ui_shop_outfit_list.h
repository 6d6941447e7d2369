#pragma once
// The shop's outfit list and accessory list: a title and one card per shop
// row, stacked in "ItemList", the list sized to hold them all. The two differ
// only in their templates and in the rows the shop gives them.

#include <memory>
#include <string>
#include <vector>

#include "data/shop_skin_data.h"
#include "meta/shop/ui_shop_outfit_card.h"
#include "platform/canvas/text.h"
#include "platform/scene/component_ref.h"
#include "ui/ui_item.h"

namespace qv::game {

class ShopData;

using ShopRows = std::vector<const ShopData*>;

// What both lists do, whatever their card.
class UIShopOutfitListBase : public UIItem {
  public:
    void SetTitle(const std::string& key);
    // Every card that shows previousId turns wearable.
    void Refresh(int previousId);
    // Every card of the default body outfit shows worn.
    void ReSkin();
    // Card i shows row i of rows (rows holds at least as many as there are cards).
    void UpdateData(const ShopRows& rows);
    std::size_t CardCount() const { return mList.size(); }
    UIShopOutfitCard* Card(std::size_t i) const {
        return i < mList.size() ? mList[i].get() : nullptr;
    }

  protected:
    bool Initialize() override;
    bool OnUpdate() override;
    bool OnClose() override;
    bool OnShow() override;
    bool OnHide() override;
    // A card named after its template and the outfit it shows ("UIShopSkinItem8956").
    virtual std::shared_ptr<UIShopOutfitCard> MakeCard(Object* parent,
                                                       std::string_view productId) const = 0;

    std::vector<std::shared_ptr<UIShopOutfitCard>> mList;
    Ref<Text> mTitleDesc;
    ObjectId mItemList;
    std::string titleStr;
};

template <class CardT>
class UIShopOutfitList : public UIShopOutfitListBase {
  protected:
    std::shared_ptr<UIShopOutfitCard> MakeCard(Object* parent,
                                               std::string_view productId) const override {
        auto card = UIItem::Make<CardT>(parent);
        card->SetName(card->PrefabName() + std::string(productId));
        return card;
    }
};

class UIShopSkinGroup : public UIShopOutfitList<UIShopSkinItem> {
  public:
    std::string PrefabName() const override { return "UIShopSkinGroup"; }
};

class UIShopJeweGroup : public UIShopOutfitList<UIShopJeweItem> {
  public:
    std::string PrefabName() const override { return "UIShopJeweGroup"; }
};

}  // namespace qv::game
