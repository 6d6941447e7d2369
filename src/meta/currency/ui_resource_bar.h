#pragma once
// The currency bar (template "ui/UIResourceBar") across the top of the home,
// results and revive screens: the player's avatar and six counters (stars,
// gems, revive coins, crowns, cups, headphones). The UI root makes it once
// under the Common canvas; each window's style shows or hides it. Which
// counters show is the bar's Style mask (ResourceOption flags), which the
// message "UpdateResource" on "UI" replaces when it carries an int; every such
// message also refreshes the numbers.
//
// The gem and revive-coin counters are the landing points of the reward
// flyers (ResourceTrackMoverManager): their numbers count up as flyers land.

#include <map>
#include <memory>
#include <string_view>

#include "meta/currency/resource_option.h"
#include "meta/currency/ui_profile.h"
#include "meta/currency/ui_resource_item.h"
#include "ui/common_items.h"

namespace qv {
struct Message;
}

namespace qv::game {

class UIResourceBar : public CurrencyBarItem {
  public:
    // Taps on the star, crown, cup and headphone counters that open the
    // hidden console: the eighth without a bar update in between.
    static constexpr int kConsoleTaps = 8;

    ~UIResourceBar() override;
    std::string PrefabName() const override { return "UIResourceBar"; }
    // The UI root's bar, or none before start-up has made it (or when another
    // maker made it).
    static UIResourceBar* Current();

    // Subscribes OnUpdateResource to "UpdateResource" on "UI", at once.
    void AddMessageListener() override;
    void OnUpdateResource(const Message& message);

    // Shows or hides the avatar.
    void ShowProfile(bool show) override;
    bool ProfileShown() const { return profileShown_; }
    std::shared_ptr<UIProfile> Profile() const { return mProfile; }
    void SetProfile(std::shared_ptr<UIProfile> profile) { mProfile = std::move(profile); }

    // The rank item of the results screen, shown at once without touching Style.
    void SetNormalModel();
    void SetHardModel();
    void SetEndlessModel();

    // The "icon" objects of the star, gem and revive-coin counters.
    ObjectId GetStarTF() const;
    ObjectId GetDiamondTF() const;
    ObjectId GetReviveTF() const;

    static void AddValueChangeListener(const void* owner, std::function<void(UIResourceItem*)> fn);
    static void RemoveValueChangeListener(const void* owner);

    // The counter of that flag, or none.
    UIResourceItem* Item(int flag) const;
    int Style = ResourceOption::Default;
    int ConsoleCount() const { return consoleCount; }

    void OnAddStarClick(PointerEventData& e);
    void OnAddGemClick(PointerEventData& e);
    void OnAddResCoinClick(PointerEventData& e);
    void OnAddCrwonClick(PointerEventData& e);
    void OnAddCupClick(PointerEventData& e);
    void OnAddheadPhoneClick(PointerEventData& e);
    void OnClickPlayerIcon(PointerEventData& e);
    void OnConsoleClick(PointerEventData& e);

    // The wallet values the counters show.
    static int star();
    static int gem();
    static int ResCoin();
    static int Crown();
    static int Cup();
    static int headPhone();

  protected:
    bool Initialize() override;
    // Takes an int mask as Style, then shows the counters of Style.
    bool OnUpdate() override;
    bool OnClose() override;

  private:
    void makeItem(int flag, std::string_view rootName, UIResourceItem::ValueGetter getter,
                  void (UIResourceBar::*add)(PointerEventData&));
    void bindConsoleTaps(std::string_view rootName);
    void showOnly(int flag);
    void openShopCurrencyTab(std::string_view logLine, std::string_view event);
    ObjectId iconOf(int flag) const;

    ObjectId playerIcon, playerImage;
    std::map<int, std::unique_ptr<UIResourceItem>> resources;
    int consoleCount = 0;
    std::shared_ptr<UIProfile> mProfile;
    bool listening_ = false;
    bool profileShown_ = true;
};

}  // namespace qv::game
