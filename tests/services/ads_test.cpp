#include <gtest/gtest.h>

#include "data/data_manager.h"
#include "data/song_data.h"
#include "flow/main_script.h"
#include "flow/main_script_facts.h"
#include "meta/ads/ad_wating_wnd.h"
#include "meta/ads/banner_backdrop_provider.h"
#include "meta/ads/banner_bg_wnd.h"
#include "meta/ads/house_ad_wnd.h"
#include "meta/ads/house_banner_wnd.h"
#include "platform/base/preferences.h"
#include "platform/canvas/text.h"
#include "services/ads/shop_in_china.h"
#include "services/ads_manager.h"
#include "services_fixture.h"
#include "ui/dialogs/dialog_support.h"

namespace qv::game::test {
namespace {

// A window or card that asked for an ad.
struct Requester : IAdRewarded {
    int paid = 0;
    Lifetime lifetime;
    void OnAdRewarded() override { ++paid; }
    AdRewardSource source() { return AdRewardSource(lifetime, *this); }
};

// Counts the app's moves to the background and back.
struct PauseProbe : Component {
    std::vector<bool> pauses;
    void onAppPause(bool paused) override { pauses.push_back(paused); }
};

class AdsTest : public ServicesTest {
  protected:
    // The UI root, the start-up component (which mutes around ads) and the
    // service objects, on the given ad settings; the tutorial is done.
    void startAds(std::vector<std::string> sets = {}) {
        start(testDate(), std::move(sets));
        DataManager::SetNeedTutorial(0);
        makeRoot();
        ProvideMainScriptServices();  // as the game's start-up does
        ProvideBannerBackdrop();
        Object& main = game->world.create("MainScript");
        main.addComponent<MainScript>();
        probe = &game->world.create("Probe").addComponent<PauseProbe>();
        makeServices();
        frames(1.5);  // the adapter starts and the first video is prepared
        manager = AdsManager::instance();
        ASSERT_NE(manager, nullptr);
    }
    bool muted() const { return MainScript::existing()->_isPaused; }
    void request(Requester& who, std::vector<std::string>* failures = nullptr) {
        AdsManager::TryShowRewardAds(
            AdType::DoubleReward,
            [failures](const std::string& why) {
                if (failures) failures->push_back(why);
            },
            who.source(), true);
    }
    // A tap on the house card's close button.
    void closeCard() {
        ASSERT_TRUE(Window<HouseAdWnd>::Exist());
        HouseAdWnd::Instance()->OnClickClose();
        frame();
        frame();
    }

