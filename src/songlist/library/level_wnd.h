#pragma once
// The home song library (template "ui/LevelWnd"): seven tabs of songs behind
// the bottom menu. Tab 0 is the main list, one group card per song group in a
// pooled list whose scroll position picks the colour theme; the other tabs
// are built the first time they are chosen: five flat lists and "Mine", the
// imported songs over the favourites. A tap on a card records the tab and the
// list position; the next library window opens there again.
//
// The window's object rests at local x = -width/2 (its pivot is its left
// edge), the place the bottom menu gives the songs page.

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "data/song_data.h"
#include "platform/canvas/text.h"
#include "platform/scene/component_ref.h"
#include "platform/scene/object_id.h"
#include "platform/scene/routine.h"
#include "ui/lists/infinite_scroll.h"
#include "ui/lists/ui_tab_menus.h"
#include "ui/window.h"

namespace qv {
class Toggle;
struct Message;
}  // namespace qv

namespace qv::game {

class UIBackToTop;
class UIRoot;
class UISongGroup;
class UISongList;
class UISongPart;

class LevelWnd : public Window<LevelWnd> {
  public:
    static constexpr int kTabCount = 7;
    enum Tab { kMain = 0, kYTB = 1, kHot = 2, kTabThree = 3, kPop = 4, kEdm = 5, kFavourite = 6 };
    static constexpr int kHomeResources = 14;  // stars, gems and revive coins on the bar

    struct GroupEntry {
        int id = 0;
        std::vector<SongData> songs;
    };

    // Group 1 never carries the weapon offer card.
    bool needInsertCard() const { return false; }

    // The main list's page (entry index) at the normalized scroll position p
    // (1 the top, 0 the bottom) of a list of `entries` entries.
    static int PageOf(float p, int entries);

    void SetPositionRecord();
    // The songs page of the menu; with tag the main tab glides to its top,
    // without it the shown tab (tabs 0 to 3) does.
    void SetBackToTop(bool tag);
    // Gives the UI root's cross-promotion holder its banner view, once.
    static void EquipBannerCard(UIRoot& root);
    // Back to the top of the library for the seasonal unlock: the first
    // entry's theme, the backdrop's colours at once and a theme change.
    void SetChrismasUnlockPosition(int chrisIndex);
    // Every group card under the main content, inactive ones too.
    std::vector<UISongGroup*> GetSongList() const;
    void UpdateAllSong(const Message& message);
    // Heard while open; the library's own weapon offers hear the same
    // messages and show or hide themselves, so here they change nothing.
    void GetInsertEquip(const Message& message);
    void TryWeaponSetActive(const Message& message);
    void OnScroll(float p);
    // Turns tab `index`'s toggle on (which builds and shows it).
    void SelectTab(int index);

    int CurrentTab() const { return mCurrentTab; }
    InfiniteScroll* MainScroller() const { return songScroller.get(); }
    UISongList* TabList(int tab) const;
    UISongPart* DIYPart() const { return mDIYSongPart.get(); }
    UISongPart* FavoritePart() const { return mFaoriteSongPart.get(); }
    const std::vector<float>& ItemHeights() const { return itemHeights; }
    const std::vector<GroupEntry>& ItemDatas() const { return itemDatas; }
    // The scroll view of a tab (its view object for lists and "Mine").
    Object* TabView(int tab) const;

    // The group cards that the main list took from the UI root's pool.
    std::vector<ObjectId> songGroups;

  protected:
    bool OnOpen() override;
    void OnActive() override;
    void OnDeactive() override;
    bool OnClose() override;

  private:
    friend class Window<LevelWnd>;
    LevelWnd() = default;

    void bindChildren();
    void OnHandleStart();
    void SetScrollPosition();
    void OnHandleActive();
    void OfferRateUs();
    // Cleared by the first opening of a process that finds no banner ready.
    static bool& isFirstBanner();
    // The UI root's cross-promotion card has a banner: group 1 carries it.
    static bool bannerInUse();
    void ShowCrossPromotion();
    static constexpr float kBannerCacheDelay = 5;  // seconds after opening
    static Routine CacheBannerLater();
    void InitLevelData();
    void computeHeights();
    int OnHeightItem(int index) const;
    void OnScrollFillItem(int index, Object& view);
    // Only the group cards' slots near the view stay on.
    void cullGroupCards();
    void OnToggleChange(int index, Toggle& toggle);
    void buildTab(int index);
    void InitTabList(int tab, std::vector<SongData> songs, int groupImage);
    void InitFavouriteSongView();
    float tabPosition(int tab) const;
    void moveTabTo(int tab, float position);
    void sendInsertEquipActive(bool active);

    Ref<InfiniteScroll> songScroller;
    std::vector<float> itemHeights;
    std::vector<GroupEntry> itemDatas;
    std::map<std::uint32_t, int> filledEntries;  // group view slot -> the entry it shows
    float mGroupHeight = 0, mSlotHeight = 0;     // of the group card template
    int mCurrentGroup = -1;
    int mCurrentTab = 0;
    bool mInit = false;
    std::array<bool, kTabCount> tabBuilt{};
    std::array<ObjectId, kTabCount> tabViews{};
    ObjectId mMainContent, mTabsRoot, SearchBox, badgeObj;
    Ref<Text> songText;
    Ref<UITabMenus> mTabMenus;
    std::array<std::shared_ptr<UISongList>, kTabCount> mLists;
    std::shared_ptr<UISongPart> mDIYSongPart, mFaoriteSongPart;
    std::shared_ptr<UIBackToTop> backtotop;
};

}  // namespace qv::game
