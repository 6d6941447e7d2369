/*
 * Titles one currency group, makes the promotion card under the title and sizes the group to hold
 * both. SetShopType has to run before the first update, since OnUpdate picks the card from the
 * stored type, which starts as diamond.
 */
#include "meta/shop/ui_diam_and_coin_group.h"

#include "core/game_log.h"
#include "data/data_manager.h"
#include "meta/shop/shop_labels.h"
#include "meta/shop/ui_promotion_card.h"
#include "platform/canvas/rect_transform.h"
#include "platform/scene/world.h"

namespace qv::game {

bool UIDiamAndCoinGroup::Initialize() {
    if (Object* o = Control("prom")) mPromotionRoot = o->id();
    if (Object* o = Control("titleText")) mTitleDesc = o->getComponent<Text>();
    return UIItem::Initialize();
}

Object* UIDiamAndCoinGroup::PromotionRoot() const {
    Object* self = SelfObject();
    return self ? self->world().get(mPromotionRoot) : nullptr;
}

void UIDiamAndCoinGroup::SetShopType(ShopDataType type) {
    // The type is stored even when it is neither kind: the title then stays as it was, and
    // OnUpdate takes the gem branch.
    mShoptype = type;
    if (type == ShopDataType::revecoin)
        SetTitle("Revive_Coin");
    else if (type == ShopDataType::diamond)
        SetTitle("Diamond");
    else
        GameLog::Error("Error ShopType:  {0}", static_cast<int>(type));
}

void UIDiamAndCoinGroup::SetTitle(const std::string& key) {
    setLocalizedLabel(mTitleDesc.get(), key);
}

void UIDiamAndCoinGroup::ResetText() {
    if (Text* t = mTitleDesc.get()) t->text = UILocalization::Name(titleStr);
}

bool UIDiamAndCoinGroup::OnUpdate() {
    float height = 0;
    if (Text* t = mTitleDesc.get()) height = RectTransform::of(t->object()).sizeDelta().y;
    Object* prom = PromotionRoot();
    float cardHeight = 0;
    if (mShoptype == ShopDataType::revecoin) {
        // The card is made on the first update and kept, so later updates just measure it again.
        if (!resProm) resProm = UIItem::Make<UIResPromItem>(prom);
        cardHeight = resProm->Size().y;
    } else {
        if (!diamProm) diamProm = UIItem::Make<UIDiamondPromItem>(prom);
        cardHeight = diamProm->Size().y;
    }
    // A title 50 high over a card 300 high gives 50 + 40 + 300 = 390 on a phone and 410 on a
    // tablet.
    height += (DataManager::isPad() ? kGapTablet : kGapPhone) + cardHeight;
    const RectTransform* self = rectTransform();
    SetSize({self ? self->size().x : 0, height});
    return true;
}

}  // namespace qv::game
