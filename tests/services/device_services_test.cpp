#include <gtest/gtest.h>
#include <unistd.h>

#include "data/data_manager.h"
#include "meta/ads/house_ad_wnd.h"
#include "platform/base/files.h"
#include "services/crash/exception_handler.h"
#include "services/device/android_tool.h"
#include "services/device/vibration.h"
#include "services/open_ad_manager.h"
#include "services/sdk/service_backends.h"
#include "services_fixture.h"

namespace qv::game::test {
namespace {

class OpenAdTest : public ServicesTest {
  protected:
    OpenAdManager& startAds(bool firstLevelEnded) {
        start(testDate(), {"ads_app_open=fill"});
        makeRoot();
        OpenAdManager::SetIsFirstInGame(!firstLevelEnded);
        auto& manager = game->world.create("OpenAdManager").addComponent<OpenAdManager>();
        frame();
        return manager;
    }
    // The player leaves (for a minute unless told) and comes back; an ad
    // asked for shows on the next frame.
    void awayAndBack(OpenAdManager& m, double seconds = 60) {
        m.onAppPause(true);
        game->clock.advance(seconds);
        m.onAppPause(false);
        frame();
    }
    int shown() {
        return static_cast<LocalAppOpenAds&>(ServiceBackends::Instance().appOpenAds()).shownCount();
    }
    static bool showing() { return Window<HouseAdWnd>::Exist(); }
    static bool closeShown() {
        Object* close = HouseAdWnd::Instance()->Control("BtnClose");
        return close && close->activeInHierarchy();
    }
    // Sits through the countdown and closes the ad.
    void closeAd() {
        ASSERT_TRUE(showing());
        EXPECT_FALSE(closeShown());  // not before its countdown has run out
        frames(HouseAdWnd::kAppOpenSeconds + 0.1);
        ASSERT_TRUE(closeShown());
        HouseAdWnd::Instance()->OnClickClose();
        frame();
        EXPECT_FALSE(showing());
    }
};

TEST_F(OpenAdTest, AReturnShowsAnAdOnlyAfterTheFirstLevelAndOnlyWhenThePlayerLeft) {
    OpenAdManager& fresh = startAds(false);
    awayAndBack(fresh);
    EXPECT_EQ(shown(), 0);  // a fresh install: not before the first game over
    EXPECT_FALSE(showing());

    OpenAdManager& m = startAds(true);
    OpenAdManager::canShowOpenAd() = false;  // no start-up ad in this run
    OpenAdManager::pauseOnOther() = true;    // a rewarded video takes the player out
    awayAndBack(m);
    EXPECT_EQ(shown(), 0);
    awayAndBack(m);  // the player's own trip
    EXPECT_EQ(shown(), 1);
    EXPECT_EQ(named("open_ads_show_success").size(), 1u);
    closeAd();
    OpenAdManager::isDIY() = true;  // a song search is open
    awayAndBack(m);
    EXPECT_EQ(shown(), 1);
}

TEST_F(OpenAdTest, TheAdIsATripOutAndItsReturnAsksForNoOther) {
    OpenAdManager& m = startAds(true);
    OpenAdManager::canShowOpenAd() = false;
    awayAndBack(m);
    ASSERT_EQ(shown(), 1);
    closeAd();  // the card takes the player out and back
    frames(1);
    EXPECT_EQ(shown(), 1);
    EXPECT_FALSE(showing());
    awayAndBack(m);  // then the player's own trip again
    EXPECT_EQ(shown(), 2);
    EXPECT_TRUE(showing());
}

TEST_F(OpenAdTest, AnyTimeAwayBeyondTheIntervalQualifies) {
    OpenAdManager& m = startAds(true);
    OpenAdManager::canShowOpenAd() = false;
    awayAndBack(m, 0.3);  // interval 0: a fraction of a second is enough
    ASSERT_EQ(shown(), 1);
    closeAd();
    OpenAdManager::intervalTime() = 2;
    awayAndBack(m, 1.5);  // short of the interval
    EXPECT_EQ(shown(), 1);
    EXPECT_EQ(OpenAdManager::intervalTime(), 0);  // set back after every return
    OpenAdManager::intervalTime() = 2;
    awayAndBack(m, 2.4);  // past it, though not a whole second past
    EXPECT_EQ(shown(), 2);
}

TEST_F(OpenAdTest, TheDeviceReportShowsAtMostOneAdPerRun) {
    OpenAdManager& m = startAds(true);
    m.ShouldShowAPPOpen("3");
    m.ShouldShowAPPOpen("4");
    EXPECT_EQ(shown(), 1);
    // Sent with "index" by the report and once more without by the request.
    const auto events = named("open_ads_shouldshow");
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0]["params"]["index"], "3");
    EXPECT_FALSE(events[1]["params"].contains("index"));
    frame();
    closeAd();
    frames(LocalAppOpenAds::kLoadSeconds + 0.2);  // the start-up report finds the run's ad used
    EXPECT_EQ(shown(), 1);
}

