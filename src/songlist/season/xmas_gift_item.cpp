/*
 * Ties the row to the timer's daily refresh event from initialization to close, and announces a
 * claim by a resource message and an analytics event that carries the gift id.
 */
#include "songlist/season/xmas_gift_item.h"

#include "core/messages.h"
#include "services/analytic_helper.h"

namespace qv::game {

bool XmasGiftItem::Initialize() {
    Timer::Instance().AddDailyRefreshEvent(*this, lifetime());
    return UIItem::Initialize();
}

bool XmasGiftItem::OnClose() {
    // Timer::existing() may give null, and then there is no registration left to take back.
    if (Timer* timer = Timer::existing()) timer->RemoveDailyRefreshEvent(*this);
    return UIItem::OnClose();
}

void XmasGiftItem::OnReceive(int giftId) {
    GlobalFunc::SendMessage(this, kFilterUI, EMessageType::UpdateResource);
    AnalyticHelper::FireEvent("xmas_btn_gift_" + std::to_string(giftId));
}

}  // namespace qv::game
