/*
 * Fills a weapon card from its shop row and turns taps into a change of the account's selected
 * weapon. onCreate finds the children by name, Initialize adds the icon and the click handlers,
 * and an update resolves the row's product id to a weapon and redraws. Taps and the UnlockEquipUI
 * message all end in onClickEquipButton, which writes the account and sends UpdataShop. The
 * equipped look is not stored in the card: ShowDataView works it out from the account.
 */
#include "meta/shop/ui_equ_item.h"

#include <fmt/format.h>

#include "core/game_log.h"
#include "core/messages.h"
#include "core/util.h"
#include "data/account.h"
#include "data/data_manager.h"
#include "data/reward_icon_data.h"
#include "data/shop_data.h"
#include "data/weapon_data.h"
#include "meta/shop/shop_labels.h"
#include "platform/base/number_format.h"
#include "platform/canvas/rect_transform.h"
#include "ui/event_trigger_listener.h"
#include "ui/sound_manager.h"

namespace qv::game {
namespace {

ObjectId childId(const UIMonoItem& card, const char* name) {
    Object* o = card.Control(name);
    return o ? o->id() : ObjectId{};
}

}  // namespace

void UIEquItem::onCreate() {
    InitializeInEditor();
}

bool UIEquItem::InitializeInEditor() {
    image = childId(*this, "Image");
    unlockEffect = childId(*this, "UnlockSongs");
    wearTag = childId(*this, "wearTag");
    duihao = childId(*this, "duigou");
    equipButton = childId(*this, "equipButton");
    blockCast = childId(*this, "blockCast");
    if (Object* o = Control("titleText")) nameText = o->getComponent<Text>();
    if (Object* o = Control("descText")) descText = o->getComponent<Text>();
    return true;
}

Object* UIEquItem::part(const ObjectId& id) const {
    // Parts are kept as ids and looked up at each use, so callers must be ready for null.
    return SelfObject() ? SelfObject()->world().get(id) : nullptr;
}

bool UIEquItem::Initialize() {
    // The list makes its rows from the plain template, on the default layer:
    // they take the list's layer, which the UI camera draws.
    if (Object* self = SelfObject(); self && self->parent())
        Util::ChangeChildrenLayer(*self, self->parent()->layer());
    // The icon is made once the row is in its list, not while the row's
    // template is still being made.
    if (Object* holder = part(image); holder && !baseIcon)
        baseIcon = UIMonoItem::Create<UIBaseIcon>(holder, "UIBaseIcon");
    if (Object* b = part(equipButton))
        EventTriggerListener::Get(*b).onPointerClick = [this](PointerEventData&) {
            onClickEquipButton();
        };
    if (Object* b = part(blockCast))
        EventTriggerListener::Get(*b).onPointerClick = [this](PointerEventData&) {
            OnClickBlockCast();
        };
    // OnClose removes this listener with the same type, filter and receiver; the two calls have to
    // stay matched.
    GlobalFunc::addListener<&UIEquItem::UnlockEquipUI>(EMessageType::UnlockEquipUI, "", this);
    // OnHide switches the icon's holder off, so it is switched on here.
    setActiveIf(part(image), true);
    return UIMonoItem::Initialize();
}

bool UIEquItem::OnUpdate() {
    const auto* row = DataAs<const ShopData*>();
    // The card's data is itself a pointer, so there are two ways to have no row: no data of this
    // type, or a null pointer in it. Either way nothing is redrawn.
    _shopdata = row ? *row : nullptr;
    if (_shopdata) ResetData(*_shopdata);
    return true;
}

void UIEquItem::ResetData(const ShopData& row) {
    _shopdata = &row;
    const std::optional<int> id = parseInt(row.productID);
    if (!id) {
        GameLog::Error("Wrong productID:  {0}", row.productID);
        return;
    }
    // A weapon the table lacks leaves the card as it was: it has nothing to
    // show and nothing to equip.
    const WeaponData* weaponRow = WeaponDataManager::Instance().GetItem(*id);
    if (!weaponRow) {
        GameLog::Error("UIEquItem: no weapon row {0}", *id);
        return;
    }
    // The id and the weapon change together, after both lookups have succeeded, so they name the
    // same weapon. ShowDataView compares the id and therefore has to come after this.
    _productID = *id;
    wd = weaponRow;
    ShowDataView();
    if (UIBaseIcon* icon = baseIcon.get()) {
        icon->SetIconData(RewardIconData(RewardIconType::Weapon, wd, 1, 1), kIconWidth, true);
        if (auto* rt = RectTransform::find(icon->SelfObject()))
            rt->setAnchoredPosition3D({0, 0, -20});
    }
    setLocalizedLabel(nameText.get(), wd->Name);
    setLocalizedLabel(descText.get(), wd->Info);
    if (Text* desc = descText.get()) desc->color = wd->ExistBuff() ? kBuffColor : kPlainColor;
}

void UIEquItem::ShowDataView() {
    const Account* account = DataManager::mAccount();
    // With weapon 7 selected, card 7 shows the tick and the tag, and card 8 shows its button.
    // Without an account each card offers the button.
    const bool equipped = account && _productID == account->SelectedWeaponId();
    setActiveIf(part(duihao), equipped);
    setActiveIf(part(wearTag), equipped);
    setActiveIf(part(equipButton), !equipped);
}

// Reads what is on screen, not the account, so it can lag behind a new selection until the card is
// redrawn. A missing tick or button gives false.
bool UIEquItem::ShowsEquipped() const {
    Object* tick = part(duihao);
    Object* button = part(equipButton);
    return tick && tick->activeSelf() && button && !button->activeSelf();
}

void UIEquItem::onClickEquipButton() {
    // The weapon is null until a row has resolved; a tap before that must not write the initial id
    // 0 to the account.
    if (!wd) return;
    SoundManager::Instance().PlaySound("tabClick", 0, false);
    Account* account = DataManager::mAccount();
    if (!account) return;
    // The old id has to be read before the next line overwrites it. Going from weapon 3 to 7 sends
    // "3/7", so both cards can be redrawn.
    const int previous = account->SelectedWeaponId();
    account->SetSelectedWeaponId(_productID);
    GlobalFunc::SendMessage(this, "", EMessageType::UpdataShop,
                            fmt::format("{}/{}", previous, _productID));
}

void UIEquItem::OnClickBlockCast() {
    // A tap on the card's body counts as a tap on the button while the button shows; on the
    // equipped card it does nothing.
    Object* button = part(equipButton);
    if (button && button->activeSelf()) onClickEquipButton();
}

void UIEquItem::UnlockEquipUI(const Message& message) {
    // Each listening card gets the message, and the one whose id matches acts. A payload that is
    // not an int is ignored.
    const int* id = message.get<int>();
    if (!id || *id != _productID) return;
    setActiveIf(part(unlockEffect), true);
    onClickEquipButton();
}

bool UIEquItem::OnHide() {
    setActiveIf(part(image), false);
    return true;
}

bool UIEquItem::OnClose() {
    GlobalFunc::removeListener<&UIEquItem::UnlockEquipUI>(EMessageType::UnlockEquipUI, "", this);
    if (UIBaseIcon* icon = baseIcon.get()) icon->OnClose();
    return true;
}

std::unique_ptr<Component> UIEquItem::clone() const {
    // The copy starts blank: this card's ids point at its own children, and the new card finds its
    // own in onCreate.
    return std::make_unique<UIEquItem>();
}

}  // namespace qv::game
