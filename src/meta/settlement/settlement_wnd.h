#pragma once
// The results window at the end of a run. It books the run (see
// settlement_booking.h), shows its figures, reveals the rank marks one by
// one, offers a rewarded video that triples the run's gems, and leads to a
// replay, to the next song or back to the song library.

#include <functional>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "meta/settlement/settlement_booking.h"
#include "platform/canvas/text.h"
#include "platform/scene/component_ref.h"
#include "platform/scene/object_id.h"
#include "platform/scene/routine.h"
#include "services/ads/ad_type.h"
#include "ui/window.h"

namespace qv {
class Image;
class Slider;
}  // namespace qv

namespace qv::game {

class SongData;
class SettleBottomUIPanel;

class SettlementWnd : public Window<SettlementWnd>, public IAdRewarded {
  public:
    static constexpr float kRevealDelay = 0.2f;  // s before the marks pop
    static constexpr float kMarkGap = 0.1f;      // s between two marks
    static constexpr float kRevealTail = 1.0f;   // s after the last mark
    static constexpr int kBarGemsAndCoins = 12;  // currency-bar flags of gems and revive coins
    static constexpr int kFlyersPerBurst = 4;
    static constexpr float kFlyerStartAngle = 270;  // degrees
    // Gems leave the card sideways (to the left, 180 degrees) in a wide arc
    // (a turn of 200 degrees a second at 1800 reference pixels a second:
    // some 500 pixels across), so they fly round the score and title to the
    // bar instead of straight through them, in no more time than before.
    static constexpr float kGemStartAngle = 180;
    static constexpr float kGemTurnRate = 200;
    static constexpr float kGemSpeed = 1800;
    static constexpr float kSnowflakeSoloScale = 1.27f;
    // The results screens after which the count is reported.
    static constexpr int kReportedShows[] = {3, 6, 11, 15, 20};

    void OnClickHome();
    void OnClickAdReward();
    void OnClickContinue();
    void OnClickNextLevel();
    void OnClickFevorite();
    void OnClickShare();
    void OnClickHardMode();
    // Skips the reveal: every mark shows, the bar takes the booked totals,
    // and the follow-up chain starts unless it has.
    void StopAllAnimation();
    // Gems, then snowflakes, fly from their start points to their counters;
    // endAction runs when the last burst is over (at once with nothing to fly).
    void PlayFlyingEffect(int gems, int snowflakes, glm::vec3 gemStart, glm::vec3 snowStart,
                          std::function<void()> endAction);
    // The icon of the window's snowflake total, where snowflake flyers land.
    Object* GetSnowRootTF() const;
    void OnAdRewarded() override;
    // Fades out and closes, then opens the song library over the level.
    void XFadeClose();

    // For tests and the driver.
    const RankBooking& booking() const { return booking_; }
    bool isAnimationOver() const { return isAnimationOver_; }
    bool isTryReward() const { return isTryReward_; }
    int snowflakes() const { return snowflakeNum; }
    SettleBottomUIPanel* bottomPanel() const;
    const SongData* nextSong() const { return nextSong_; }

  protected:
    bool OnOpen() override;
    bool OnClose() override;

  private:
    void bind();
    void takeCrossPromotion();
    void Initialize();
    void showRankList();
    void setEndlessLook();
    void showSnowflakes();
    void closeUpRewardRows();
    void fillTexts(const RunFigures& run, bool newBest);
    void TryShowNext();
    void refreshFavourite();
    void sendResultEvents(const RunFigures& run);
    void sendOpeningEvents();
    // The tap on a button while the reveal runs skips it; true when it did.
    bool skipReveal();
    Routine PlaySettlementAnimation(int rank, bool isHighestScore);
    Routine PlayStarAnimation(int rank);
    Routine TryGetWelldoneOrNewbiesReward();
    // The end action of the reveal's flyers; safe once the window is gone.
    std::function<void()> revealEndAction();
    void startFollowUp();
    void refreshBar() const;
    glm::vec3 iconPosition(std::string_view container, std::string_view icon) const;

    std::shared_ptr<SongData> mSongData;
    RunFigures run_;
    RankBooking booking_;
    Ref<Text> mMusicName, mTextScore, mAddGemNum, mProgressText, mAccurateTitle, diamondX3Txt,
        snowflakeX3Txt, allSnowFlake;
    Ref<Image> mFevorite;
    Ref<Slider> mProgress;
    ObjectId mNewBestText, mCheerEffect, adRewardBtn, restartBtn, nextLevelBtn, mBackGround;
    ObjectId starList_, crownList_, bottonUI;
    std::vector<ObjectId> mStars, mCrowns;
    RoutineHandle settlementAnimation, marksRoutine_, followUp_;
    const SongData* nextSong_ = nullptr;
    int snowflakeNum = 0;
    bool isAnimationOver_ = false;
    bool isTryReward_ = false;
    bool closedUp_ = false;  // the card has closed up over the reward rows
    bool holdsBanner_ = false;
};

}  // namespace qv::game
