// After the reveal: the follow-up chain (the newcomer's gift once, then
// never again), what the gift's buttons do, the results window closing under
// its own callbacks, the hard-replay strip and the mark's pop effect.

#include <gtest/gtest.h>

#include "data/song_data_manager.h"
#include "level/hud/level_payloads.h"
#include "meta/results_game.h"
#include "meta/settlement/new_user_reward_wnd.h"
#include "meta/settlement/settle_bottom_ui_panel.h"
#include "meta/settlement/settle_star_animation.h"
#include "meta/settlement/settlement_wnd.h"
#include "platform/canvas/image.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/world.h"

namespace qv::game::test {
namespace {

// Each window test puts a finished run into the score controller, opens the results window and
// then either skips the reveal or lets frames pass. The end of the reveal, by either way, starts
// the follow-up chain, which counts itself and may open the gift. ShowNewUserReward decides
// whether the gift still comes, so tests that want it out of the way set it to 1 first. The last
// test needs no window and drives the pop effect alone.
class FollowUp : public ResultsGame {
  protected:
    // The score fields are filled before the window opens, since it takes the run from them. The
    // returned shared pointer keeps the window object valid for the test even after it has been
    // closed.
    std::shared_ptr<SettlementWnd> finish(int rank, int gain = 0) {
        ScoreController& sc = score();
        sc.score = 2400;
        sc.StarCount = rank;
        sc.DiamondGainCount = gain;
        sc.GameProgress = 1;
        sc.Accuracy = 0.9f;
        GlobalFunc::OpenWnd<SettlementWnd>();
        frame();
        return SettlementWnd::Instance();
    }
    // Bar masks sent on "UI" from now on.
    std::vector<int>& barMasks() {
        // Call this before finish(), or masks sent while the window opens are missed. The result
        // is a reference, so later masks show up in it without another call.
        GlobalFunc::addListener(
            EMessageType::UpdateResource, "UI", &masks_,
            [this](const Message& m) {
                // The pointer form of any_cast gives null for a payload of another type instead of
                // throwing, so such messages are passed over.
                if (const int* mask = std::any_cast<int>(&m.data)) masks_.push_back(*mask);
            },
            ListenerTiming::Immediate);
        return masks_;
    }
    std::vector<int> masks_;
};

TEST_F(FollowUp, TheGiftFollowsTheFirstResultsOnlyAndTheChainRunsOnce) {
    auto w = finish(3, 5);
    EXPECT_FALSE(NewUserRewardWnd::Exist());
    frames(0.1);
    w->StopAllAnimation();  // the skip starts the chain...
    EXPECT_TRUE(w->isTryReward());
    EXPECT_TRUE(NewUserRewardWnd::Exist());
    frames(2);  // ...and the end of the reveal does not start it again
    w->StopAllAnimation();
    // Two skips and two seconds of frames lie behind this, yet the chain has counted itself once.
    EXPECT_EQ(DataManager::SettlementOccurCount(), 1);

    bool levelUpChecked = false;
    NewUserRewardWnd::Instance()->SetCloseEvent([&] { levelUpChecked = true; });
    tap(*NewUserRewardWnd::Instance()->Control("CloseBtn"));
    EXPECT_FALSE(NewUserRewardWnd::Exist());
    EXPECT_TRUE(levelUpChecked);  // a dismissal runs the close action
    // This flag now reads 1, which holds the gift back when the second results window ends its
    // reveal.
    EXPECT_EQ(DataManager::ShowNewUserReward(), 1);
    w->Close();
    frame();

    auto later = finish(3, 5);
    // No skip this time: the reveal runs out by itself. The count of 2 below shows that the chain
    // ran again and merely left out the gift.
    frames(5);
    EXPECT_TRUE(later->isAnimationOver());
    EXPECT_FALSE(NewUserRewardWnd::Exist());
    EXPECT_EQ(DataManager::SettlementOccurCount(), 2);
}

struct ConfirmCase {
    const char* what;
    int rank;
    bool resultsOpen;
    bool nextSong;  // else the same song again
    // Seconds to wait for the level scene after the tap; 0 means that the single frame after the
    // tap must be enough.
    double loadAfter;
};

class GiftConfirm : public FollowUp, public ::testing::WithParamInterface<ConfirmCase> {};

TEST_P(GiftConfirm, EquipsTheGiftWeaponAndPlaysOn) {
    const ConfirmCase& c = GetParam();
    // The catalogue's first song, whose list goes on after it.
    const SongData* first = SongDataManager::Instance().GetItem(1001);
    ASSERT_NE(first, nullptr);
    // A stand-in level scene, so that a load shows as the active scene.
    templates->addSource("scenes/Game", "<template><object name=\"Level\"/></template>");
    world.service<SceneManager>().setTemplates(*templates);
    // The played song is a copy of the catalogue entry. The test keeps its own pointer to it, so
    // it can still compare ids after the confirm has put another song into PlaySong().
    song = std::make_shared<SongData>(*first);
    DataManager::PlaySong() = song;
    // Set to true so that the check for false after the tap shows a real change.
    DataManager::IsFirstSong() = true;
    auto w = finish(c.rank);
    w->StopAllAnimation();
    auto gift = NewUserRewardWnd::Instance();
    ASSERT_TRUE(NewUserRewardWnd::Exist());
    bool dismissed = false;
    gift->SetCloseEvent([&] { dismissed = true; });
    // With the results already closed, the gift window stands alone and there is no fade for the
    // load to wait on.
    if (!c.resultsOpen) {
        w->Close();
        frame();
    }
    const std::string before = GlobalFunc::ActiveSceneName();
    tap(*gift->Control("BtnAdGetAll"));
    EXPECT_FALSE(NewUserRewardWnd::Exist());
    EXPECT_FALSE(dismissed);  // a confirm is no dismissal
    EXPECT_EQ(account().SelectedWeaponId(), NewUserRewardWnd::kGiftWeaponId);
    EXPECT_FALSE(DataManager::IsFirstSong());
    ASSERT_TRUE(DataManager::PlaySong());
    if (c.nextSong)
        EXPECT_NE(DataManager::PlaySong()->SongId, song->SongId);
    else
        EXPECT_EQ(DataManager::PlaySong()->SongId, song->SongId);
    frame();
    // With the results open, the old scene must still be active one frame after the tap, and
    // "Game" must have replaced it 0.6 seconds later.
    if (c.loadAfter > 0) {
        EXPECT_EQ(GlobalFunc::ActiveSceneName(), before);  // still fading
        frames(c.loadAfter);
    }
    EXPECT_EQ(GlobalFunc::ActiveSceneName(), "Game");
}

// The last argument turns each case's text into its test name, so the texts must be unique and
// free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    FollowUp, GiftConfirm,
    ::testing::Values(ConfirmCase{"ThreeMarksPlayTheNextSongOnceTheResultsHaveFaded", 3, true, true,
                                  0.6},
                      ConfirmCase{"OneMarkPlaysTheSameSongAgain", 1, true, false, 0.6},
                      ConfirmCase{"ResultsAlreadyGoneLoadAtOnce", 3, false, true, 0}),
    [](const auto& param) { return std::string(param.param.what); });

TEST_F(FollowUp, ResultsClosedBeforeTheirRevealStillBringTheBarUpToDate) {
    auto& masks = barMasks();
    auto w = finish(2, 4);
    w->Close();
    frame();
    // Calling back() on an empty vector is undefined, hence the hard stop. Just the last mask is
    // compared, as earlier ones may have been sent on the way.
    ASSERT_FALSE(masks.empty());
    EXPECT_EQ(masks.back(), 2 | 12);
    frames(3);  // nothing of the closed window runs on
    EXPECT_FALSE(NewUserRewardWnd::Exist());
    // A count of 0 shows that closing the window early never started the chain, not merely that
    // the gift stayed away.
    EXPECT_EQ(DataManager::SettlementOccurCount(), 0);
}

// The refused rows each miss one condition: two marks were already saved, the run earned just one,
// it was played in hard mode, or the song has no hard chart.
TEST_F(FollowUp, TheHardStripInvitesOnlyANormalRunThatEarnedTheHardChart) {
    struct {
        int mode, saved, rank, hasHard;
        bool due;
    } const cases[] = {
        {0, 1, 2, 1, true},  {0, 1, 3, 1, true},  {0, 2, 2, 1, false},
        {0, 0, 1, 1, false}, {1, 0, 3, 1, false}, {0, 0, 3, 0, false},
    };
    auto w = finish(3);
    SettleBottomUIPanel* panel = w->bottomPanel();
    ASSERT_NE(panel, nullptr);
    for (const auto& c : cases) {
        song->SetModeType(c.mode);
        // Overwrites the three stars that finish(3) has just booked; the panel reads the song
        // afresh on each call, so one window serves every row.
        song->SetStarNum(c.saved);
        song->ExistHardLevel = c.hasHard;
        EXPECT_EQ(panel->NeedShowHardTips(c.rank), c.due)
            << c.mode << " " << c.saved << " " << c.rank << " " << c.hasHard;
    }
    // The last row left the song with no stars and no hard chart, so a state in which the strip is
    // due is set up again.
    song->SetModeType(0);
    song->SetStarNum(1);
    song->ExistHardLevel = 1;
    DataManager::SetShowNewUserReward(1);  // no gift over the strip
    w->StopAllAnimation();
    auto& replays = heard(EMessageType::LevelRePlay);
    ASSERT_TRUE(panel->TryShowHardTips(3));
    EXPECT_EQ(song->hasHardModeToPlay(), 1);
    frames(0.1);
    ASSERT_TRUE(shown(w->Control("HardModeTip")));
    EXPECT_TRUE(shown(w->Control("New")));
    EXPECT_EQ(textOf(w->Control("BtnHard")), "Play Hard");
    tap(*w->Control("BtnHard"));
    // The size is asserted before the first element is read, and it also shows that one tap asks
    // for one replay.
    ASSERT_EQ(replays.size(), 1u);
    EXPECT_TRUE(std::any_cast<ReplayMode>(replays[0]).hard);
    EXPECT_FALSE(SettlementWnd::Exist());
}

TEST_F(FollowUp, TheMarkPopGrowsTheStarAndFadesItsHalos) {
    Object& root = world.create("Pop");
    auto image = [&](const char* name) {
        Object& o = world.create(name);
        o.setParent(&root);
        return Ref<Image>(&o.addComponent<Image>());
    };
    // The three images are wired up before the first frame runs, so the component finds them when
    // it starts.
    auto& pop = root.addComponent<SettleStarAnimation>();
    pop.star = image("Star");
    pop.starHalo1 = image("Halo1");
    pop.starHalo2 = image("Halo2");
    frame();
    EXPECT_NEAR(pop.time, 5.0f / 60, 1e-4);
    pop.PlayAnimation();
    // No frame has passed since PlayAnimation(), so these are the values it sets at once: a star
    // of no size and halos at their starting alpha.
    EXPECT_EQ(pop.star->object().transform().localScale().x, 0);
    EXPECT_FLOAT_EQ(pop.starHalo1->color.a, SettleStarAnimation::kHaloAlpha);
    // Long enough for the pop to finish. The halos keep their enlarged scale at the end and vanish
    // through alpha alone, while the star settles at its normal size.
    frames(1.5);
    EXPECT_TRUE(pop.isPlayingEnd);
    EXPECT_NEAR(pop.star->object().transform().localScale().x, 1, 1e-4);
    EXPECT_NEAR(pop.starHalo1->object().transform().localScale().x,
                SettleStarAnimation::kHalo1Scale, 1e-4);
    EXPECT_NEAR(pop.starHalo2->object().transform().localScale().x,
                SettleStarAnimation::kHalo2Scale, 1e-4);
    EXPECT_NEAR(pop.starHalo1->color.a, 0, 1e-4);
    EXPECT_NEAR(pop.starHalo2->color.a, 0, 1e-4);
}

}  // namespace
}  // namespace qv::game::test
