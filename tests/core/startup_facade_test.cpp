// The game's facade on a started game: spending, the rewarded-ad callback,
// windows, songs, links and the device helpers.

#include <fstream>

#include "core/analytics/game_analytics.h"
#include "core/gold_finger_manager.h"
#include "core/provided.h"
#include "core/render_quality.h"
#include "core/sound_pause.h"
#include "data/account.h"
#include "data/data_manager.h"
#include "data/diy_data.h"
#include "data/equipped_weapon_view.h"
#include "data/season_board.h"
#include "data/song_data_manager.h"
#include "data/start_up_facts.h"
#include "level/run/results_window.h"
#include "meta/currency/ui_resource_bar.h"
#include "meta/settings/ui_quolm.h"
#include "platform/render/renderer.h"
#include "platform/scene/routine.h"
#include "resources/resmgr_native.h"
#include "services/ad_wait_window.h"
#include "services/ask_box.h"
#include "services/banner_backdrop.h"
#include "services/sdk/house_ads.h"
#include "services/sdk/leaderboard_window.h"
#include "songimport/library_window.h"
#include "songimport/pre_level_window.h"
#include "songlist/library/rate_us_window.h"
#include "songlist/library/ui_main_menu.h"
#include "startup_fixture.h"
#include "ui/common_items.h"
#include "ui/dialogs/loading_wnd.h"
#include "ui/dialogs/tips_wnd.h"
#include "ui/level_video.h"
#include "ui/song_group_card_maker.h"
#include "ui/ui_root.h"
#include "ui/widgets/level_time_source.h"

namespace qv::game::test {
namespace {

// Counts lines, not occurrences: a line holding the text twice adds one. A file that cannot be
// opened gives 0, so it may be called before the first event is written.
int linesWith(const fs::path& file, std::string_view part) {
    std::ifstream in(file);
    int n = 0;
    for (std::string line; std::getline(in, line);) n += line.find(part) != std::string::npos;
    return n;
}

// One game for the whole suite, started to the song library, with every
// page address set.
class Facade : public ::testing::Test {
  protected:
    // Starting a game up to the library is done once and shared, so whatever a test changes stays
    // for the next ones. Tests therefore set the state they need and undo what could disturb
    // others.
    static void SetUpTestSuite() {
        data_ = new Scratch();
        game_ = new StartedGame(data_->path(), {}, "2026-03-10T12:00:00",
                                {
                                    {"store_url", "https://store.example/"},
                                    {"share_link", "https://qv.example/s"},
                                    {"policy_storage_url", "https://storage.example/v0/b/quorvel"},
                                    {"privacy_token", "11111111-2222-3333-4444-555555555555"},
                                    {"contact_token", "66666666-7777-8888-9999-000000000000"},
                                });
        ASSERT_TRUE(game_->app);
        ASSERT_TRUE(game_->runToLibrary());
    }
    static void TearDownTestSuite() {
        // The game goes before the scratch folder it was started on.
        delete game_;
        delete data_;
    }
    void SetUp() override {
        // A failed suite setup does not keep the tests from running, so each one checks for the
        // game before touching it.
        ASSERT_TRUE(game_ && game_->app);
        opened.clear();
        shared.clear();
        // The hooks live in the game but capture this fixture object, and each test gets a new
        // one. They are set again every time so that they never write into the object of an
        // earlier test.
        GlobalFunc::platformLinks().openUrl = [this](const std::string& url) {
            opened.push_back(url);
        };
        GlobalFunc::platformLinks().share = [this](const std::string& title,
                                                   const std::string& text) {
            shared.push_back(title + "|" + text);
        };
    }

