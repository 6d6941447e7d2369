#pragma once
// The results window at the end of a run. It books the run (see
// settlement_booking.h), shows its figures, reveals the rank marks one by
// one, offers a rewarded video that triples the run's gems, and leads to a
// replay, to the next song or back to the song library.

#include <memory>
#include <vector>

#include "meta/settlement_booking.h"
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

class SettlementWnd : public Window<SettlementWnd>, public IAdRewarded {
  public:
    static constexpr float kRevealDelay = 0.2f;  // s before the marks pop
    static constexpr float kMarkGap = 0.1f;      // s between two marks
    static constexpr float kRevealTail = 1.0f;   // s after the last mark
    static constexpr int kBarGemsAndCoins = 12;  // currency-bar flags of gems and revive coins
    // The results screens after which the count is reported.
    static constexpr int kReportedShows[] = {3, 6, 11, 15, 20};

    void OnClickHome();
    void OnClickAdReward();
    void OnClickContinue();
    void OnClickNextLevel();
    void OnClickFevorite();
    void OnClickShare();
    // Skips the reveal: every mark shows, the bar takes the booked totals.
    void StopAllAnimation();
    void OnAdRewarded() override;
    // Fades out and closes, then opens the song library over the level.
    void XFadeClose();

    // For tests and the driver.
    const RankBooking& booking() const { return booking_; }
    bool isAnimationOver() const { return isAnimationOver_; }
    const SongData* nextSong() const { return nextSong_; }

  protected:
    bool OnOpen() override;
    bool OnClose() override;

  private:
    void bind();
    void Initialize();
    void showRankList();
    void setEndlessLook();
    void fillTexts(const RunFigures& run, bool newBest);
    void TryShowNext();
    void refreshFavourite();
    void sendResultEvents(const RunFigures& run);
    void sendOpeningEvents();
    // The tap on a button while the reveal runs skips it; true when it did.
    bool skipReveal();
    Routine PlaySettlementAnimation(int rank, bool isHighestScore);
    Routine PlayStarAnimation(int rank);
    void endReveal();

    std::shared_ptr<SongData> mSongData;
    RunFigures run_;
    RankBooking booking_;
    Ref<Text> mMusicName, mTextScore, mAddGemNum, mProgressText, mAccurateTitle, diamondX3Txt;
    Ref<Image> mFevorite;
    Ref<Slider> mProgress;
    ObjectId mNewBestText, mCheerEffect, adRewardBtn, restartBtn, nextLevelBtn, mBackGround;
    ObjectId starList_, crownList_;
    std::vector<ObjectId> mStars, mCrowns;
    RoutineHandle settlementAnimation, marksRoutine_;
    const SongData* nextSong_ = nullptr;
    bool isAnimationOver_ = false;
    bool holdsBanner_ = false;
};

}  // namespace qv::game
