#pragma once
// A card of the shop's weapon list (on the row template "ui/UIEquItem"): the
// weapon's turning model, its name, its description (gold when the weapon
// carries buffs) and either the equipped look (tick and worn tag) or an
// Equip button. A tap on a wearable card equips it; the card does not change
// itself: the shop re-renders the cards of the previous and the new weapon
// when it hears "UpdataShop".

#include <memory>

#include "platform/canvas/text.h"
#include "platform/scene/component_ref.h"
#include "songlist/icon/ui_base_icon.h"
#include "ui/ui_mono_item.h"

namespace qv {
struct Message;
}

namespace qv::game {

class ShopData;
class WeaponData;

class UIEquItem : public UIMonoItem {
  public:
    static constexpr float kIconWidth = 240;  // canvas units
    static constexpr Color kBuffColor{1, 0.8f, 0, 1};
    static constexpr Color kPlainColor{1, 1, 1, 128.0f / 255.0f};

    std::string PrefabName() const override { return "UIEquItem"; }

    void ResetData(const ShopData& row);
    void ShowDataView();
    void onClickEquipButton();
    void OnClickBlockCast();
    void UnlockEquipUI(const Message& message);

    int GetProductId() const { return _productID; }
    const ShopData* shopRow() const { return _shopdata; }
    const WeaponData* weapon() const { return wd; }
    // Equipped: tick and worn tag shown, Equip button hidden.
    bool ShowsEquipped() const;

    void onCreate() override;
    std::unique_ptr<Component> clone() const override;

  protected:
    bool InitializeInEditor() override;
    bool Initialize() override;
    bool OnUpdate() override;
    bool OnClose() override;
    bool OnHide() override;

  private:
    Object* part(const ObjectId& id) const;

    ObjectId image, unlockEffect, wearTag, duihao, equipButton, blockCast;
    Ref<Text> nameText, descText;
    int _productID = 0;
    const WeaponData* wd = nullptr;
    const ShopData* _shopdata = nullptr;
    Ref<UIBaseIcon> baseIcon;  // under "Image"; goes with the card
};

}  // namespace qv::game
