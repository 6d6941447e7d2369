#pragma once
// The reward choice window: three reward cards from the reward table, the
// newcomer set (rows 1 to 3) or the well-done set (rows 4 to 6). The player
// claims one card for free, or all three after a rewarded video ("get all").

#include <array>
#include <functional>
#include <memory>

#include "services/ads/ad_type.h"
#include "ui/window.h"

namespace qv::game {

class UIRewardIcon;

class OriginalRewardWnd : public Window<OriginalRewardWnd>, public IAdRewarded {
  public:
    static constexpr int kCards = 3;

    // 0: the newcomer set; any other value the well-done set.
    static void ShowWnd(int isWelldone);
    void SetCloseEvent(std::function<void()> action) { closeEvent = std::move(action); }
    void OnAdRewarded() override;
    void OnClickGetAll();

    UIRewardIcon* Card(int i) const;

  protected:
    bool OnOpen() override;
    bool OnClose() override;
    void OnActive() override;
    void OnDeactive() override;

  private:
    void InitData(int isWelldone);

    ObjectId titleTxt, closeBtn, BtnGetAll;
    std::array<std::shared_ptr<UIRewardIcon>, kCards> uIRewardIcons;
    std::function<void()> closeEvent;
};

}  // namespace qv::game
