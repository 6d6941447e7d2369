/*
 * Fills an outfit or accessory card from its shop row and puts the item on or takes it off in the
 * account. The item's position picks the account's slot: what is in slot 0 can be exchanged but
 * not taken off here, while slot 1 can be emptied by writing 0. An update compares the slot with
 * the card's id to choose the look. A tap changes the account and this card at once, and equipping
 * also sends UpdataShop so that the previous item's card can follow.
 */
#include "meta/shop/ui_shop_outfit_card.h"

#include <fmt/format.h>

#include "core/game_log.h"
#include "core/messages.h"
#include "data/account.h"
#include "data/data_manager.h"
#include "data/shop_data.h"
#include "data/shop_skin_data.h"
#include "meta/shop/shop_labels.h"
#include "platform/base/number_format.h"
#include "resources/sprite_manager.h"
#include "ui/event_trigger_listener.h"
#include "ui/sound_manager.h"

namespace qv::game {
namespace {

int slotHolds(int position) {
    const Account* account = DataManager::mAccount();
    // The position comes from the table and is used as an index, so anything but 0 and 1 is turned
    // away. The 0 returned then reads the same as an empty slot.
    if (!account || position < 0 || position > 1) return 0;
    return account->GetSelectedSkinId()[static_cast<std::size_t>(position)];
}

}  // namespace

Object* UIShopOutfitCard::part(const ObjectId& id) const {
    Object* self = SelfObject();
    return self ? self->world().get(id) : nullptr;
}

bool UIShopOutfitCard::Initialize() {
    if (Object* o = Control("showImage")) image = o->getComponent<Image>();
    if (Object* o = Control("titleText")) nameText = o->getComponent<Text>();
    if (Object* o = Control("descText")) descText = o->getComponent<Text>();
    Object* mark = Control("duigou");
    duihao = idOf(mark);
    // The tick and the take-off button are looked up under the worn mark, so they can show only
    // while the mark does.
    tick = idOf(mark ? Control("tick", mark) : nullptr);
    takeOffButton = idOf(mark ? Control("takeOffButton", mark) : nullptr);
    equipButton = idOf(Control("equipButton"));
    limited = idOf(Control("LimitImg"));
    wearTag = idOf(Control("wearTag"));
    blockCast = idOf(Control("blockCast"));
    if (Object* b = part(equipButton))
        EventTriggerListener::Get(*b).onPointerClick = [this](PointerEventData&) {
            OnClickEquip();
        };
    if (Object* b = part(takeOffButton))
        EventTriggerListener::Get(*b).onPointerClick = [this](PointerEventData&) {
            OnClickTakeOff();
        };
    // The catcher only keeps taps on the card from reaching the page below.
    if (Object* b = part(blockCast))
        EventTriggerListener::Get(*b).onPointerClick = [](PointerEventData&) {};
    return UIItem::Initialize();
}

bool UIShopOutfitCard::OnUpdate() {
    const auto* row = DataAs<const ShopData*>();
    _shopdata = row ? *row : nullptr;
    if (_shopdata) ResetData(*_shopdata);
    return true;
}

void UIShopOutfitCard::ResetData(const ShopData& row) {
    // An id with no outfit row leaves the card as it was. An id that is not a number redraws the
    // item the card already holds, and is an error when it holds none. The id and the row change
    // together.
    if (const std::optional<int> id = parseInt(row.productID)) {
        const ShopSkinData* found = ShopSkinDataManager::Instance().GetItem(*id);
        if (!found) {
            GameLog::Error("UIShopOutfitCard: no outfit row {0}", *id);
            return;
        }
        _productID = *id;
        _ssd = found;
    } else if (!_ssd) {
        GameLog::Error("Wrong productID:  {0}", row.productID);
        return;
    }
    setLocalizedLabel(nameText.get(), _ssd->Title);
    setLocalizedLabel(descText.get(), _ssd->desc);
    if (Image* picture = image.get()) {
        // The table names the picture bare; it is drawn among the UI sprites.
        const SpritePtr fallback = SpriteManager::GetDefaultSprite();
        // A picture named "hat" is tried as "hat" first, then as "ui/hat" when that gives nothing
        // or the default sprite. If the second try gives null, the old picture stays.
        SpritePtr sprite = SpriteManager::GetSprite(_ssd->imageName);
        if (!sprite || sprite == fallback)
            sprite = SpriteManager::GetSprite("ui/" + _ssd->imageName);
        if (sprite) picture->sprite = sprite;
    }
    setActiveIf(part(limited), _ssd->islimited == 1);
    // With 12 in the slot, card 12 gets the worn look and card 13 its equip button.
    EquipMentUI(slotHolds(_ssd->position) == _productID);
    // A worn accessory shows the take-off button in the place where a worn outfit shows the tick.
    const bool accessory = _ssd->position != 0;
    setActiveIf(part(takeOffButton), accessory);
    setActiveIf(part(tick), !accessory);
}

void UIShopOutfitCard::EquipMentUI(bool worn) {
    setActiveIf(part(equipButton), !worn);
    setActiveIf(part(duihao), worn);
    setActiveIf(part(wearTag), worn);
}

bool UIShopOutfitCard::ShowsWorn() const {
    Object* mark = part(duihao);
    Object* button = part(equipButton);
    return mark && mark->activeSelf() && button && !button->activeSelf();
}

void UIShopOutfitCard::OnClickEquip() {
    Account* account = DataManager::mAccount();
    if (!_ssd || !account) return;
    SoundManager::Instance().PlaySound("tabClick", 0, false);
    // Read before the slot is overwritten, since the message needs the old id. Putting 15 into an
    // empty slot sends "0/15".
    const int previous = slotHolds(_ssd->position);
    account->SetSelectedSkinId(_productID, _ssd->position);
    EquipMentUI(true);
    GlobalFunc::SendMessage(this, "", EMessageType::UpdataShop,
                            fmt::format("{}/{}", previous, _productID));
}

void UIShopOutfitCard::OnClickTakeOff() {
    Account* account = DataManager::mAccount();
    // Slot 0 is refused here as well, although ResetData hides the button for it, so this method
    // never empties the outfit slot.
    if (!_ssd || !account || _ssd->position == 0) return;
    SoundManager::Instance().PlaySound("tabClick", 0, false);
    account->SetSelectedSkinId(0, _ssd->position);
    EquipMentUI(false);
}

}  // namespace qv::game
