#pragma once
// A card of the outfit list or the accessory list: the outfit's picture,
// name and description, the limited badge, and either the worn look (a tick
// for a body outfit, a take-off button for an accessory, and the worn tag)
// or an equip button. What is worn lives in two saved slots: 0 the body
// outfit, 1 the accessory (0: none). Equipping tells the shop with
// "UpdataShop" "<previous id>/<this id>", so the card of the outfit that was
// replaced turns wearable; taking an accessory off sends nothing.

#include <string>

#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/component_ref.h"
#include "ui/ui_item.h"

namespace qv::game {

class ShopData;
class ShopSkinData;

class UIShopOutfitCard : public UIItem {
  public:
    // Worn: "duigou" and "wearTag" shown, "equipButton" hidden.
    void EquipMentUI(bool worn);
    int GetProductId() const { return _productID; }
    const ShopSkinData* outfit() const { return _ssd; }
    bool ShowsWorn() const;

    void OnClickEquip();
    void OnClickTakeOff();

  protected:
    bool Initialize() override;
    bool OnUpdate() override;
    bool OnClose() override { return true; }
    bool OnShow() override { return true; }
    bool OnHide() override { return true; }

  private:
    void ResetData(const ShopData& row);
    Object* part(const ObjectId& id) const;

    Ref<Image> image;
    Ref<Text> nameText, descText;
    ObjectId duihao, tick, takeOffButton, equipButton, limited, wearTag, blockCast;
    int _productID = 0;
    const ShopData* _shopdata = nullptr;
    const ShopSkinData* _ssd = nullptr;
};

class UIShopSkinItem : public UIShopOutfitCard {
  public:
    std::string PrefabName() const override { return "UIShopSkinItem"; }
};

class UIShopJeweItem : public UIShopOutfitCard {
  public:
    std::string PrefabName() const override { return "UIShopJeweItem"; }
};

}  // namespace qv::game
