#pragma once
// A group of the shop's currency page: its title ("Diamond" or
// "Revive_Coin") over the promotion card of its kind, the group sized to
// hold both.

#include <memory>
#include <string>

#include "data/shop_data.h"
#include "platform/canvas/text.h"
#include "platform/scene/component_ref.h"
#include "ui/ui_item.h"

namespace qv::game {

class UIDiamondPromItem;
class UIResPromItem;

class UIDiamAndCoinGroup : public UIItem {
  public:
    // Canvas units between the title and the card.
    static constexpr float kGapPhone = 40;
    static constexpr float kGapTablet = 60;

    std::string PrefabName() const override { return "UIDiamAndCoinGroup"; }

    void SetShopType(ShopDataType type);
    void SetTitle(const std::string& key);
    void ResetText();
    ShopDataType ShopType() const { return mShoptype; }
    Object* PromotionRoot() const;
    UIDiamondPromItem* gemCard() const { return diamProm.get(); }
    UIResPromItem* coinCard() const { return resProm.get(); }

  protected:
    bool Initialize() override;
    bool OnUpdate() override;
    bool OnClose() override { return true; }

  private:
    ObjectId mPromotionRoot;
    Ref<Text> mTitleDesc;
    std::string titleStr;
    ShopDataType mShoptype = ShopDataType::diamond;
    std::shared_ptr<UIDiamondPromItem> diamProm;
    std::shared_ptr<UIResPromItem> resProm;
};

}  // namespace qv::game
