#pragma once
// A reward card (template "ui/RewardIcon"): one reward (gems, revive coins,
// a weapon or a song) with a claim button. A claim pays at once; a weapon
// card then offers "Equip" and a song card "Play".

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "data/reward_icon_data.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/component_ref.h"
#include "ui/ui_item.h"

namespace qv::game {

class UIBaseIcon;

class UIRewardIcon : public UIItem {
  public:
    using Action = std::function<void()>;
    static constexpr float kIconWidth = 196;
    static constexpr Color kClaimedTitle{0.5647059f, 0.3019608f, 0.047058824f, 1};

    std::string PrefabName() const override { return "RewardIcon"; }

    void SetIconData(const RewardIconData& data, Action extra);
    void SetClickIconHandler(Action action);
    void SetQuickEventHandler(Action action);
    void OnClickIcon();
    void OnQuickEventBtn();
    void DisableIcon();
    void AbleIcon();
    // Hides the claim button of a card that holds no reward.
    void HideClaim();
    static void DelayFunc(float seconds, Action action);

    const std::optional<RewardIconData>& data() const { return mRewardIconData; }
    bool Claimed() const;
    Object* Part(const char* name) const;

  protected:
    bool Initialize() override;

  private:
    void payGems();
    void payCoins();
    void flyFrom(int flyerType);
    void runQuickEvents();

    ObjectId mBackground, mIconPos, mQuickEventBtn, mGetFlag, mSelectBg, mDisableMask, mEquipped,
        mGetBtn;
    Ref<Text> mTitle, mInfo, mQuickEventTxt;
    std::optional<RewardIconData> mRewardIconData;
    UIBaseIcon* mUIBaseIcon = nullptr;
    ObjectId mUIBaseIconObject;
    std::vector<Action> mClickIconHandler;
    std::vector<Action> mQuickEventHandler;
};

}  // namespace qv::game
