/*
 * Writes a finished run's results into the song's saved records and the account totals. BookRank
 * picks the kind of rank item, works out the display flags and stores only an improvement over the
 * saved rank; a better star rank can also release a star milestone. Gems and score are booked by
 * separate functions with their own rules. The next milestone's index lives in the preferences, so
 * it lasts between sessions.
 */
#include "meta/settlement/settlement_booking.h"

#include <algorithm>

#include "core/game_context.h"
#include "data/account.h"
#include "data/song_data.h"
#include "platform/base/preferences.h"

namespace qv::game {
namespace {

constexpr const char* kNextReportKey = "next_report_num";

// Currency-bar flags of the rank items.
constexpr int kBarStar = 2;
constexpr int kBarCrown = 16;
constexpr int kBarCup = 32;
constexpr int kBarHeadPhone = 64;

void raiseSaved(const SongData& song, RankKind kind, int rank) {
    switch (kind) {
        case RankKind::HeadPhone:
            song.SetheadPhoneNum(rank);
            break;
        case RankKind::CD:
            song.SetCDNum(rank);
            break;
        case RankKind::Cup:
            song.SetCupNum(rank);
            break;
        case RankKind::Crown:
            song.SetCrownNum(rank);
            break;
        case RankKind::Star:
            song.SetStarNum(rank);
            break;
    }
}

void addToTotal(Account& account, RankKind kind, int improvement) {
    switch (kind) {
        case RankKind::HeadPhone:
            account.SetTotalheadPhone(account.TotalheadPhone() + improvement);
            break;
        case RankKind::CD:
            break;  // CDs have no account total
        case RankKind::Cup:
            account.SetTotalCup(account.TotalCup() + improvement);
            break;
        case RankKind::Crown:
            account.SetTotalCrown(account.TotalCrown() + improvement);
            break;
        case RankKind::Star:
            account.SetTotalStar(account.TotalStar() + improvement);
            break;
    }
}

}  // namespace

// A negative SongId is decided first and ignores the mode. For other songs the mode comes before
// the type: Type 1 gives a CD only in mode 0, while mode 1 gives a crown whatever the type.
RankKind RankKindOf(const SongData& song) {
    if (song.SongId < 0) return song.Type == 1 ? RankKind::CD : RankKind::HeadPhone;
    const int mode = song.ModeType();
    if (mode == 1) return RankKind::Crown;
    if (mode != 0) return RankKind::Cup;
    return song.Type == 1 ? RankKind::CD : RankKind::Star;
}

int SavedRank(const SongData& song, RankKind kind) {
    switch (kind) {
        case RankKind::HeadPhone:
            return song.headPhoneNum();
        case RankKind::CD:
            return song.CDNum();
        case RankKind::Cup:
            return song.CupNum();
        case RankKind::Crown:
            return song.CrownNum();
        case RankKind::Star:
            return song.StarNum();
    }
    return 0;
}

RankBooking BookRank(const SongData& song, int rank, Account& account) {
    RankBooking b;
    b.kind = RankKindOf(song);
    switch (b.kind) {
        case RankKind::HeadPhone:
            b.resourceBarModel = kBarHeadPhone;
            break;
        case RankKind::Cup:
            b.resourceBarModel = kBarCup;
            break;
        case RankKind::Crown:
            b.resourceBarModel = kBarCrown;
            break;
        case RankKind::CD:
        case RankKind::Star:
            b.resourceBarModel = kBarStar;
            break;
    }
    // A catalogue song's normal run shows stars (or CDs on the star slots);
    // everything else fills the crown row.
    b.crownList = song.SongId < 0 || song.ModeType() != 0;
    b.endlessLook = b.kind == RankKind::Cup;
    // A rank is never more than three marks, whatever the level hands over.
    const int clamped = std::clamp(rank, 0, 3);
    // Saved 1 and rank 5: clamped to 3, the improvement is 2, so the record becomes 3 and the
    // total grows by 2. Saved 3 and rank 2 give -1, which is reported as 0 with nothing stored.
    b.improvement = clamped - SavedRank(song, b.kind);
    if (b.improvement <= 0) {
        b.improvement = 0;
        return b;
    }
    // The improvement has to be taken before this, since afterwards the saved rank equals the new
    // one.
    raiseSaved(song, b.kind, clamped);
    addToTotal(account, b.kind, b.improvement);
    // Read after the total was raised, so the stars just earned count toward the milestone.
    if (b.kind == RankKind::Star) b.milestone = TakeStarMilestone(account.TotalStar());
    return b;
}

int TakeStarMilestone(int totalStar) {
    Preferences& prefs = GameContext::current().preferences();
    const int index = prefs.getInt(kNextReportKey, 0);
    if (index < 0 || index >= static_cast<int>(kStarMilestones.size())) return 0;
    const int milestone = kStarMilestones[static_cast<std::size_t>(index)];
    if (totalStar < milestone) return 0;
    // The index moves by one per call, so a total that passes two milestones yields them on two
    // calls.
    prefs.setInt(kNextReportKey, index + 1);
    return milestone;
}

void BookGems(Account& account, int gems) {
    account.SetGem(account.Gem() + gems);
    account.SetTotalGem(account.TotalGem() + gems);
}

void BookGemRecord(const SongData& song, int gain) {
    // The record is capped at the song's Reward: with Reward 50, a gain of 60 is stored as 50.
    if (gain >= song.GemNum()) song.SetGemNum(std::min(song.Reward, gain));
}

bool BookBestScore(const SongData& song, int score) {
    // Equalling the saved score is no record: it returns false and stores nothing.
    if (song.ScoreNum() >= score) return false;
    song.SetScoreNum(score);
    return true;
}

}  // namespace qv::game