    static Scratch* data_;
    static StartedGame* game_;
    std::vector<std::string> opened;
    std::vector<std::string> shared;
};
Scratch* Facade::data_ = nullptr;
StartedGame* Facade::game_ = nullptr;

// What the lower parts ask of higher ones, the game's start-up registers.
TEST_F(Facade, StartUpRegistersWhatLowerPartsAskFor) {
    // The text names who is asking and would appear in the warning if nothing were registered.
    const LevelTimeSource* level = provided<LevelTimeSource>("the facade test");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->passedTime(), std::nullopt);  // in the library, no level runs
    EXPECT_NE(provided<GameAnalytics>("the facade test"), nullptr);
    EXPECT_NE(provided<EquippedWeaponView>("the facade test"), nullptr);
    EXPECT_NE(provided<LeaderboardWindow>("the facade test"), nullptr);
    const StartUpFacts* facts = provided<StartUpFacts>("the facade test");
    // ASSERT stands where the pointer is used next, EXPECT where being registered is all that
    // matters.
    ASSERT_NE(facts, nullptr);
    EXPECT_EQ(facts->IsNoFirstGame(), MainScript::existing()->IsNoFirstGame());
    EXPECT_EQ(facts->PlayDuration(), MainScript::existing()->PlayDuration());
    const SeasonBoard* season = provided<SeasonBoard>("the facade test");
    ASSERT_NE(season, nullptr);
    // Compared with the live answer rather than a fixed one, so the check holds whatever the date.
    EXPECT_EQ(season->DuringSeason(), GlobalFunc::DuringChristmas());
    EXPECT_NE(provided<BannerBackdrop>("the facade test"), nullptr);
    // The song windows and the ad manager reach the start-up driver's
    // switches: each call lands on the driver's own.
    RenderQuality* quality = provided<RenderQuality>("the facade test");
    ASSERT_NE(quality, nullptr);
    // A reference to the renderer's own setting, so both checks below read its current value.
    float& scale = GameContext::current().world().service<Renderer>().settings().renderScale;
    // With 50 here the low resolution comes out as a scale of 0.5; the reset returns to 1 while
    // this value is still 50.
    GoldFingerManager::Instance().rtCamera = 50;
    quality->SetLowResolution();
    EXPECT_FLOAT_EQ(scale, 0.5f);
    quality->ResetResolution();
    EXPECT_FLOAT_EQ(scale, 1.0f);
    GoldFingerManager::Instance().rtCamera = 101;
    SoundPause* pause = provided<SoundPause>("the facade test");
    ASSERT_NE(pause, nullptr);
    // Both directions are tried, and the second call leaves the shared game running for the tests
    // that follow.
    pause->PauseOverride(true);
    EXPECT_TRUE(MainScript::existing()->_isPaused);
    pause->PauseOverride(false);
    EXPECT_FALSE(MainScript::existing()->_isPaused);
    // The windows and items of higher parts that lower ones open or place.
    EXPECT_NE(provided<CommonItemMaker>("the facade test"), nullptr);
    EXPECT_NE(provided<SongGroupCardMaker>("the facade test"), nullptr);
    EXPECT_NE(provided<LevelVideos>("the facade test"), nullptr);
    EXPECT_NE(provided<ResultsWindow>("the facade test"), nullptr);
    EXPECT_NE(provided<PreLevelWindow>("the facade test"), nullptr);
    EXPECT_NE(provided<LibraryWindow>("the facade test"), nullptr);
    EXPECT_NE(provided<RateUsWindow>("the facade test"), nullptr);
    EXPECT_NE(provided<AskBox>("the facade test"), nullptr);
    EXPECT_NE(provided<AdWaitWindow>("the facade test"), nullptr);
    EXPECT_NE(provided<HouseAds>("the facade test"), nullptr);
    // The library stands: the UI root made its currency bar and main menu by them.
    UIRoot* root = UIRoot::Instance();
    ASSERT_NE(root, nullptr);
    // The cast gives null for a missing part as well as for one of another type, so one check
    // covers both.
    EXPECT_NE(dynamic_cast<UIResourceBar*>(root->ResourceBar()), nullptr);
    EXPECT_NE(dynamic_cast<UIMainMenu*>(root->MainMenu()), nullptr);
    EXPECT_NE(dynamic_cast<UIQuolm*>(root->Quolm()), nullptr);
    // Searches for the shared tail of the warning, so a failed request is caught whichever
    // interface it named.
    EXPECT_FALSE(game_->log.has("which nothing registered"));
}

TEST_F(Facade, PayCostTakesOnlyWhatThereIs) {
    Account& account = *DataManager::mAccount();
    int updates = 0;
    // Only its address matters: it is the key under which the listener is added and removed.
    const int owner = 0;
    GlobalFunc::addListener(
        EMessageType::UpdateResource, kFilterUI, &owner, [&](const Message&) { ++updates; },
        ListenerTiming::Immediate);
    const fs::path events = data_->path() / "events.jsonl";
    struct Case {
        ECostType type;
        int balance, count;
        bool paid;
        int left, costEvents;
    };
    // A refused payment leaves the balance alone and sends no update, yet still records a cost
    // event: 40 gems against a price of 50 stay 40. A paid one subtracts, 60 - 50 = 10. Star
    // counts as paid and sends the update, but takes nothing and records nothing.
    const Case cases[] = {
        {ECostType::Gem, 40, 50, false, 40, 1}, {ECostType::Gem, 60, 50, true, 10, 1},
        {ECostType::ResCoin, 2, 1, true, 1, 1}, {ECostType::ResCoin, 0, 1, false, 0, 1},
        {ECostType::Star, 5, 3, true, 5, 0},
    };
    for (const Case& c : cases) {
        account.SetGem(c.balance);
        account.SetResCoin(c.balance);
        // Cleared after the balances are set, so that only messages sent by the payment are
        // counted.
        updates = 0;
        // The event file keeps growing over the whole suite, so the number of events is taken as a
        // difference.
        const int before =
            linesWith(events, "cost_item_gem") + linesWith(events, "cost_item_rescoin");
        EXPECT_EQ(GlobalFunc::PayCost(c.type, c.count, true), c.paid) << static_cast<int>(c.type);
        // Star has no balance in this test; its row reads the gems to show they were not touched.
        const int left = c.type == ECostType::ResCoin ? account.ResCoin() : account.Gem();
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(updates, c.paid ? 1 : 0);
        const int after =
            linesWith(events, "cost_item_gem") + linesWith(events, "cost_item_rescoin");
        EXPECT_EQ(after - before, c.costEvents);
    }
    // The listener captures locals by reference and the game outlives this test, so it has to go
    // before they do.
    GlobalFunc::removeListeners(&owner);
}

TEST_F(Facade, AdRewardsOnlyRealPurposes) {
    struct Source : IAdRewarded {
        int rewards = 0;
        void OnAdRewarded() override { ++rewards; }
    };
    // Runs one step past each end of the paying range 1 to 12, and casts the numbers so that
    // values outside it are tried too.
    for (int type = -1; type <= 13; ++type) {
        // A new source each round, so an earlier reward cannot hide a missing one or a double one.
        Source source;
        GlobalFunc::OnAdDidCallback(static_cast<AdType>(type), &source);
        // ShowInts is excluded by name, so the check does not depend on its number.
        const bool pays = type >= 1 && type <= 12 && type != static_cast<int>(AdType::ShowInts);
        EXPECT_EQ(source.rewards, pays ? 1 : 0) << type;
    }
    GlobalFunc::OnAdDidCallback(AdType::GetHp, nullptr);  // a gone source pays nobody
}

TEST_F(Facade, OpenWndShowsAnOpenWindowAgain) {
    int calls = 0;
    // Setting a tip creates the window that the raw pointer below refers to.
    GlobalFunc::SetTips("first");
    TipsWnd* first = TipsWnd::Instance().get();
    // Hiding keeps the window in existence, which is the case OpenWnd must handle by showing it
    // again.
    first->Hide();
    GlobalFunc::OpenWnd<TipsWnd>([&] { ++calls; });
    EXPECT_EQ(TipsWnd::Instance().get(), first);  // the same window, not a new one
    EXPECT_TRUE(first->Visible());
    // The callback has run by the time OpenWnd returns, for a window shown again as well as for a
    // new one.
    EXPECT_EQ(calls, 1);
    first->Close();
    // From here on first must not be used: the window is gone as soon as Close returns.
    EXPECT_FALSE(Window<TipsWnd>::Exist());
    GlobalFunc::OpenWnd<TipsWnd>([&] { ++calls; });
    EXPECT_TRUE(Window<TipsWnd>::Exist());
    EXPECT_EQ(calls, 2);
    // Leaves no tips window behind for the other tests.
    TipsWnd::Instance()->Close();
}

TEST_F(Facade, SongRules) {
    const SongDataManager& songs = SongDataManager::Instance();
    // The last song of group 1 leads into group 2; the last song of all has no next.
    const SongData* last1 = nullptr;
    const SongData* first2 = nullptr;
    const SongData* lastAll = nullptr;
    // Runs through the whole group just to keep its last element; an empty group would leave null,
    // which is dereferenced below.
    for (const SongData* s : songs.GetSongGroup(1)->songs) last1 = s;
    first2 = songs.GetSongGroup(2)->songs.front();
    // Takes the last song of group 2 as the last of all, so a further group in the song data would
    // change the expected answer.
    for (const SongData* s : songs.GetSongGroup(2)->songs) lastAll = s;
    EXPECT_EQ(GlobalFunc::GetNextUnlockMusic(*last1), first2);
    EXPECT_EQ(GlobalFunc::GetNextUnlockMusic(*lastAll), nullptr);

    // The ids are separate entries and not one range: 9018 belongs to them while 9019 does not.
    for (int id : {9017, 9018, 9032, 9033, 9076, 9082})
        EXPECT_TRUE(GlobalFunc::IsThaiMusicName(id));
    for (int id : {1001, 9019, 0}) EXPECT_FALSE(GlobalFunc::IsThaiMusicName(id));

    // The positions list records the running total at a song's first entry.
    GlobalFunc::SetSongItemPos(-1, 100);
    // The first entry brought the total to 100, so song 7 is recorded at 100 + 50 = 150. The
    // repeated entry with 25 does not move that record, and song 8, never entered, reads 0.
    GlobalFunc::SetSongItemPos(7, 50);
    GlobalFunc::SetSongItemPos(7, 25);
    EXPECT_FLOAT_EQ(GlobalFunc::GetSongItemPos(7), 150);
    EXPECT_FLOAT_EQ(GlobalFunc::GetSongItemPos(8), 0);

    // No song is playing: nothing is fetched in the background.
    DataManager::PlaySong().reset();
    // Clearing the song first makes the outcome independent of what an earlier test left playing.
    GlobalFunc::StartBackgroudLoad();
    EXPECT_EQ(Resvane::ResmgrNative::Instance().taskCount(), 0u);
}

TEST_F(Facade, PagesAndSharesUseTheirSettings) {
    GlobalFunc::RateUs();
    GlobalFunc::Privacy();
    GlobalFunc::TermOfService();
    GlobalFunc::AboutUs();
    // Four calls but three addresses: not every one of these functions opens a page.
    ASSERT_EQ(opened.size(), 3u);
    // The setting ends in a slash and the path is added without one, so the two join with a single
    // slash.
    EXPECT_EQ(opened[0], "https://store.example/store/apps/details?id=com.quorvel");
    // Here the setting has no closing slash and "/o/" is added. The slashes within the file's name
    // are written as %2F, which keeps the name a single path segment.
    EXPECT_EQ(opened[1],
              "https://storage.example/v0/b/quorvel/o/"
              "Resources%2FPPTOS%2FResources_PPTOS_PrivacyPolicy.html?alt=media&token="
              "11111111-2222-3333-4444-555555555555");
    EXPECT_EQ(opened[2],
              "https://storage.example/v0/b/quorvel/o/Resources%2FPPTOS%2FContact%20Us.html"
              "?alt=media&token=66666666-7777-8888-9999-000000000000");
    GlobalFunc::DoShareAppStore("Play with me! ");  // the link follows directly
    ASSERT_EQ(shared.size(), 1u);
    // The hook joins title and text with a bar. The space before the link comes from the caller's
    // text, as nothing is put between the two.
    EXPECT_EQ(shared[0], "Brenoxa|Play with me! https://qv.example/s");
    // Tokens are settings that never reach the log.
    EXPECT_FALSE(game_->log.has("11111111-2222"));
    // Only the start of each token is searched for, so a shortened one in the log would be found
    // too.
    EXPECT_FALSE(game_->log.has("66666666-7777"));
}

TEST_F(Facade, VideoIdsHoldOnlyIdCharacters) {
    struct Case {
        const char* link;
        const char* id;
    };
    // The results fit one rule: the id starts three places after the "?" and ends at "&", "@" or
    // the end of the link. In "watch?v" the "?" is at index 5, so the start, 8, lies beyond the 7
    // characters and the id is empty. A character that no id may hold empties the whole result
    // instead of cutting it: "a b" does not become "a".
    const Case cases[] = {
        {"https://video.example/watch?v=abc&t=5", "abc"},
        {"https://video.example/watch?v=abc@x", "abc"},
        {"https://video.example/watch?v=abc", "abc"},
        {"https://video.example/watch?v=a-B_9&list=x", "a-B_9"},
        {"xyabc", "abc"},  // no "?": from the third character
        {"ab", ""},        // shorter than where the id starts
        {"", ""},
        {"watch?v", ""},
        {"watch?v=", ""},
        {"watch?v=a b", ""},
        {"watch?v=abc\"onload=x", ""},
        {"watch?v=../../etc", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(GlobalFunc::VideoIdOfLink(c.link), c.id) << c.link;

    auto song = std::make_shared<SongData>();
    song->Link = "https://video.example/watch?v=Zq3&t=1";
    DataManager::PlaySong() = song;
    // Without an argument the id comes from the link of the song being played, and is empty when
    // there is none.
    EXPECT_EQ(GlobalFunc::GetVideoID(), "Zq3");
    DataManager::PlaySong().reset();
    EXPECT_EQ(GlobalFunc::GetVideoID(), "");
}

TEST_F(Facade, SmallConversions) {
    // The first and last entries stand for 0 and 7, just outside the named qualities, which give
    // an empty name.
    const char* qualities[] = {"", "small", "medium", "large", "hd720", "hd1080", "highres", ""};
    for (int q = 0; q <= 7; ++q) EXPECT_EQ(GlobalFunc::VideoQualityName(q), qualities[q]) << q;

    struct Memory {
        int mb;
        float gb;
    };
    // Megabytes are divided by 1024 and cut, not rounded, to one decimal: 2047 / 1024 is 1.999 and
    // gives 1.9, 3780 / 1024 is 3.69 and gives 3.6.
    for (const Memory m :
         {Memory{2047, 1.9f}, Memory{3072, 3.0f}, Memory{3780, 3.6f}, Memory{0, 0.0f}})
        EXPECT_FLOAT_EQ(GlobalFunc::MemoryLevelOf(m.mb), m.gb) << m.mb;

    for (const char* name : {"abc", "", "My Song", "ไทย"}) {
        const int id = GlobalFunc::GetDIYSongId(name);
        // Zero is allowed along with negative numbers. The names include an empty one and one
        // outside ASCII.
        EXPECT_LE(id, 0) << name;
        EXPECT_EQ(id, DIYData::SongIdOf(name));
    }
    // A fixed number, because the loop above compares two functions that could change together
    // without its noticing.
    EXPECT_EQ(GlobalFunc::GetDIYSongId("abc"), -1099313834);

    // Zero alone comes without the colour tag. In 407 each digit becomes its own sprite in reading
    // order, and the zero in the middle is kept.
    EXPECT_EQ(GlobalFunc::ConvertNumber(0), "<sprite=0>");
    EXPECT_EQ(GlobalFunc::ConvertNumber(407),
              "<color=#ffffff><sprite=4><sprite=0><sprite=7></color>");
    // Depends on the date the suite's game was started with; another start date needs another
    // number here.
    EXPECT_EQ(GlobalFunc::GetWeekDay(), 2);  // 10 March 2026 is a Tuesday
}

}  // namespace
}  // namespace qv::game::test
