#pragma once
// The tap-to-start window over a freshly built level: the song's name, best
// score and marks, the choice of normal, hard or endless play when the song
// has a hard chart (unlocked at two stars), two extra lives for a rewarded
// video, Play and the way back to the song library.
//
// Every opening builds the window afresh; the saved mode is switched on as
// if tapped, so the level always applies the chosen chart and speed before
// the run (GameScene::ChooseDifficulty).

#include <memory>
#include <optional>
#include <string_view>

#include "platform/canvas/text.h"
#include "platform/scene/component_ref.h"
#include "platform/scene/object_id.h"
#include "services/ads/ad_type.h"
#include "ui/common/returnable.h"
#include "ui/window.h"

namespace qv {
class Animator;
class Toggle;
}  // namespace qv

namespace qv::game {

class SongData;
class ShopData;
class WeaponData;
class UICircularScrollViewAutoCentered;

class PlayGameWnd : public Window<PlayGameWnd>, public IAdRewarded, public IReturnable {
  public:
    static constexpr int kUnlockStars = 2;       // stars that open hard and endless
    static constexpr int kAdExtraLives = 2;      // lives a rewarded video adds
    static constexpr int kRewardKindLives = 4;   // GlobalFunc::adRewardType of that reward
    static constexpr float kLockedAlpha = 0.4f;  // a locked choice's background
    static constexpr float kLockTipHold = 1.5f;  // s the lock tip stays...
    static constexpr float kLockTipFade = 0.2f;  // ...then fades out over this, s
    static constexpr float kStateFade = 0.1f;    // s, toggle looks cross-fading
    static constexpr int kInkWashScene = 2012;   // the scenery of ink on paper

    void OnClickPlay();
    void OnClickBack();
    void OnClickHpAd();
    void OnAdRewarded() override;
    // Shows or hides Play and the weapons button together.
    void SetButtonPlay(bool on);

    // The weapon carousel (play_game_carousel.cpp). Cell indices count from 1.
    void OnClickWeapons();
    void CellInit(Object& cell, int index);
    void CellClick(Object& cell, int index);
    void AutoCentered(Object& cell, int index);
    // The row under the centred weapon: 1 its equipped mark, 2 its Equip button.
    void ShowView(int type);
    void onClickEquipButton();
    void EquipMentUI(bool on);
    // Closes the carousel; also the common back button's action here.
    void OnReturnClick() override;

    int currentWeapon() const { return currentWeaponID; }
    int centredWeapon() const { return _productID; }
    bool carouselOpen() const;

  protected:
    bool OnOpen() override;
    bool OnClose() override;
    void OnActive() override;
    void OnDeactive() override;

  private:
    enum Mode { Normal = 0, Hard = 1, Endless = 2 };

    void Initialize();
    void bindMarks();
    void bindToggles();
    void applyLockRule();
    void SetNum(int crowns, int stars, int cups);
    void restoreMode();
    void DifficultyLevelActive(bool on);
    void firstShowAndTutorial();
    void placeBottom();
    // Lowers the song's plate below the runner's feet where the stage's
    // camera shows the runner over it.
    void keepHeaderUnderRunner();
    void inkWashLook();
    void onToggle(Mode mode, bool on);
    void ShowLockTip();
    void ResetText();
    void removeLanguageListener();
    void rearmRunner();
    void armRunner(int weaponId);
    void bindCarousel();
    void showCarousel(bool on);
    void centreWeapon(int weaponId);

    std::shared_ptr<SongData> song_;
    ObjectId backBtn, mBtnPlay, mBtnWeapons, line, unlockHardLevelTips, mAdAddHpBtn, pawImg;
    Ref<Text> songNameTxt, bestTxt;
    Ref<Toggle> normalToggle, hardToggle, endlessToggle;
    Ref<Animator> normalAnimator, hardAnimator, endlessAnimator;
    ObjectId hardlockChoose, endlesslockChoose;
    ObjectId stars, crowns, cups;
    std::vector<ObjectId> mStarList, mCrownListOn, mCrownListOff, mCupListOn, mCupListOff;
    Ref<UICircularScrollViewAutoCentered> mScrollView;
    std::optional<float> headerRestY_;  // the song plate's place in the template
    ObjectId carouselRoot_;             // the carousel with its texts and buttons
    Ref<Text> centerWeaponNameTxt, centerWeaponInfoTxt;
    ObjectId duihao, equipButton, returnBtn;
    std::vector<const ShopData*> shopDatas;
    const ShopData* _shopdata = nullptr;
    const WeaponData* cur_wd = nullptr;
    int _productID = 0;
    int currentWeaponID = 0;
    bool carouselBuilt_ = false;
    bool wasOpenBeforeCover_ = false;  // the carousel was open when another window took over
    bool holdsBanner_ = false;
    bool listening_ = false;
};

// Points the level at this window: it opens after each level set-up and replay.
void InstallPlayGameWnd();

}  // namespace qv::game
