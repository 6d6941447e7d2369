#pragma once
// The promotion cards of the shop's currency page: one button that asks for
// a rewarded video, which pays 20 gems (UIDiamondPromItem) or 2 revive coins
// (UIResPromItem) once it was watched to the end. The reward is paid even
// when it arrives after the shop has closed: then without flyers, and the
// currency bar refreshed at once.

#include <string>

#include "services/ads/ad_type.h"
#include "ui/ui_item.h"

namespace qv::game {

// The two kinds of free reward the shop offers.
struct PromotionKind {
    int flyerType;  // ResourceTrackMoverManager: 0 gems, 1 revive coins
    AdType adType;  // the ad's purpose
    const char* tapEvent;
    int amount;  // paid per watched video
};
inline constexpr PromotionKind kGemPromotion{0, AdType::FreeDiamonds, "btn_shop_addiamond", 20};
inline constexpr PromotionKind kCoinPromotion{1, AdType::FreeReviveCoin, "btn_shop_adrevivecoin",
                                              2};

// Pays a promotion reward: the wallet at once, then the flyers from the shop
// when it is open, else the bar's refresh.
void PayPromotion(const PromotionKind& kind);

class UIPromotionCard : public UIItem, public IAdRewarded {
  public:
    void OnClickBtn();
    void OnAdRewarded() override { PayPromotion(kind_); }
    // The ad request's payee: it outlives the card, so a reward that arrives
    // after the shop has closed is still paid.
    static AdRewardSource RewardSource(const PromotionKind& kind);

  protected:
    explicit UIPromotionCard(const PromotionKind& kind) : kind_(kind) {}
    bool Initialize() override;
    bool OnClose() override;

  private:
    const PromotionKind& kind_;
    ObjectId Btn;
};

class UIDiamondPromItem : public UIPromotionCard {
  public:
    UIDiamondPromItem() : UIPromotionCard(kGemPromotion) {}
    std::string PrefabName() const override { return "UIDiamondPromItem"; }
};

class UIResPromItem : public UIPromotionCard {
  public:
    UIResPromItem() : UIPromotionCard(kCoinPromotion) {}
    std::string PrefabName() const override { return "UIResPromItem"; }
};

}  // namespace qv::game
