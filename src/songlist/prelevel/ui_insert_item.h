#pragma once
// The weapon card that the song list of the equipment songs puts between its
// song cards: the weapon turning in its frame (clipped by the list), its name
// and description, and Equip, or the equipped mark once it is the runner's.
// The list hands it a weapon with SetData(const WeaponData*).

#include <memory>

#include "platform/base/message_dispatcher.h"
#include "platform/canvas/text.h"
#include "platform/scene/component_ref.h"
#include "platform/scene/object_id.h"
#include "ui/ui_mono_item.h"

namespace qv::game {

class WeaponData;
class WeaponStand;

class UIInsertItem : public UIMonoItem {
  public:
    static constexpr float kIconWidth = 192;    // reference px, inside the card's height
    static constexpr float kModelFit = 0.8f;    // of the icon's own model scale
    static constexpr int kEquipUnlockType = 3;  // weapons the card can equip

    Ref<Text> WeaponName, WeaponDesc;
    ObjectId baseIcon;  // the model's frame "UIBaseIcon"
    ObjectId image;     // the cover picture "Cover", off once filled
    ObjectId BtnEquip, duigou;

    UIInsertItem();
    ~UIInsertItem() override;

    std::string PrefabName() const override { return "UIInsertItem"; }
    void ResetData(const WeaponData* weapon);
    void OnEquipWeapon(const Message& message);
    void SetWeaponActive(const Message& message);

    const WeaponData* weapon() const { return mData; }
    bool initialized() const { return bInitialized; }
    Object* model() const;

    void onDestroy() override;
    std::unique_ptr<Component> clone() const override;

  protected:
    bool Initialize() override;
    bool OnUpdate() override;
    bool OnOpen() override { return true; }
    bool OnClose() override { return true; }

  private:
    void onClickEquip();
    void showEquipState(bool equipped);

    const WeaponData* mData = nullptr;
    std::unique_ptr<WeaponStand> stand_;
};

}  // namespace qv::game
