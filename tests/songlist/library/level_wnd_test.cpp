// The library on the package's templates, in a started game.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "core/messages.h"
#include "core/startup_fixture.h"
#include "data/constant_data.h"
#include "data/data_manager.h"
#include "data/song_data_manager.h"
#include "flow/global_func.h"
#include "meta/rateus/rate_us_wnd.h"
#include "meta/shop/shop_wnd.h"
#include "platform/base/files.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "services/ad_banner_item.h"
#include "services/open_ad_manager.h"
#include "songlist/card/ui_song_item.h"
#include "songlist/library/level_wnd.h"
#include "songlist/library/search_song_wnd.h"
#include "songlist/library/ui_main_menu.h"
#include "songlist/library/ui_song_group.h"
#include "songlist/library/ui_song_list.h"
#include "songlist/library/ui_song_part.h"
#include "ui/event_trigger_listener.h"
#include "ui/lists/infinite_scroll.h"
#include "ui/ui_root.h"
#include "ui/window_manager.h"

namespace qv::game::test {
namespace {

float viewportHeight(InfiniteScroll& scroller) {
    return scroller.scroll()->viewRect().size().y;
}

// The English song table with every row passed through `edit` (the cells of
// one row, by column name) and `extra` rows appended.
std::string songTable(const std::function<void(std::map<std::string, std::string*>&)>& edit,
                      int extraLevelOneRows = 0) {
    std::string text = *readFileText(sourceContent() / "Tables/SongData_and_en.txt");
    std::istringstream in(text);
    std::string line, out;
    std::vector<std::string> names;
    std::string firstRow;
    for (int n = 0; std::getline(in, line); ++n) {
        if (n < 2) {
            if (n == 1) {
                std::istringstream cols(line);
                for (std::string c; std::getline(cols, c, '\t');) names.push_back(c);
            }
            out += line + "\n";
            continue;
        }
        std::vector<std::string> cells;
        std::istringstream cols(line);
        for (std::string c; std::getline(cols, c, '\t');) cells.push_back(c);
        cells.resize(names.size());
        std::map<std::string, std::string*> byName;
        for (std::size_t i = 0; i < names.size(); ++i) byName[names[i]] = &cells[i];
        edit(byName);
        std::string joined;
        for (std::size_t i = 0; i < cells.size(); ++i) joined += (i ? "\t" : "") + cells[i];
        if (firstRow.empty()) firstRow = joined;
        out += joined + "\n";
    }
    // Copies of the first row (a level-1 song) under new ids.
    for (int i = 0; i < extraLevelOneRows; ++i)
        out += std::to_string(1101 + i) + firstRow.substr(firstRow.find('\t')) + "\n";
    return out;
}

struct Library : ::testing::Test {
    void start(const std::vector<ContentChange>& changes = {}) {
        fs::path content = changes.empty() ? fs::path() : makeContent(scratch.path(), changes);
        game = std::make_unique<StartedGame>(scratch.path() / "data", content);
        ASSERT_TRUE(game->runToLibrary());
        game->run(0.5);
        wnd = LevelWnd::Instance();
    }
    Scratch scratch;
    std::unique_ptr<StartedGame> game;
    std::shared_ptr<LevelWnd> wnd;
};

TEST_F(Library, RestsHalfAWidthLeftAndFillsTheScreen) {
    start();
    Object* page = wnd->WndObject();
    RectTransform* canvas = RectTransform::find(page->parent());
    ASSERT_TRUE(canvas);
    const float width = canvas->size().x;
    EXPECT_FLOAT_EQ(page->transform().localPosition().x, -0.5f * width);
    auto mine = RectTransform::of(*page).worldCorners();
    auto screen = canvas->worldCorners();
    EXPECT_NEAR(mine[0].x, screen[0].x, 0.5f);
    EXPECT_NEAR(mine[2].x, screen[2].x, 0.5f);
    EXPECT_EQ(UIMainMenu::Current()->ToggleType(), UIMainMenu::TOGGLETYPE::LEVEL);
}

// Four pooled group cards and ten pooled rows must always cover the view:
// any two neighbouring groups are at least as tall as it, and a row is at
// least an eighth of it.
TEST_F(Library, PooledViewsAlwaysCoverTheViewport) {
    start();
    InfiniteScroll* main = wnd->MainScroller();
    ASSERT_TRUE(main);
    const auto& heights = wnd->ItemHeights();
    ASSERT_GE(heights.size(), 2u);
    for (std::size_t i = 0; i + 1 < heights.size(); ++i)
        EXPECT_GE(heights[i] + heights[i + 1], viewportHeight(*main)) << "groups " << i;
    for (int tab = LevelWnd::kYTB; tab <= LevelWnd::kEdm; ++tab) {
        wnd->SelectTab(tab);
        game->run(0.1);
        UISongList* list = wnd->TabList(tab);
        ASSERT_TRUE(list) << "tab " << tab;
        EXPECT_GE(static_cast<float>(UISongList::kRowHeight) * 8, viewportHeight(*list->Scroller()))
            << "tab " << tab;
    }
}

// A group card is as tall as its title, its cards (and the import card for
// group 1) and the space below; the slots past the songs are off.
TEST_F(Library, GroupCardsLayOutTheirSongs) {
    start();
    std::vector<UISongGroup*> cards = wnd->GetSongList();
    ASSERT_FALSE(cards.empty());
    for (UISongGroup* card : cards) {
        if (!card->object().activeInHierarchy()) continue;
        const auto& entries = wnd->ItemDatas();
        auto entry = std::find_if(entries.begin(), entries.end(),
                                  [&](const auto& e) { return e.id == card->GroupId(); });
        ASSERT_NE(entry, entries.end());
        const std::size_t n = entry->songs.size();
        EXPECT_EQ(card->ActiveSlots().size(), n) << "group " << card->GroupId();
        float expected = 120 + (card->GroupId() == 1 ? UISongGroup::kDIYHeight : 0) +
                         static_cast<float>(n) * card->SingleItemHeight() + UISongGroup::kFooter;
        EXPECT_FLOAT_EQ(card->Size().y, expected) << "group " << card->GroupId();
    }
}

TEST_F(Library, AnEleventhSongInAGroupIsLoggedAndNotShown) {
    // Group 1 holds six songs; five more make eleven.
    start({{"Tables/SongData_and_en.txt", songTable([](auto&) {}, 5)}});
    EXPECT_TRUE(game->log.has("Song group 1 has 11 songs; a card shows 10"));
    for (UISongGroup* card : wnd->GetSongList()) {
        if (card->GroupId() == 1 && card->object().activeInHierarchy()) {
            EXPECT_EQ(card->ActiveSlots().size(), 10u);
        }
    }
}

TEST_F(Library, AHotListWithoutAPaidSongLeavesTheSearchTextEmpty) {
    start({{"Tables/SongData_and_en.txt", songTable([](auto& cells) {
                if (*cells["UnlockType"] == "1") *cells["UnlockType"] = "0";
            })}});
    Object* text = wnd->Control("Text", wnd->Control("SearchBox"));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->getComponent<Text>()->text, "");
    EXPECT_TRUE(wnd->Control("Hint", wnd->Control("SearchBox"))->activeSelf());
}

// The library hears its own activation and the home scene's refresh in the
// frame it opens, and the weapon-card and song-unlock messages find their
// listeners while it is open.
TEST_F(Library, ItsMessagesReachTheirListeners) {
    start();
    for (std::string_view type :
         {EMessageType::SetInsertEquipActive, EMessageType::GetInsertEquip,
          EMessageType::UnlockSongUI, EMessageType::UpdataAllSkinWeaponAndSong}) {
        if (type == EMessageType::GetInsertEquip || type == EMessageType::UnlockSongUI)
            GlobalFunc::SendMessage(nullptr, "", type, std::string("First Light"));
        EXPECT_FALSE(game->log.has("Unhandled Message of type " + std::string(type))) << type;
    }
}

// The tab and list position recorded on the way into a level come back with
// the next library window.
TEST_F(Library, ANewWindowReturnsToTheRecordedTabAndPosition) {
    start();
    wnd->SelectTab(LevelWnd::kHot);
    game->run(0.2);
    wnd->TabList(LevelWnd::kHot)->MoveTo(600);
    game->run(0.2);
    wnd->SetPositionRecord();
    EXPECT_EQ(ConstantData::currentTab(), LevelWnd::kHot);
    EXPECT_FLOAT_EQ(ConstantData::contentPosition(), 600);
    wnd->Close();
    game->run(0.2);
    GlobalFunc::OpenWnd<LevelWnd>();
    ASSERT_TRUE(game->runToLibrary());
    game->run(0.5);
    auto again = LevelWnd::Instance();
    ASSERT_NE(again, wnd);
    EXPECT_EQ(again->CurrentTab(), LevelWnd::kHot);
    EXPECT_FALSE(again->TabView(LevelWnd::kMain)->activeSelf());
    EXPECT_FLOAT_EQ(again->TabList(LevelWnd::kHot)->CurrentPosition(), 600);
}

// Two taps on the songs button within half a second glide the main list to
// its top; the first tap after a double tap only arms again.
TEST_F(Library, DoubleTapOnTheSongsButtonGoesToTheTop) {
    start();
    UIMainMenu* menu = UIMainMenu::Current();
    InfiniteScroll* main = wnd->MainScroller();
    auto scrolledDown = [&] {
        main->UpdatePos(800);
        game->run(0.6);
        return main->CurrentPosition();
    };
    ASSERT_GT(scrolledDown(), 700);
    menu->OnSongsTapped();  // arms
    game->run(0.8);
    menu->OnSongsTapped();  // too late: clicks only
    game->run(0.3);
    EXPECT_GT(main->CurrentPosition(), 700);
    menu->OnSongsTapped();  // within 0.5 s of the last
    game->run(1.5);
    EXPECT_LT(main->CurrentPosition(), 1);
    ASSERT_GT(scrolledDown(), 700);
    menu->OnSongsTapped();  // after a double tap: arms only
    game->run(0.3);
    EXPECT_GT(main->CurrentPosition(), 700);
}

// The switches that open a page as a registered window close the activity
// window and take the window manager's active window in its place.
TEST_F(Library, AModelSwitchClosesTheActivityWindowAndTakesTheActiveOne) {
    start();
    UIMainMenu* menu = UIMainMenu::Current();
    ASSERT_EQ(menu->mActivityWindow.lock(), wnd);  // the library registered itself
    menu->UpdateShopModel();
    game->run(0.3);
    EXPECT_FALSE(LevelWnd::Exist());
    ASSERT_TRUE(ShopWnd::Exist());
    EXPECT_EQ(menu->mActivityWindow.lock(), WindowManager::ActiveWindow());
    EXPECT_EQ(menu->mActivityWindow.lock(), ShopWnd::Instance());
    menu->UpdateSongModel();
    game->run(0.5);
    EXPECT_FALSE(ShopWnd::Exist());
    EXPECT_TRUE(LevelWnd::Exist());
}

TEST_F(Library, FavouritesFollowTheHeartToggles) {
    start();
    wnd->SelectTab(LevelWnd::kFavourite);
    game->run(0.2);
    UISongPart* part = wnd->FavoritePart();
    ASSERT_TRUE(part);
    ASSERT_TRUE(part->Cards().empty());
    const float empty = part->Size().y;
    const SongData* song = SongDataManager::Instance().GetItem(1003);
    song->SetFevorite(1);
    GlobalFunc::SendMessage(nullptr, "", EMessageType::FavoriteDisplay, song->Name);
    game->run(0.1);
    ASSERT_EQ(part->Cards().size(), 1u);
    EXPECT_EQ(part->Cards()[0]->GetSongId(), 1003);
    EXPECT_FLOAT_EQ(part->Size().y, empty + UISongPart::kCardPitch);
    song->SetFevorite(0);
    GlobalFunc::SendMessage(nullptr, "", EMessageType::FavoriteDisplay, song->Name);
    game->run(0.1);
    EXPECT_TRUE(part->Cards().empty());
    EXPECT_FLOAT_EQ(part->Size().y, empty);
}

// The library asks for a rating on its own only from its second showing in a
// process, after two three-star results, and twice a day at most.
TEST_F(Library, TheRatePromptWaitsForGoodRunsAndComesTwiceADayAtMost) {
    start();
    auto reopen = [&] {
        if (RateUsWnd::Exist()) RateUsWnd::Instance()->Close();
        LevelWnd::Instance()->Close();
        game->run(0.2);
        GlobalFunc::OpenWnd<LevelWnd>();
        ASSERT_TRUE(game->runToLibrary());
        game->run(0.3);
    };
    DataManager::SetDayAchieveThreeStarCount(2);
    EXPECT_FALSE(RateUsWnd::Exist());  // the first showing of the process offers nothing
    reopen();
    EXPECT_TRUE(RateUsWnd::Exist());
    EXPECT_EQ(DataManager::OpenRateUsCount(), 1);
    EXPECT_EQ(DataManager::DayAchieveThreeStarCount(), 0);
    reopen();
    EXPECT_FALSE(RateUsWnd::Exist());  // no new three-star results
    DataManager::SetDayAchieveThreeStarCount(2);
    reopen();
    EXPECT_EQ(DataManager::OpenRateUsCount(), 2);
    DataManager::SetDayAchieveThreeStarCount(3);
    reopen();
    EXPECT_FALSE(RateUsWnd::Exist());  // twice today already
}

TEST_F(Library, TheSearchWindowHoldsBackAppOpenAdsWhileOpen) {
    start();
    GlobalFunc::OpenWnd<SearchSongWnd>();
    game->run(0.3);
    EXPECT_TRUE(OpenAdManager::isDIY());
    EXPECT_TRUE(OpenAdManager::pauseOnOther());
    Object* back = SearchSongWnd::Instance()->Control("BtnBack");
    ASSERT_TRUE(back);
    PointerEventData press(back->world());
    EventTriggerListener::Get(*back).onPointerClick(press);
    EXPECT_FALSE(OpenAdManager::isDIY());
    EXPECT_FALSE(OpenAdManager::pauseOnOther());
}

// A banner in the UI root's card: group 1 carries it after its sixth song,
// reports it, and the card's tap reports the library's placement.
TEST_F(Library, GroupOneCarriesTheCrossPromotionCard) {
    start();
    UIRoot* root = UIRoot::Instance();
    ASSERT_TRUE(root);
    AdBannerCache banner;
    banner.app_name = "promo_app";
    banner.app_url = "https://example.org/app";
    LevelWnd::EquipBannerCard(*root);
    root->SetBannerData(&banner);
    Object* card = root->GetAdBanner();
    ASSERT_TRUE(card);
    ASSERT_TRUE(card->getComponentInChildren<AdBannerItem>(true));
    EXPECT_EQ(card->getComponentInChildren<AdBannerItem>(true)->showPlacement, "btn_main_pelkad");
    LevelWnd::Instance()->Close();
    game->run(0.2);
    GlobalFunc::OpenWnd<LevelWnd>();
    ASSERT_TRUE(game->runToLibrary());
    game->run(0.5);
    UISongGroup* first = nullptr;
    for (UISongGroup* g : LevelWnd::Instance()->GetSongList())
        if (g->GroupId() == 1 && g->object().activeInHierarchy()) first = g;
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->HasShowAdBanner);
    EXPECT_TRUE(card->activeInHierarchy());
    const std::size_t n = first->ActiveSlots().size();
    EXPECT_FLOAT_EQ(first->Size().y, 120 + UISongGroup::kDIYHeight + UISongGroup::kBannerPitch +
                                         static_cast<float>(n) * first->SingleItemHeight() +
                                         UISongGroup::kFooter);
    // Group 1 holds six songs: the banner begins where the sixth card ends
    // (offsets below the 120-unit title block).
    ASSERT_EQ(n, 6u);
    EXPECT_FLOAT_EQ(-RectTransform::of(*card).anchoredPosition().y,
                    first->SlotOffset(5) - 120 + first->SingleItemHeight());
}

}  // namespace
}  // namespace qv::game::test
