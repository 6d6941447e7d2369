/*
 * Turns a vector of shop rows into a column of cards and sizes the whole item to fit them. Setting
 * the rows as data leads to OnUpdate, which makes the cards and keeps them in mList. The other
 * calls work on those kept cards: UpdateData hands them new rows, Refresh and ReSkin switch their
 * worn look by product id, and show, hide and close are passed on to them.
 */
#include "meta/shop/ui_shop_outfit_list.h"

#include "data/shared_values.h"
#include "data/shop_data.h"
#include "meta/shop/shop_labels.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/vertical_layout_group.h"
#include "platform/scene/world.h"

namespace qv::game {

bool UIShopOutfitListBase::Initialize() {
    if (Object* o = Control("titleText")) mTitleDesc = o->getComponent<Text>();
    if (Object* o = Control("ItemList")) mItemList = o->id();
    return UIItem::Initialize();
}

void UIShopOutfitListBase::SetTitle(const std::string& key) {
    setLocalizedLabel(mTitleDesc.get(), key);
}

bool UIShopOutfitListBase::OnUpdate() {
    const auto* rows = DataAs<ShopRows>();
    Object* self = SelfObject();
    Object* list = self ? self->world().get(mItemList) : nullptr;
    if (!rows || !list) return true;
    RectTransform& listRect = RectTransform::of(*list);
    // The title's room above the cards: the list's offsets inside this item.
    float height = listRect.offsetMin().y - listRect.offsetMax().y;
    auto* layout = list->getComponent<VerticalLayoutGroup>();
    const float spacing = layout ? layout->spacing : 0;
    for (const ShopData* row : *rows) {
        auto card = MakeCard(list, row->productID);
        card->SetData(row);
        height += spacing;
        if (RectTransform* rt = card->rectTransform()) height += rt->sizeDelta().y;
        mList.push_back(std::move(card));
    }
    // The loop adds a spacing for every card, yet n cards have n - 1 gaps, so one is taken off.
    // With 60 above the cards, spacing 5 and two cards of 100: 60 + 105 + 105 - 5 + 10 = 275.
    height = height - spacing + 10;
    const float width = listRect.size().x;
    SetSize({width, height});
    return true;
}

void UIShopOutfitListBase::UpdateData(const ShopRows& rows) {
    // Stops at the shorter of the two, and makes or removes no cards.
    for (std::size_t i = 0; i < mList.size() && i < rows.size(); ++i) mList[i]->SetData(rows[i]);
}

void UIShopOutfitListBase::Refresh(int previousId) {
    for (auto& card : mList)
        if (card->GetProductId() == previousId) card->EquipMentUI(false);
}

void UIShopOutfitListBase::ReSkin() {
    for (auto& card : mList)
        if (card->GetProductId() == GlobalFunc::defaultSkinId()) card->EquipMentUI(true);
}

bool UIShopOutfitListBase::OnShow() {
    for (auto& card : mList) card->Show();
    return true;
}

bool UIShopOutfitListBase::OnHide() {
    for (auto& card : mList) card->Hide();
    return true;
}

bool UIShopOutfitListBase::OnClose() {
    for (auto& card : mList) card->Close();
    mList.clear();
    return true;
}

}  // namespace qv::game
