// Booking a finished run: which mark the rank becomes, what is raised and
// added, the star milestones, the gem record and the best score, and that
// all of it is still there after a restart.

#include <gtest/gtest.h>

#include "meta/settlement/settlement_booking.h"
#include "platform/base/preferences.h"
#include "songlist/entry_fixture.h"

namespace qv::game::test {
namespace {

// The tests call the booking functions directly, with no results window open, and read the outcome
// back from the song's marks, the account's totals and the preferences. Song, account and
// preferences come from the shared base. Totals are therefore compared with a value read just
// before the booking, while marks and records are set first and then checked as absolute numbers.
class Booking : public EntryGame {};

// One booking and its expected outcome: `saved` is the mark held before the run and `rank` the
// run's result. `improvement` is what the rank, cut to three, adds over `saved`, and zero when it
// adds nothing.
struct RankCase {
    const char* what;
    int songId, type, mode, saved, rank;
    RankKind kind;
    int bar;
    bool crownList;
    int improvement;
    int totalDelta;  // on the kind's account total (CDs have none)
};

// Reads the total that belongs to a kind. The CD branch gives 0 both before and after a booking,
// so CD rows expect a totalDelta of 0 even where the mark itself improves by 3.
int totalOf(Account& a, RankKind kind) {
    switch (kind) {
        case RankKind::Star:
            return a.TotalStar();
        case RankKind::Crown:
            return a.TotalCrown();
        case RankKind::Cup:
            return a.TotalCup();
        case RankKind::HeadPhone:
            return a.TotalheadPhone();
        case RankKind::CD:
            return 0;
    }
    return 0;
}

TEST_F(Booking, TheRankRaisesTheSongsMarkAndAddsTheImprovementToItsTotal) {
    const RankCase cases[] = {
        {"normal, 3 over 1", 1001, 0, 0, 1, 3, RankKind::Star, 2, false, 2, 2},
        {"normal, not better", 1001, 0, 0, 2, 2, RankKind::Star, 2, false, 0, 0},
        {"normal, worse", 1001, 0, 0, 3, 1, RankKind::Star, 2, false, 0, 0},
        {"hard", 1001, 0, 1, 0, 2, RankKind::Crown, 16, true, 2, 2},
        {"endless", 1001, 0, 2, 1, 3, RankKind::Cup, 32, true, 2, 2},
        {"own song", -77, 0, 0, 0, 3, RankKind::HeadPhone, 64, true, 3, 3},
        {"imported video", -78, 1, 0, 1, 2, RankKind::CD, 2, true, 1, 0},
        {"catalogue video, normal", 3001, 1, 0, 0, 3, RankKind::CD, 2, false, 3, 0},
        {"catalogue video, hard", 3001, 1, 1, 0, 1, RankKind::Crown, 16, true, 1, 1},
        {"a rank past three counts three", 1002, 0, 0, 0, 9, RankKind::Star, 2, false, 3, 3},
    };
    for (const RankCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The object is new in each pass, but marks are saved per song id and several rows share
        // 1001 or 3001. That is why the pass ends by setting every mark back to 0.
        SongData s;
        s.SongId = c.songId;
        s.Type = c.type;
        s.SetModeType(c.mode);
        // Stops the whole test on a mismatch, because the switch below picks the field to fill
        // from the expected kind and later checks would then compare the wrong mark.
        ASSERT_EQ(RankKindOf(s), c.kind);
        // The saved best of this kind; every other kind stays 0.
        switch (c.kind) {
            case RankKind::Star:
                s.SetStarNum(c.saved);
                break;
            case RankKind::Crown:
                s.SetCrownNum(c.saved);
                break;
            case RankKind::Cup:
                s.SetCupNum(c.saved);
                break;
            case RankKind::HeadPhone:
                s.SetheadPhoneNum(c.saved);
                break;
            case RankKind::CD:
                s.SetCDNum(c.saved);
                break;
        }
        const int before = totalOf(account(), c.kind);
        const int starsBefore = account().TotalStar();
        const RankBooking b = BookRank(s, c.rank, account());
        EXPECT_EQ(b.resourceBarModel, c.bar);
        EXPECT_EQ(b.crownList, c.crownList);
        EXPECT_EQ(b.endlessLook, c.kind == RankKind::Cup);
        EXPECT_EQ(b.improvement, c.improvement);
        // Rank 9 over 0 is saved as 3, while rank 1 over 3 leaves the 3 in place.
        EXPECT_EQ(SavedRank(s, c.kind), c.improvement > 0 ? std::min(c.rank, 3) : c.saved);
        EXPECT_EQ(totalOf(account(), c.kind) - before, c.totalDelta);
        // A crown, cup, headphone or CD must not leak into the star total; star rows have their
        // change checked just above.
        if (c.kind != RankKind::Star) {
            EXPECT_EQ(account().TotalStar(), starsBefore);
        }
        // Starting afresh for the next case.
        s.SetStarNum(0), s.SetCrownNum(0), s.SetCupNum(0), s.SetheadPhoneNum(0), s.SetCDNum(0);
    }
}

TEST_F(Booking, ThreeStarsWithTwelveGemsOverOneStarSurviveARestart) {
    song->SetStarNum(1);
    const int stars = account().TotalStar(), gems = account().Gem(), total = account().TotalGem();
    EXPECT_EQ(BookRank(*song, 3, account()).improvement, 2);
    BookGems(account(), 12);
    BookGemRecord(*song, 12);
    EXPECT_TRUE(BookBestScore(*song, 4210));
    // The second Preferences object reads from the data directory, so the values must be written
    // out before it is opened.
    ASSERT_TRUE(preferences->flush());

    Preferences reopened(dataDir);  // what the next start reads
    EXPECT_EQ(reopened.getInt(song->SavedKey("_StarNum")), 3);
    EXPECT_EQ(reopened.getInt("TotalStar"), stars + 2);
    EXPECT_EQ(reopened.getInt("Gem"), gems + 12);
    EXPECT_EQ(reopened.getInt("TotalGem"), total + 12);
    EXPECT_EQ(reopened.getInt(song->SavedKey("_GemNum")), 12);
    EXPECT_EQ(reopened.getInt(song->SavedKey("_ScoreNum")), 4210);
}

TEST_F(Booking, TheBestScoreOnlyRises) {
    EXPECT_TRUE(BookBestScore(*song, 900));
    // An equal score is no new best: the comparison is strict.
    EXPECT_FALSE(BookBestScore(*song, 900));
    EXPECT_FALSE(BookBestScore(*song, 300));
    EXPECT_EQ(song->ScoreNum(), 900);
}

// The expected record is the larger of the old one and the gain capped at the reward: 12 then 25
// gives max(12, 20) = 20.
TEST_F(Booking, TheGemRecordFollowsRicherRunsUpToTheSongsReward) {
    struct {
        int record, gain, expected;
    } const cases[] = {
        {0, 12, 12},   // a first record
        {12, 25, 20},  // capped at Reward 20
        {15, 5, 15},   // a poorer run leaves it
        {10, 10, 10},  // an equal run keeps it
    };
    for (const auto& c : cases) {
        song->SetGemNum(c.record);
        BookGemRecord(*song, c.gain);
        EXPECT_EQ(song->GemNum(), c.expected) << c.record << " then " << c.gain;
    }
}

// next_report_num is a position in the list 5, 10, 15, 20, 30, 40, 50. A call returns the entry at
// that position if the stars reach it and moves on by one, else it returns 0 and stays. From 1, 11
// stars give 10, and the next call waits for 15.
TEST_F(Booking, StarMilestonesAreReportedOnceEachInOrder) {
    preferences->setInt("next_report_num", 1);  // 5 was reported before
    EXPECT_EQ(TakeStarMilestone(9), 0);
    EXPECT_EQ(TakeStarMilestone(11), 10);
    EXPECT_EQ(TakeStarMilestone(11), 0);
    EXPECT_EQ(TakeStarMilestone(60), 15);  // one per screen; the passed ones follow
    EXPECT_EQ(TakeStarMilestone(60), 20);
    for (int m : {30, 40, 50}) EXPECT_EQ(TakeStarMilestone(60), m);
    EXPECT_EQ(TakeStarMilestone(200), 0);  // none after 50
    // Seven entries passed, so the position rests one past the last and 200 stars find nothing
    // more.
    EXPECT_EQ(preferences->getInt("next_report_num"), 7);

    // A booking without a star improvement reports none.
    preferences->setInt("next_report_num", 0);
    // Three over three is an improvement of 0, so the position must still be 0 afterwards and the
    // first milestone is kept for a later run.
    song->SetStarNum(3);
    EXPECT_EQ(BookRank(*song, 3, account()).milestone, 0);
    EXPECT_EQ(preferences->getInt("next_report_num"), 0);
}

}  // namespace
}  // namespace qv::game::test
