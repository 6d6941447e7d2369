// The results window: what it books and shows, its reveal and skip, the
// messages of its buttons, and the gem video's reward.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/game_context.h"
#include "level/hud/level_payloads.h"
#include "meta/results_game.h"
#include "meta/settlement/settlement_wnd.h"
#include "platform/anim/animator.h"
#include "platform/base/settings.h"
#include "platform/canvas/rect_transform.h"
#include "songlist/library/level_wnd.h"
#include "ui/dialogs/message_box_wnd.h"

namespace qv::game::test {
namespace {

class Results : public ResultsGame {
  protected:
    Results() {
        DataManager::SetShowNewUserReward(1);  // the newcomer's gift was seen
    }
    // A finished run of the song, then the window as the level opens it.
    std::shared_ptr<SettlementWnd> finish(int rank, int gain, int scoreValue = 3120) {
        ScoreController& sc = score();
        sc.score = scoreValue;
        sc.StarCount = rank;
        sc.DiamondGainCount = gain;
        sc.GameProgress = 0.875f;
        sc.Accuracy = 0.634f;
        GlobalFunc::OpenWnd<SettlementWnd>();
        frame();
        return SettlementWnd::Instance();
    }
    Object* at(const std::shared_ptr<SettlementWnd>& w, std::string_view name) {
        return w->Control(name);
    }
    bool markShown(Object* list, int i) {
        Animator* a = list->children()[static_cast<std::size_t>(i)]
                          ->children()
                          .front()
                          ->getComponent<Animator>();
        return a->currentState(0).is("Star") || a->currentState(0).is("SettlementCrown");
    }
};

TEST_F(Results, ARunIsBookedShownAndRevealed) {
    song->SetStarNum(1);
    song->SetScoreNum(5000);
    const int gems = account().Gem();
    auto w = finish(3, 12);
    EXPECT_EQ(song->StarNum(), 3);
    EXPECT_EQ(account().Gem(), gems + 12);
    EXPECT_EQ(textOf(at(w, "TextScore")), "3120");
    EXPECT_EQ(textOf(at(w, "AddGemNum")), "+12");
    EXPECT_EQ(textOf(at(w, "ProgressText")), "87%");
    EXPECT_EQ(textOf(at(w, "AccurateTitle")), "Accuracy: <color=#ffffff>63%</color>");
    EXPECT_EQ(textOf(at(w, "NewBestText")), "Best: 5000");  // no new best
    EXPECT_EQ(textOf(w->Control("NumText", at(w, "BtnAdRewards"))), "+24");
    EXPECT_TRUE(shown(at(w, "StarList")));
    EXPECT_FALSE(shown(at(w, "CrownList")));
    EXPECT_EQ(events("show_result"), 1u);
    EXPECT_EQ(events("finish"), 1u);

    Object* list = at(w, "StarList");
    EXPECT_FALSE(markShown(list, 0));  // 0.2 s before the first mark
    frames(0.35);
    EXPECT_TRUE(markShown(list, 0));
    EXPECT_TRUE(markShown(list, 1));
    EXPECT_FALSE(w->isAnimationOver());
    frames(1.5);
    EXPECT_TRUE(markShown(list, 2));
    EXPECT_TRUE(shown(at(w, "CheerEffect")));
    EXPECT_FALSE(w->isAnimationOver());  // the gems are on their way to the bar
    EXPECT_FALSE(w->isTryReward());
    frames(4);
    EXPECT_TRUE(w->isAnimationOver());
    EXPECT_TRUE(w->isTryReward());
}

TEST_F(Results, ATapOnTheBackdropSkipsTheRevealToItsEnd) {
    auto w = finish(2, 0, 800);
    EXPECT_FALSE(shown(at(w, "BtnAdRewards")));  // no gems: no offer
    EXPECT_FALSE(shown(at(w, "GemContainer")));
    EXPECT_EQ(w->Control("NewBestText")->transform().localScale().x, 0);  // a new best, hidden
    tapAt({40, 960});  // the backdrop, beside the card
    EXPECT_TRUE(w->isAnimationOver());
    EXPECT_EQ(w->Control("NewBestText")->transform().localScale().x, 1);
    frames(0.3);
    Object* list = at(w, "StarList");
    EXPECT_TRUE(markShown(list, 0));
    EXPECT_TRUE(markShown(list, 1));
    EXPECT_FALSE(markShown(list, 2));
}

TEST_F(Results, ARunWithoutGemsClosesTheCardUpOverTheRewardRows) {
    // With gems the rows stand between the accuracy and Replay; without,
    // Replay follows the accuracy as closely as the offer follows the gems,
    // and the card still ends under Replay with the home row under it.
    struct Case {
        int gain;
        bool closed;
    };
    for (const Case c : {Case{5, false}, Case{0, true}}) {
        SCOPED_TRACE(c.gain);
        auto w = finish(2, c.gain);
        frame();
        const auto corners = [&](std::string_view name) {
            RectTransform& r = RectTransform::of(*at(w, name));
            r.resolve();
            return r.worldCorners();  // [0] bottom left, [1] top left
        };
        const float accuracyFoot = corners("AccuratePill")[0].y;
        const float replayTop = corners("BtnRestart")[1].y, replayFoot = corners("BtnRestart")[0].y;
        const float cardFoot = corners("Panel")[0].y, homeTop = corners("BottomRow")[1].y;
        EXPECT_EQ(accuracyFoot - replayTop < 80, c.closed) << accuracyFoot - replayTop;
        EXPECT_GT(replayFoot, cardFoot);
        EXPECT_LT(replayFoot - cardFoot, 64);
        EXPECT_LT(homeTop, cardFoot);
        EXPECT_LT(cardFoot - homeTop, 100);
        w->Close();
        frame();
    }
}

TEST_F(Results, TheSeasonPaysSnowflakesForTwoMarksAndBringsTheOfferBack) {
    clock.setDate(*parseIsoDateTime("2019-12-20T12:00:00Z"));  // before the event's end
    song->Snowflake = "3_6";
    auto w = finish(2, 0);
    EXPECT_GT(w->snowflakes(), 0);
    EXPECT_TRUE(shown(at(w, "SnowflakeContainer")));
    EXPECT_EQ(textOf(at(w, "AddSnowflakeNum")), "+" + std::to_string(w->snowflakes()));
    EXPECT_TRUE(shown(at(w, "BtnAdRewards")));  // no gems, yet the offer shows
    EXPECT_FALSE(shown(at(w, "GemContainer")));
    // Asking for the video that doubles snowflakes is counted as such.
    w->OnClickAdReward();
    EXPECT_EQ(events("xmas_click__snowflakes_double"), 1u);
    w->Close();
    frame();

    auto one = finish(1, 4);  // one mark: no snowflakes
    EXPECT_EQ(one->snowflakes(), 0);
    EXPECT_FALSE(shown(at(one, "SnowflakeContainer")));
    EXPECT_EQ(textOf(one->Control("NumText", at(one, "BtnAdRewards"))), "+8");
    one->OnClickAdReward();  // gems only
    EXPECT_EQ(events("xmas_click__snowflakes_double"), 1u);
}

TEST_F(Results, HardAndEndlessFillTheCrownRowAndEndlessWearsItsLook) {
    song->SetModeType(2);
    auto w = finish(2, 3);
    EXPECT_EQ(song->CupNum(), 2);
    EXPECT_EQ(song->StarNum(), 0);
    EXPECT_TRUE(shown(at(w, "CrownList")));
    EXPECT_FALSE(shown(at(w, "StarList")));
    EXPECT_EQ(textOf(w->Control("Content")), "Endless");
    EXPECT_FALSE(shown(at(w, "Progress")));
    EXPECT_FALSE(shown(at(w, "AccurateTitle")));
    EXPECT_EQ(events("show_settlement_endless"), 1u);
}

TEST_F(Results, ReplayAsksTheLevelForTheSameModeOnceAndCloses) {
    auto& replays = heard(EMessageType::LevelRePlay);
    auto w = finish(1, 0);
    tap(*at(w, "BtnRestart"));  // during the reveal: skips it and goes on
    ASSERT_EQ(replays.size(), 1u);
    EXPECT_FALSE(std::any_cast<ReplayMode>(replays[0]).hard);
    EXPECT_FALSE(SettlementWnd::Exist());
    EXPECT_EQ(events("btn_result_replay"), 1u);
}

TEST_F(Results, HomeFirstSkipsThenFadesOutIntoTheLibrary) {
    const auto apps =
        std::filesystem::temp_directory_path() / ("results-home-" + std::to_string(::getpid()));
    std::filesystem::remove_all(apps);
    const std::string dir = "shortcut_dir=" + apps.string();
    ASSERT_TRUE(GameContext::current().settings().applyOverrides({&dir, 1}).empty());
    auto w = finish(1, 0);
    tap(*at(w, "BtnHomeMenu"));  // only skips the reveal
    EXPECT_TRUE(SettlementWnd::Exist());
    EXPECT_EQ(DataManager::CreatShortScr(), 1);
    tap(*at(w, "BtnHomeMenu"));
    EXPECT_EQ(DataManager::CreatShortScr(), 0);  // once per install
    // The tests run a binary of the build: no entry is offered for it.
    EXPECT_FALSE(MessageBoxWnd::Exist());
    EXPECT_FALSE(std::filesystem::exists(apps / "quorvel.desktop"));
    std::filesystem::remove_all(apps);
    frames(0.7);
    EXPECT_FALSE(SettlementWnd::Exist());
    EXPECT_TRUE(LevelWnd::Exist());
}

TEST_F(Results, TheGemVideoTriplesTheGemsButKeepsTheRecordRule) {
    struct {
        int record, gain, expected;
    } const cases[] = {
        {15, 5, 15},  // a poorer run: the video does not lower the record
        {0, 25, 20},  // never past Reward 20
    };
    for (const auto& c : cases) {
        song->SetGemNum(c.record);
        const int gems = account().Gem(), total = account().TotalGem();
        auto w = finish(3, c.gain);
        w->StopAllAnimation();
        w->OnAdRewarded();
        EXPECT_EQ(account().Gem(), gems + 3 * c.gain);
        EXPECT_TRUE(shown(at(w, "BtnAdRewards")));  // until its gems have flown
        frames(5);
        EXPECT_EQ(account().TotalGem(), total + 3 * c.gain);
        EXPECT_EQ(song->GemNum(), c.expected);
        EXPECT_FALSE(shown(at(w, "BtnAdRewards")));
        EXPECT_EQ(events("btn_result_triple"), static_cast<std::size_t>(&c - cases + 1));
        w->Close();
        frame();
    }
}

TEST_F(Results, TheFavouriteButtonTogglesTheMark) {
    auto w = finish(3, 1);
    w->StopAllAnimation();
    tap(*at(w, "BtnFevorite"));
    EXPECT_EQ(song->Fevorite(), 1);
    tap(*at(w, "BtnFevorite"));
    EXPECT_EQ(song->Fevorite(), 0);
}

TEST_F(Results, OnlyTheListedShowsReportTheirCount) {
    for (int i = 1; i <= 6; ++i) {
        auto w = finish(0, 0);
        w->Close();
        frame();
    }
    EXPECT_GT(events("show_settlement_3"), 0u);
    EXPECT_EQ(events("show_settlement_4"), 0u);
    EXPECT_GT(events("show_settlement_6"), 0u);
    EXPECT_EQ(DataManager::SettlementTimes(), 6);
}

}  // namespace
}  // namespace qv::game::test
