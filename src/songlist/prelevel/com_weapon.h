#pragma once
// A cell of the pre-level weapon carousel: the weapon's turning 3D model (or
// its icon when the package has no model for it), its name, the equipped
// mark and the badge of seasonal weapons. It moves its equipped mark when any
// weapon is equipped ("EquipWeapon" on "Level").

#include <memory>

#include "platform/base/message_dispatcher.h"
#include "platform/canvas/text.h"
#include "platform/scene/component.h"
#include "platform/scene/component_ref.h"
#include "platform/scene/object_id.h"

namespace qv::game {

class ShopData;
class WeaponData;
class WeaponStand;

class ComWeapon : public Component {
  public:
    static constexpr float kIconWidth = 200.2f;  // reference px, the model's frame
    static constexpr int kLimitedUnlockType = 5;

    Ref<Text> nameTxt;
    ObjectId equipedFlag;
    ObjectId isLimitedFlag;
    ObjectId iconRoot;  // the frame the model or icon fills

    // Fills the cell from a shop row naming a weapon. A row whose weapon is
    // not in the weapon table is logged and leaves the cell as it was.
    void Init(const ShopData& row);
    void OnEquipWeapon(const Message& message);

    const ShopData* shopData() const { return shopData_; }
    const WeaponData* weaponData() const { return weaponData_; }
    // The weapon's model in the frame, or none when it shows its icon.
    Object* model() const;

    void onCreate() override;
    void onDestroy() override;
    std::unique_ptr<Component> clone() const override;

    ComWeapon();
    ~ComWeapon() override;

  private:
    void showName();
    void showEquipped(int equippedId);
    void showModelOrIcon();

    const ShopData* shopData_ = nullptr;
    const WeaponData* weaponData_ = nullptr;
    std::unique_ptr<WeaponStand> stand_;
};

}  // namespace qv::game
