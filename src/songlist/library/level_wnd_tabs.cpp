// The library's tabs: each is built the first time it is chosen.

#include "data/imported_songs.h"
#include "data/song_data_manager.h"
#include "platform/canvas/toggle.h"
#include "platform/scene/world.h"
#include "services/analytic_helper.h"
#include "songlist/library/level_wnd.h"
#include "songlist/library/ui_song_list.h"
#include "songlist/library/ui_song_part.h"
#include "ui/lists/ui_tab_menus.h"

namespace qv::game {
namespace {

std::vector<SongData> tabSongs(SONGTYPE type, int tag) {
    return SongDataManager::Instance().GetTabSongs(type, tag);
}

}  // namespace

// Works through the menu's toggle, so the menu and the shown view stay in step. With no menu, or
// no toggle at this index, the current tab stays.
void LevelWnd::SelectTab(int index) {
    UITabMenus* tabs = mTabMenus.get();
    Toggle* toggle = tabs ? tabs->GetToggle(index) : nullptr;
    if (!toggle) return;
    if (toggle->isOn())
        OnToggleChange(index, *toggle);  // turning it on again raises nothing
    else
        toggle->setIsOn(true);
}

UISongList* LevelWnd::TabList(int tab) const {
    // Only tabs 1 to 5 keep a UISongList: the main tab has songScroller and the last has its two
    // parts. A list tab that is not built yet gives null too.
    if (tab <= kMain || tab >= kFavourite) return nullptr;
    return mLists[static_cast<std::size_t>(tab)].get();
}

Object* LevelWnd::TabView(int tab) const {
    if (tab < 0 || tab >= kTabCount || !WndObject()) return nullptr;
    return WndObject()->world().get(tabViews[static_cast<std::size_t>(tab)]);
}

void LevelWnd::OnToggleChange(int index, Toggle& /*toggle*/) {
    if (index < 0 || index >= kTabCount) return;
    // Hides all seven views before showing one, so it need not know which tab was open and also
    // holds when the same tab is chosen again.
    for (int tab = 0; tab < kTabCount; ++tab)
        if (Object* view = TabView(tab)) view->setActive(false);
    mCurrentTab = index;
    if (Object* view = TabView(index)) view->setActive(true);
    // The view is already active and mCurrentTab already set when the content is built.
    if (!tabBuilt[static_cast<std::size_t>(index)]) buildTab(index);
    // Runs on every change, not just the first build. Pop and Edm fall to the default and send no
    // event, while favourites send two.
    switch (index) {
        case kMain:
            AnalyticHelper::FireEvent(Event_Type::btn_topmain);
            break;
        case kYTB:
            AnalyticHelper::FireEvent(Event_Type::btn_Youtube_tap);
            break;
        case kHot:
            AnalyticHelper::FireEvent(Event_Type::btn_hot);
            break;
        case kTabThree:
            AnalyticHelper::FireEvent("btn_vip");
            break;
        case kFavourite:
            AnalyticHelper::FireEvent(Event_Type::btn_favorite);
            AnalyticHelper::FireEvent(Event_Type::Click_tab_mf);
            break;
        default:
            break;
    }
}

void LevelWnd::buildTab(int index) {
    // Set before the work, so a tab gets one build even when its helper returns early.
    tabBuilt[static_cast<std::size_t>(index)] = true;
    switch (index) {
        case kMain:
            if (!mInit) InitLevelData();
            break;
        case kYTB:
            InitTabList(kYTB, tabSongs(SONGTYPE::YTB, 1), 0);
            break;
        case kHot: {
            // Tag 0 songs come before tag 1 songs: with 3 and 5 of them the list has 8, and the
            // first tag 1 song is at index 3. A song found under both tags is listed twice.
            std::vector<SongData> songs = tabSongs(SONGTYPE::HOT, 0);
            std::vector<SongData> hot = tabSongs(SONGTYPE::HOT, 1);
            songs.insert(songs.end(), hot.begin(), hot.end());
            InitTabList(kHot, std::move(songs), 0);
            break;
        }
        case kTabThree:
            InitTabList(kTabThree, tabSongs(SONGTYPE::VIP, 1), 0);
            break;
        case kPop:
            // Pop and Edm name a group image; the other list tabs pass 0, which InitTabList takes
            // as none.
            InitTabList(kPop, tabSongs(SONGTYPE::POP, 1), SongData::kPopLevel);
            break;
        case kEdm:
            InitTabList(kEdm, tabSongs(SONGTYPE::EDM, 1), SongData::kEdmLevel);
            break;
        case kFavourite:
            InitFavouriteSongView();
            break;
        default:
            break;
    }
}

void LevelWnd::InitTabList(int tab, std::vector<SongData> songs, int groupImage) {
    auto& list = mLists[static_cast<std::size_t>(tab)];
    Object* view = TabView(tab);
    // An existing list is kept, so a second call neither refills it nor replaces the pointer
    // TabList hands out.
    if (list || !view) return;
    list = UIItem::MakeOn<UISongList>(view, view->parent());
    list->TabMenuIndex = tab;
    if (Object* empty = Control("Empty", view)) empty->setActive(songs.empty());
    // The songs are moved away here, so the check for the empty notice has to come first.
    list->SetData(SongListData{std::move(songs)});
    if (groupImage != 0) list->SetGroupImage(groupImage);
}

void LevelWnd::InitFavouriteSongView() {
    Object* view = TabView(kFavourite);
    Object* content = view ? Control("content", view) : nullptr;
    if (!content) return;
    // Each part has its own guard, so a repeated call makes only what is absent. The type is set
    // before SetData, so the part knows its kind when the songs arrive.
    if (!mDIYSongPart) {
        mDIYSongPart = UIItem::Make<UISongPart>(content, "DIYPart");
        mDIYSongPart->partType = UISongPart::PartType::SongDIY;
        mDIYSongPart->SetData(SongListData{GlobalFunc::GetDIYSongs()});
        mDIYSongPart->SetTitle("DIY");
    }
    if (!mFaoriteSongPart) {
        mFaoriteSongPart = UIItem::Make<UISongPart>(content, "FavoritePart");
        mFaoriteSongPart->partType = UISongPart::PartType::SongFavo;
        mFaoriteSongPart->SetData(SongListData{tabSongs(SONGTYPE::FAVORITE, 1)});
        mFaoriteSongPart->SetTitle("favorite");
    }
}

}  // namespace qv::game
