/*
 * Fills one weapon cell from a shop row and keeps its equipped mark current. Init resolves the row
 * to a weapon, stores both and then draws the name, mark, model or icon, and badge. Later
 * EquipWeapon messages touch the mark alone, and the WeaponStand owned by the cell handles the
 * model or icon.
 */
#include "songlist/prelevel/com_weapon.h"

#include <optional>

#include "core/game_context.h"
#include "core/game_log.h"
#include "core/messages.h"
#include "data/account.h"
#include "data/data_manager.h"
#include "data/shop_data.h"
#include "data/weapon_data.h"
#include "platform/scene/world.h"
#include "songlist/prelevel/weapon_names.h"
#include "songlist/prelevel/weapon_stand.h"
#include "ui/dialogs/dialog_support.h"

namespace qv::game {

ComWeapon::ComWeapon() : stand_(std::make_unique<WeaponStand>()) {}
// Defined here because the header only declares WeaponStand, and the unique_ptr needs the full
// type to delete it.
ComWeapon::~ComWeapon() = default;

void ComWeapon::onCreate() {
    GlobalFunc::addListener(
        EMessageType::EquipWeapon, kFilterLevel, this,
        [this](const Message& m) { OnEquipWeapon(m); }, ListenerTiming::Immediate);
}

void ComWeapon::onDestroy() {
    if (!GameContext::exists()) return;  // the whole game is going
    GlobalFunc::removeListeners(this);
}

std::unique_ptr<Component> ComWeapon::clone() const {
    // Cells come from the cell template, so every copy binds its own parts.
    return std::make_unique<ComWeapon>();
}

void ComWeapon::Init(const ShopData& row) {
    const std::optional<int> id = WeaponIdOf(row.productID);
    const WeaponData* weapon = id ? WeaponDataManager::Instance().GetItem(*id) : nullptr;
    if (!weapon) {
        GameLog::Error("weapon carousel: shop row {} names no weapon ({})", row.id, row.productID);
        return;
    }
    // Only the addresses are kept, so the row and the weapon must outlive the cell's use of them.
    // They are stored before the show methods run, because those read weaponData_.
    shopData_ = &row;
    weaponData_ = weapon;
    showName();
    const Account* account = DataManager::mAccount();
    // Without an account the equipped id is taken as 0.
    showEquipped(account ? account->SelectedWeaponId() : 0);
    showModelOrIcon();
    if (Object* badge = world().get(isLimitedFlag)) {
        badge->setActive(weapon->UnlockType == kLimitedUnlockType);
        badge->setAsLastSibling();  // in front of the model
    }
}

void ComWeapon::showName() {
    // The table holds a text key: the cell shows its text, never the key.
    dialog::setText(nameTxt.get(), WeaponDisplayName(*weaponData_));
}

void ComWeapon::showEquipped(int equippedId) {
    if (Object* mark = world().get(equipedFlag))
        mark->setActive(weaponData_ && weaponData_->Id == equippedId);
}

void ComWeapon::OnEquipWeapon(const Message& message) {
    // A message can arrive before Init has given the cell a weapon; there is no mark to move then.
    if (!weaponData_) return;
    if (const int* id = message.get<int>()) showEquipped(*id);
}

Object* ComWeapon::model() const {
    return stand_->model();
}

void ComWeapon::showModelOrIcon() {
    if (Object* frame = world().get(iconRoot)) stand_->Show(*frame, *weaponData_, kIconWidth);
}

}  // namespace qv::game
