/*
 * Asks for a rewarded video when a promotion card is tapped and pays the account when the reward
 * comes. OnClickBtn hands the request a source from RewardSource, which names one of two payees
 * that live as long as the process; the payee then calls PayPromotion. Payment therefore needs
 * neither the card nor the shop.
 */
#include "meta/shop/ui_promotion_card.h"

#include <algorithm>
#include <climits>

#include "core/messages.h"
#include "data/account.h"
#include "data/data_manager.h"
#include "data/ui_localization.h"
#include "meta/shop/shop_wnd.h"
#include "platform/canvas/rect_transform.h"
#include "services/analytic_helper.h"
#include "services/reward_ads.h"
#include "ui/dialogs/hint_box_wnd.h"
#include "ui/event_trigger_listener.h"
#include "ui/ui_root.h"

namespace qv::game {
namespace {

// A balance that would pass the largest int stays there.
int addClamped(int balance, int amount) {
    // The sum is made in long long, so it cannot overflow before it is cut: INT_MAX - 5 plus 20
    // gives INT_MAX.
    return static_cast<int>(std::min<long long>(static_cast<long long>(balance) + amount, INT_MAX));
}

// Stands in for the card while an ad plays: it has no state and lives for
// the whole process, so it can be paid whenever the ad ends.
class PromotionPayee : public IAdRewarded {
  public:
    explicit PromotionPayee(const PromotionKind& kind) : kind_(kind) {}
    void OnAdRewarded() override { PayPromotion(kind_); }

  private:
    // Held by reference, so the kind must outlive the payee; the two constants do, a temporary
    // would not.
    const PromotionKind& kind_;
};

PromotionPayee gemPayee{kGemPromotion};
PromotionPayee coinPayee{kCoinPromotion};

}  // namespace

void PayPromotion(const PromotionKind& kind) {
    Account* account = DataManager::mAccount();
    if (!account) return;
    // Any flyer type other than the gem one is paid as revive coins.
    if (kind.flyerType == kGemPromotion.flyerType)
        account->SetGem(addClamped(account->Gem(), kind.amount));
    else
        account->SetResCoin(addClamped(account->ResCoin(), kind.amount));
    if (ShopWnd::Exist())
        ShopWnd::Instance()->PromotionRewardFlyers(kind.flyerType);
    else
        GlobalFunc::SendMessage(nullptr, kFilterUI, EMessageType::UpdateResource);
}

AdRewardSource UIPromotionCard::RewardSource(const PromotionKind& kind) {
    UIRoot* root = UIRoot::Instance();
    if (!root) return {};
    // The kinds are told apart by address, so callers must pass the constant itself: a copy of
    // kGemPromotion would get the coin payee.
    IAdRewarded& payee = &kind == &kGemPromotion ? static_cast<IAdRewarded&>(gemPayee) : coinPayee;
    return AdRewardSource(root->object(), payee);
}

bool UIPromotionCard::Initialize() {
    if (Object* b = Control("btn")) {
        Btn = b->id();
        EventTriggerListener::Get(*b).onPointerClick = [this](PointerEventData&) { OnClickBtn(); };
    }
    // UIDiamAndCoinGroup adds this height to its own, so it must be set before the group reads
    // Size().
    if (RectTransform* rt = rectTransform()) SetSize(rt->sizeDelta());
    return UIItem::Initialize();
}

void UIPromotionCard::OnClickBtn() {
    GlobalFunc::ShowRewardAd(
        kind_.adType,
        [](const std::string&) { HintBoxWnd::Show(UILocalization::Name("net_connection_failed")); },
        RewardSource(kind_), true);
    AnalyticHelper::FireEvent(kind_.tapEvent);
}

bool UIPromotionCard::OnClose() {
    Object* self = SelfObject();
    // The handler holds this card's pointer, so it is dropped before the card goes.
    if (Object* b = self ? self->world().get(Btn) : nullptr)
        EventTriggerListener::Get(*b).onPointerClick = nullptr;
    return true;
}

}  // namespace qv::game