TEST_F(OpenAdTest, TheLoadedAdShowsAtStartOnceTheFirstLevelHasEnded) {
    startAds(false);
    frames(LocalAppOpenAds::kLoadSeconds + 0.2);
    EXPECT_FALSE(showing());
    startAds(true);
    frames(LocalAppOpenAds::kLoadSeconds + 0.2);
    EXPECT_EQ(shown(), 1);
    EXPECT_EQ(named("open_ads_shouldshow")[0]["params"]["index"], "0");
    closeAd();
}

TEST_F(ServicesTest, VibrationFollowsTheSettingAndTheLevelsCheck) {
    start();
    std::vector<int> buzzes;
    Vibration::state().vibrator = [&](int ms) {
        buzzes.push_back(ms);
        return true;
    };
    Vibration::state().enabled = [] { return true; };
    for (int setting : {0, 2}) {
        DataManager::SetIsVibrate(setting);
        Vibration::Vibrate(40);
    }
    EXPECT_TRUE(buzzes.empty());
    EXPECT_FALSE(Vibration::state().inited);
    DataManager::SetIsVibrate(1);
    Vibration::Vibrate(40);  // sets the class up on first use
    EXPECT_TRUE(Vibration::state().inited);
    EXPECT_TRUE(Vibration::state().vb.get());
    Vibration::state().enabled = [] { return false; };
    Vibration::Vibrate(80);
    EXPECT_EQ(buzzes, std::vector<int>{40});
}

TEST_F(ServicesTest, TheCrashHandlerPreparesItsFolderAndWritesNothing) {
    start();
    game->world.create("ExceptionHandler").addComponent<ExceptionHandler>();
    frame();
    const auto folder = dataDir / "Crashlog";
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    auto& service = static_cast<LocalCrashReport&>(ServiceBackends::Instance().crashReport());
    ASSERT_TRUE(service.hasCallback());
    service.report("boom", CrashLogType::Exception);
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    EXPECT_EQ(logged("init Crashlog LogPath:" + folder.string()), 1u);
}

TEST_F(ServicesTest, TheShortcutIsADesktopEntryWithTheGameQuoted) {
    start(testDate(), {"shortcut_dir=" + (dataDir / "apps").string()});
    ASSERT_TRUE(AndroidTool::CreatShortCut());
    const auto entry = readFileText(dataDir / "apps" / "quorvel.desktop");
    ASSERT_TRUE(entry);
    EXPECT_NE(entry->find("[Desktop Entry]\nType=Application\nName=Quorvel\n"), std::string::npos);
    EXPECT_NE(AndroidTool::DesktopEntry("/opt/my games/100%/q$x")
                  .find("Exec=\"/opt/my games/100%%/q\\$x\"\n"),
              std::string::npos);
}

// The entry is offered only for a game that is not a build's binary and has
// no entry on the desktop yet: not in the player's folder, not under the
// install's prefix, not in a system data folder.
TEST_F(ServicesTest, TheShortcutIsOfferedOnlyForAnInstalledGameWithoutAnEntry) {
    start(testDate());
    namespace fs = std::filesystem;
    // Outside the build's folder, which itself counts as a build tree.
    const fs::path root =
        fs::temp_directory_path() / ("shortcut-plan-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path apps = root / "home/applications";
    auto touch = [](const fs::path& file) {
        fs::create_directories(file.parent_path());
        ASSERT_TRUE(writeFileAtomic(file, "x"));
    };
    touch(root / "build/CMakeCache.txt");
    touch(root / "build/bin/quorvel");
    touch(root / "usr/share/applications/quorvel.desktop");
    touch(root / "sys/applications/quorvel.desktop");
    touch(root / "given/quorvel.desktop");
    using Plan = AndroidTool::ShortcutPlan;
    struct Case {
        const char* exe;
        fs::path folder;
        std::string dataDirs;
        Plan plan;
    };
    const std::string none = (root / "nothing").string();
    const Case cases[] = {
        {"opt/game/bin/quorvel", apps, none, Plan::Offer},
        {"opt/game/bin/quorvel", {}, none, Plan::NoFolder},
        {"build/quorvel", apps, none, Plan::InBuildTree},
        {"build/bin/quorvel", apps, none, Plan::InBuildTree},
        {"usr/bin/quorvel", apps, none, Plan::Installed},
        {"opt/game/bin/quorvel", apps, none + ":" + (root / "sys").string(), Plan::Installed},
        {"opt/game/bin/quorvel", root / "given", none, Plan::Installed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.exe) + " " + c.folder.string() + " " + c.dataDirs);
        EXPECT_EQ(AndroidTool::PlanShortcut(root / c.exe, c.folder, c.dataDirs), c.plan);
    }
    fs::remove_all(root);
}

}  // namespace
}  // namespace qv::game::test