    AdsManager* manager = nullptr;
    PauseProbe* probe = nullptr;
};

TEST_F(AdsTest, AWatchedHouseVideoPaysOnceAfterItClosesWithTheGameMutedMeanwhile) {
    startAds();
    const std::size_t before = eventNames().size();
    Requester who;
    request(who);
    // A video was ready: the waiting window opened and closed at once.
    EXPECT_FALSE(Window<AdWatingWnd>::Exist());
    ASSERT_TRUE(Window<HouseAdWnd>::Exist());
    EXPECT_EQ(probe->pauses, (std::vector<bool>{true}));  // the video takes the app away
    frame();                                              // the service's "opened"
    EXPECT_EQ(AdsManager::mAdPlayState(), AdPlayState::Load);
    EXPECT_FALSE(muted());
    frame();
    EXPECT_TRUE(muted());
    EXPECT_EQ(AdsManager::mAdPlayState(), AdPlayState::PLAY);

    game->world.setTimeScale(0);  // a paused level: the card still counts down
    frames(HouseAdWnd::kSeconds + 0.2);
    EXPECT_EQ(AdsManager::mAdPlayState(), AdPlayState::GIVEN);
    EXPECT_EQ(who.paid, 0);  // not before the close
    Text* countdown = dialog::textOf(HouseAdWnd::Instance()->Control("Countdown"));
    EXPECT_EQ(dialog::textValue(countdown), "ad_house_earned");  // no texts loaded: the key

    closeCard();
    EXPECT_EQ(who.paid, 1);
    EXPECT_EQ(probe->pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(AdsManager::mAdPlayState(), AdPlayState::NONE);
    EXPECT_FALSE(muted());
    frames(0.5);
    EXPECT_EQ(who.paid, 1);

    const auto names = eventNames();
    EXPECT_EQ(
        std::vector<std::string>(names.begin() + static_cast<long>(before), names.end()),
        (std::vector<std::string>{"ADV_shouldshow", "adv_show_1", "show_adi", "ADV_load_success",
                                  "first_show_adv_success", "show_adv_success", "ADV_show_success",
                                  "call_adv_success", "ADV_given_success"}));
    EXPECT_EQ(named("show_adi").at(0)["params"]["type"], "DoubleReward");
    EXPECT_EQ(named("ADV_show_success").at(0)["params"].count("p"), 0u);  // not paged
    EXPECT_EQ(eventNames("attribution"),
              (std::vector<std::string>{"adv_show_1", "ADV_show_success"}));
    EXPECT_EQ(DataManager::EventFirstShowAdvSuccess(), 1);
}

// The card takes the app away itself and still counts; the player switching
// to another app meanwhile holds it, and it goes on from there on return.
TEST_F(AdsTest, TheCardsCountdownWaitsWhileThePlayerIsAway) {
    startAds();
    Requester who;
    request(who);
    ASSERT_TRUE(Window<HouseAdWnd>::Exist());
    frames(2);
    const float left = HouseAdWnd::Instance()->remaining();
    EXPECT_LT(left, HouseAdWnd::kSeconds - 1.5f);
    game->world.broadcastAppPause(true);
    frames(HouseAdWnd::kSeconds * 2);
    EXPECT_FLOAT_EQ(HouseAdWnd::Instance()->remaining(), left);
    EXPECT_NE(AdsManager::mAdPlayState(), AdPlayState::GIVEN);
    game->world.broadcastAppPause(false);
    frames(left + 0.2f);
    EXPECT_EQ(AdsManager::mAdPlayState(), AdPlayState::GIVEN);
    closeCard();
    EXPECT_EQ(who.paid, 1);
    EXPECT_FALSE(game->world.appAway());
}

TEST_F(AdsTest, SkippingTheCardBeforeItsEndPaysNothingAndBringsTheGameBack) {
    startAds();
    DataManager::PlaySong() = std::make_shared<SongData>();
    DataManager::PlaySong()->Type = 1;  // a video song adds its own opening event
    Requester who;
    request(who);
    frames(1.0);
    EXPECT_TRUE(muted());
    HouseAdWnd::Instance()->OnClickCard();
    frame();
    EXPECT_EQ(named("click_adv").size(), 1u);
    EXPECT_EQ(named("ADV_click").at(0)["params"]["type"], "DoubleReward");
    closeCard();
    frames(HouseAdWnd::kSeconds);
    EXPECT_EQ(who.paid, 0);
    EXPECT_FALSE(muted());
    EXPECT_EQ(AdsManager::mAdPlayState(), AdPlayState::NONE);
    EXPECT_EQ(named("call_adv_success").size(), 0u);
    EXPECT_EQ(named("show_Youtube_adv_success").size(), 1u);
    EXPECT_EQ(named("first_show_adv_success").size(), 1u);

    request(who);  // once per install
    frame();
    EXPECT_EQ(named("first_show_adv_success").size(), 1u);
    EXPECT_EQ(named("show_adv_success").size(), 2u);
}

// The network decides the order of "rewarded" and "closed"; frames may or may
// not run between the events. Whatever the order, the requester is paid once
// when the reward was granted, and the game ends unmuted with the state NONE.
TEST_F(AdsTest, TheRewardIsPaidOnceInEveryOrderOfGrantAndClose) {
    enum Step { Open, Given, Close, Frame };
    const struct {
        std::vector<Step> steps;
        int paid;
    } cases[] = {
        {{Open, Frame, Given, Frame, Close}, 1},
        {{Open, Given, Close}, 1},
        {{Open, Frame, Close, Frame, Given}, 1},  // the grant after the close
        {{Open, Close, Given}, 1},
        {{Open, Frame, Given, Given, Close, Close, Given}, 1},
        {{Open, Frame, Close}, 0},
        {{Open, Close}, 0},
    };
    startAds();
    // The base adapter: a video is always ready and showing it does nothing,
    // so the test plays the network's part.
    AdNetwork& silent = game->world.create("SilentNetwork").addComponent<AdNetwork>();
    manager->mAdNetwork = Ref<AdNetwork>(&silent);
    for (const auto& c : cases) {
        Requester who;
        manager->ShowRewardAds(AdType::GetHp, who.source(), false);
        for (Step step : c.steps) {
            if (step == Open) manager->RewardedVideoAdDidOpen();
            if (step == Given) manager->RewardedVideoAdDidGiven();
            if (step == Close) manager->RewardedVideoAdDidClose();
            if (step == Frame) frame();
        }
        frame();
        frame();
        EXPECT_EQ(who.paid, c.paid) << c.steps.size();
        EXPECT_EQ(AdsManager::mAdPlayState(), AdPlayState::NONE);
        EXPECT_FALSE(muted());
    }
}

TEST_F(AdsTest, ARequestThatFindsNoVideoFailsAtItsThirdPoll) {
    startAds({"ads_rewarded=nofill"});
    Requester who;
    std::vector<std::string> failures;
    request(who, &failures);
    EXPECT_TRUE(Window<AdWatingWnd>::Exist());
    frames(3.9);  // polls at 0 and 2 s; the window is due after 3 s but still up
    EXPECT_TRUE(failures.empty());
    EXPECT_TRUE(Window<AdWatingWnd>::Exist());
    EXPECT_TRUE(AdWatingWnd::NeedClose());
    frames(0.2);  // the poll at 4 s
    EXPECT_EQ(failures, (std::vector<std::string>{"error"}));
    EXPECT_FALSE(Window<AdWatingWnd>::Exist());
    EXPECT_EQ(who.paid, 0);
    EXPECT_TRUE(named("ADV_shouldshow").empty());
}

TEST_F(AdsTest, AVideoThatFailsToShowIsReportedAndPaysNothing) {
    startAds({"ads_rewarded=fail"});
    Requester who;
    std::vector<std::string> failures;
    request(who, &failures);
    frame();
    EXPECT_EQ(AdsManager::mAdPlayState(), AdPlayState::FAIL);
    frame();
    EXPECT_EQ(AdsManager::mAdPlayState(), AdPlayState::NONE);
    EXPECT_FALSE(Window<HouseAdWnd>::Exist());
    EXPECT_TRUE(failures.empty());  // the request had ended with the show
    EXPECT_EQ(who.paid, 0);
    ASSERT_EQ(named("show_adv_fail").size(), 1u);
    EXPECT_EQ(named("show_adv_fail")[0]["params"]["r"], "the video could not be shown");
    EXPECT_FALSE(muted());
}

TEST_F(AdsTest, OnlyTheFirstSecondFourthSixthAndTenthVideoReportTheirCount) {
    startAds({"ads_rewarded=fail"});  // ready every time; nothing plays
    Requester who;
    std::vector<int> reported;
    for (int n = 1; n <= 11; ++n) {
        manager->ShowRewardAds(AdType::FreeDiamonds, who.source(), false);
        if (!named("adv_show_" + std::to_string(n)).empty()) reported.push_back(n);
        frame();
    }
    EXPECT_EQ(reported, (std::vector<int>{1, 2, 4, 6, 10}));
    EXPECT_EQ(game->preferences->getInt(AdsManager::kShowCountKey), 11);
}

TEST_F(AdsTest, TheWaitingWindowCountsDownInGameTimeAndIsSharedByRequests) {
    startAds();
    AdWatingWnd::Show(0);
    EXPECT_TRUE(AdWatingWnd::NeedClose());  // a countdown of 0 is due at its first step
    AdWatingWnd::SetClose();
    EXPECT_TRUE(AdWatingWnd::NeedClose());  // gone
    EXPECT_FALSE(Window<AdWatingWnd>::Exist());

    AdWatingWnd::Show(1);
    game->world.setTimeScale(0);
    frames(2);
    EXPECT_FALSE(AdWatingWnd::NeedClose());  // game time stood still
    game->world.setTimeScale(1);
    AdWatingWnd::Show(5);  // a second request shares the open window
    frames(1.1);
    EXPECT_TRUE(AdWatingWnd::NeedClose());
    AdWatingWnd::SetClose();
    EXPECT_TRUE(AdWatingWnd::NeedClose());
}

TEST_F(AdsTest, TheBannerShowsWhileAnyWindowWantsItAndNeverDuringTheTutorial) {
    startAds({"ads_banner=fill"});
    frame();
    // Loaded with nobody asking: hidden at once.
    EXPECT_EQ(AdsManager::GetBannerStatus(), AdNetwork::BANNER_STATUS::HIDE);
    const auto backdropShown = [] {
        return Window<BannerBgWnd>::Exist() && BannerBgWnd::Instance()->Visible();
    };
    const auto bannerShown = [] {
        return Window<HouseBannerWnd>::Exist() && HouseBannerWnd::Instance()->Visible();
    };
    EXPECT_FALSE(bannerShown());

    AdsManager::ShowBanner();
    AdsManager::ShowBanner();
    EXPECT_EQ(AdsManager::BannerRefCount(), 2);
    EXPECT_EQ(AdsManager::GetBannerStatus(), AdNetwork::BANNER_STATUS::SHOWED);
    EXPECT_TRUE(backdropShown());
    EXPECT_TRUE(bannerShown());
    AdsManager::CloseBanner();
    EXPECT_TRUE(bannerShown());
    AdsManager::CloseBanner();
    EXPECT_FALSE(bannerShown());
    EXPECT_FALSE(backdropShown());
    AdsManager::CloseBanner();  // never below 0
    EXPECT_EQ(AdsManager::BannerRefCount(), 0);

    DataManager::SetNeedTutorial(1);
    AdsManager::ShowBanner();  // ignored, not counted
    EXPECT_EQ(AdsManager::BannerRefCount(), 0);
    EXPECT_FALSE(bannerShown());
    DataManager::SetNeedTutorial(0);
    AdsManager::firstopen() = true;  // the first pre-level window: wait for a game over
    AdsManager::ShowBanner();
    EXPECT_EQ(AdsManager::BannerRefCount(), 0);
    AdsManager::canshowbanner() = true;
    AdsManager::ShowBanner();
    EXPECT_EQ(AdsManager::BannerRefCount(), 1);
    EXPECT_TRUE(bannerShown());
}

TEST_F(AdsTest, ABannerWithoutFillIsNeverShownAndIsAskedForAgainEveryThreeSeconds) {
    startAds();  // ads_banner defaults to nofill
    AdsManager::ShowBanner();
    EXPECT_EQ(AdsManager::BannerRefCount(), 0);  // still loading: ignored
    EXPECT_EQ(AdsManager::GetBannerStatus(), AdNetwork::BANNER_STATUS::LOADING);
    EXPECT_FALSE(Window<BannerBgWnd>::Exist());
    frames(7);
    EXPECT_EQ(logged("banner load failed 509 no banner to fill"), 1u);  // once per run of failures
    EXPECT_EQ(AdsManager::GetBannerStatus(), AdNetwork::BANNER_STATUS::LOADING);
    AdsManager::CloseBanner();
    EXPECT_EQ(AdsManager::bannerRequests(), 0);
}

// Goods bought with videos count them per product and survive a restart; a
// broken saved list is replaced by the built-in one.
TEST_F(AdsTest, VideoGoodsCountTheirVideosAndAreEarnedAtTheirNumber) {
    start();
    {
        ShopInChina shop;
        ASSERT_EQ(shop.items().size(), 6u);
        EXPECT_EQ(shop.GetAdTimes("diamond1"), "1");
        EXPECT_EQ(shop.GetAdTimes("revivecoin3"), "0/4");
        EXPECT_EQ(shop.GetAdTimes("gold"), "0");
        EXPECT_FALSE(shop.AddAdTimes("gold"));
        EXPECT_TRUE(shop.AddAdTimes("diamond1"));
        EXPECT_FALSE(shop.AddAdTimes("diamond2"));
        EXPECT_EQ(shop.GetAdTimes("diamond2"), "1/2");
    }
    restart(testDate());
    {
        ShopInChina shop;
        EXPECT_EQ(shop.GetAdTimes("diamond2"), "1/2") << "the count was saved";
        EXPECT_TRUE(shop.AddAdTimes("diamond2"));
        EXPECT_EQ(shop.GetAdTimes("diamond2"), "0/2") << "earning it starts the count again";
    }
    game->preferences->setString(ShopInChina::kPrefKey, "{not json");
    ShopInChina shop;
    EXPECT_EQ(logged("catch shopchina error  use defualt data"), 1u);
    EXPECT_EQ(shop.GetAdTimes("revivecoin2"), "0/2");
    EXPECT_EQ(shop.items()[3].shoptype, 4);
}

}  // namespace
}  // namespace qv::game::test
