/*
 * Fills a card with one weapon and keeps its Equip button and equipped mark in step with the
 * runner's choice. Data arrives through OnUpdate, which passes it to ResetData. A tap on Equip
 * sends EquipWeapon to the cards listening, so the card that held the mark gives it up as the
 * tapped one takes it. Both paths end in showEquipState, which shows either the button or the
 * mark.
 */
#include "songlist/prelevel/ui_insert_item.h"

#include <string>

#include "core/game_context.h"
#include "core/messages.h"
#include "data/account.h"
#include "data/data_manager.h"
#include "data/localization_text.h"
#include "data/weapon_data.h"
#include "platform/scene/world.h"
#include "songlist/prelevel/weapon_stand.h"
#include "ui/dialogs/dialog_support.h"

namespace qv::game {
namespace {

void setShown(World& world, ObjectId id, bool on) {
    if (Object* o = world.get(id)) o->setActive(on);
}

int equippedWeapon() {
    const Account* account = DataManager::mAccount();
    return account ? account->SelectedWeaponId() : 0;
}

void showKey(Text* text, const std::string& key) {
    if (!text) return;
    if (auto* localized = text->object().getComponent<LocalizationText>())
        localized->ChangeKey(key);  // follows later language changes
}

}  // namespace

UIInsertItem::UIInsertItem() : stand_(std::make_unique<WeaponStand>()) {}
UIInsertItem::~UIInsertItem() = default;

std::unique_ptr<Component> UIInsertItem::clone() const {
    return std::make_unique<UIInsertItem>();
}

bool UIInsertItem::Initialize() {
    GlobalFunc::addListener(
        EMessageType::SetInsertEquipActive, kNoFilter, this,
        [this](const Message& m) { SetWeaponActive(m); }, ListenerTiming::Immediate);
    // Unfiltered, the card hears "EquipWeapon" from the account on "Level"
    // and from the other cards alike.
    GlobalFunc::addListener(
        EMessageType::EquipWeapon, kNoFilter, this, [this](const Message& m) { OnEquipWeapon(m); },
        ListenerTiming::Immediate);
    dialog::onClick(world().get(BtnEquip), [this](Object*) { onClickEquip(); });
    bInitialized = true;
    return true;
}

bool UIInsertItem::OnUpdate() {
    if (const auto* weapon = DataAs<const WeaponData*>()) ResetData(*weapon);
    return true;
}

void UIInsertItem::ResetData(const WeaponData* weapon) {
    // The card keeps the pointer and makes no copy, so the weapon row has to outlive the card's
    // use of it; a later tap on Equip reads it again.
    mData = weapon;
    if (!mData) return;
    if (Object* frame = world().get(baseIcon)) stand_->Show(*frame, *mData, kIconWidth);
    // The icon poses a weapon corner to corner of its frame; in this small
    // frame that puts a pan's or a lantern's head past the edge. Each Show
    // spawns the model afresh, so the factor never compounds.
    if (Object* model = stand_->model())
        model->transform().setLocalScale(model->transform().localScale() * kModelFit);
    setShown(world(), image, false);
    showKey(WeaponName.get(), mData->Name);
    showKey(WeaponDesc.get(), mData->Info);
    if (mData->UnlockType == kEquipUnlockType) showEquipState(mData->Id == equippedWeapon());
}

void UIInsertItem::showEquipState(bool equipped) {
    setShown(world(), BtnEquip, !equipped);
    setShown(world(), duigou, equipped);
}

void UIInsertItem::onClickEquip() {
    Account* account = DataManager::mAccount();
    if (!mData || !account) return;
    // This goes out before the account changes, so listeners must compare with the id in the
    // message: the account still names the old weapon.
    GlobalFunc::SendMessage(this, kNoFilter, EMessageType::EquipWeapon, mData->Id);
    // Read before the new id is stored, since UpdataShop carries both as "old/new": going from
    // weapon 3 to weapon 7 sends "3/7".
    const int previous = account->SelectedWeaponId();
    account->SetSelectedWeaponId(mData->Id);
    GlobalFunc::SendMessage(this, kNoFilter, EMessageType::UpdataShop,
                            std::to_string(previous) + "/" + std::to_string(mData->Id));
}

void UIInsertItem::OnEquipWeapon(const Message& message) {
    if (!SelfObject()) return;
    // Both go off first, so a message without an int id, or a card with no weapon or another
    // unlock type, ends with neither showing. When 7 is equipped, card 7 gets the mark and an
    // equippable card 3 gets its button back.
    setShown(world(), duigou, false);
    setShown(world(), BtnEquip, false);
    const int* id = message.get<int>();
    if (!id || !mData) return;
    if (mData->UnlockType == kEquipUnlockType) showEquipState(*id == mData->Id);
}

void UIInsertItem::SetWeaponActive(const Message& message) {
    // The model hangs under this frame, so it vanishes with it while the card's texts and buttons
    // stay as they are.
    if (const bool* on = message.get<bool>())
        if (Object* frame = world().get(baseIcon)) frame->setActive(*on);
}

Object* UIInsertItem::model() const {
    return stand_->model();
}

void UIInsertItem::onDestroy() {
    if (!GameContext::exists()) return;  // the whole game is going
    GlobalFunc::removeListeners(this);
}

}  // namespace qv::game
