/*
 * Runs the song library window. Opening binds the controls and listeners, and the window object's
 * start callback then restores the remembered tab and position. The main tab is a list of reused
 * views: InitLevelData copies the song groups into itemDatas, computeHeights sizes them, and the
 * scroller calls back for heights, fills and scroll moves. Scrolling hides cards out of view and,
 * when the page changes, switches theme and backdrop. Other tabs keep their own lists, reached
 * through TabList. A refresh message updates what is already built, and closing removes the
 * listeners before it closes the parts.
 */
#include "songlist/library/level_wnd.h"

#include <algorithm>
#include <cmath>

#include "core/game_context.h"
#include "core/messages.h"
#include "core/provided.h"
#include "core/render_quality.h"
#include "data/constant_data.h"
#include "data/data_manager.h"
#include "data/group_theme_data.h"
#include "data/shared_values.h"
#include "data/song_data_manager.h"
#include "data/song_rules.h"
#include "level/judge/score_controller.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/canvas/toggle.h"
#include "platform/scene/template_library.h"
#include "platform/scene/world.h"
#include "resources/theme_manager.h"
#include "services/promo/ad_banner.h"
#include "services/remote_data.h"
#include "services/season_period.h"
#include "songimport/video_player_wnd.h"
#include "songlist/card/ui_song_item.h"
#include "songlist/library/mono_event.h"
#include "songlist/library/rate_us_window.h"
#include "songlist/library/search_song_wnd.h"
#include "songlist/library/ui_back_to_top.h"
#include "songlist/library/ui_main_menu.h"
#include "songlist/library/ui_song_group.h"
#include "songlist/library/ui_song_list.h"
#include "songlist/library/ui_song_part.h"
#include "songlist/preview/try_play_song.h"
#include "ui/backdrop/backdrop_colors.h"
#include "ui/common/ui_mask.h"
#include "ui/event_trigger_listener.h"
#include "ui/lists/infinite_scroll.h"
#include "ui/lists/scroll_view_model_and_effect_clip.h"
#include "ui/lists/ui_tab_menus.h"
#include "ui/open_window.h"
#include "ui/sound.h"
#include "ui/ui_root.h"

namespace qv::game {
namespace {

// A control that is not found becomes an empty id, so a lookup made with it later has to be
// checked for null.
ObjectId idOf(Object* o) {
    return o ? o->id() : ObjectId{};
}

// One frame later: the weapon cards of the lists show or hide their models.
Routine delaySendMessage(bool active) {
    co_await nextFrame();
    // Sent without a sender: the routine runs on the UI root and can outlast the window that
    // started it, so it holds no pointer to that window.
    GlobalFunc::SendMessage(nullptr, kFilterLevel, EMessageType::SetInsertEquipActive, active);
}

void remeasureClip(Object* view) {
    if (!view) return;
    if (auto* clip = view->getComponentInChildren<ScrollViewModelAndEffectClip>(true))
        clip->GetArea(true);
}

}  // namespace

// Turns the scroll position, 1 at the top and 0 at the bottom, into an entry index that counts
// every entry as equally tall. With 10 entries, p = 0.75 gives ceil(2.5) - 1 = 2 and p = 0 gives
// 9. At p = 1 the result is -1, which the last line raises to 0. A negative p from pulling past
// the bottom counts as 0, so the index stays below entries.
int LevelWnd::PageOf(float p, int entries) {
    int page =
        static_cast<int>(std::ceil((1 - std::max(p, 0.0f)) * static_cast<float>(entries))) - 1;
    return std::max(page, 0);
}

// ---- opening ----

bool LevelWnd::OnOpen() {
    if (RenderQuality* quality = provided<RenderQuality>("LevelWnd")) quality->ResetResolution();
    // Only stores the callback here. OnHandleStart works on the views that bindChildren looks up
    // below, so it must not run before that.
    if (auto* events = WndObject()->getComponent<MonoEvent>())
        events->onStartCallback = [this] { OnHandleStart(); };
    // Has to come before the rest of opening, which reads the search box, tab menu, badge and main
    // view it binds.
    bindChildren();
    DataManager::mAuditionId() = -1;
    // The box shows the first paid song of the hot list as a suggestion; a
    // hot list without one leaves the box's own hint.
    if (Text* text = songText.get()) {
        // The result can be empty or hold an empty optional, so both are tested before the name is
        // read.
        std::vector<std::optional<SongData>> first = GlobalFunc::GetUnlockSeveralSongs(1);
        text->text = !first.empty() && first.front() ? first.front()->Name : std::string();
        if (Object* box = WndObject()->world().get(SearchBox))
            if (Object* hint = Control("Hint", box)) hint->setActive(text->text.empty());
    }
    if (Object* box = WndObject()->world().get(SearchBox))
        EventTriggerListener::Get(*box).onPointerClick = [](PointerEventData&) {
            GlobalFunc::OpenWnd<SearchSongWnd>();
        };
    WinStyle() =
        WinStyle() + (WindowStyle::ShowResources | WindowStyle::Background | WindowStyle::MainMenu);
    if (UITabMenus* tabs = mTabMenus.get()) {
        tabs->Initialize();
        tabs->addToggleChange([this](int index, Toggle& toggle) { OnToggleChange(index, toggle); });
    }
    if (Object* badge = WndObject()->world().get(badgeObj)) badge->setActive(false);
    // The button exists only when the window opened during the season, so later uses test
    // backtotop for null and not just the date.
    if (GlobalFunc::DuringChristmas())
        if (UIRoot* root = UIRoot::Instance()) {
            Object* guide = root->SafeLayer(ECanvasLayer::Guide);
            backtotop = UIItem::Make<UIBackToTop>(guide, "UIBackToTop");
            if (Object* o = backtotop->SelfObject()) o->setAsFirstSibling();
        }
    // Heard at once: the library's own activation and the home scene's
    // refresh come in the frame it opens.
    constexpr ListenerTiming now = ListenerTiming::Immediate;
    // Each of these three registrations has its counterpart in OnClose with the same type, filter
    // and timing. A listener added here needs one there too, or messages would still reach a
    // closed window.
    GlobalFunc::addListener<&LevelWnd::UpdateAllSong>(EMessageType::UpdataAllSkinWeaponAndSong, "",
                                                      this, now);
    GlobalFunc::addListener<&LevelWnd::GetInsertEquip>(EMessageType::GetInsertEquip, "", this, now);
    GlobalFunc::addListener<&LevelWnd::TryWeaponSetActive>(EMessageType::SetInsertEquipActive, "",
                                                           this, now);
    if (ScoreController* score = ScoreController::existing()) score->ClearBuff();
    if (VideoPlayerWnd::Exist()) VideoPlayerWnd::Instance()->Close();
    tabBuilt.fill(false);
    remeasureClip(WndObject()->world().get(tabViews[kMain]));
    ShowCrossPromotion();
    return WindowBase::OnOpen();
}

// The flag lives in the game context, keyed by a type local to this function, so it outlasts the
// window and no other code can reach it by that key. It starts true again with a new context.
bool& LevelWnd::isFirstBanner() {
    struct Flag {
        bool first = true;
    };
    return GameContext::current().statics<Flag>(typeid(Flag)).first;
}

// Also decides in computeHeights whether the first group gets one slot more, so a change in the
// answer calls for new heights.
bool LevelWnd::bannerInUse() {
    UIRoot* root = UIRoot::Instance();
    return root && root->InitBannerData();
}

// Without an available banner the first call only clears the flag, and later calls start a delayed
// request. With one, the card is put in place and filled at once.
void LevelWnd::ShowCrossPromotion() {
    AdBanner* banner = AdBanner::Instance();
    if (!banner) return;
    if (!banner->IsAvailable()) {
        // The first library of a process leaves the promotion list time to
        // load; later ones ask for a banner a little after opening.
        if (isFirstBanner())
            isFirstBanner() = false;
        else if (UIRoot* root = UIRoot::Instance())
            startRoutine(*root, CacheBannerLater());
        return;
    }
    // Tested before PopBanner, so a switched-off promotion takes no banner out of the queue.
    if (RemoteData::GetInt(RemoteData::Key::switcher_main) != 1) return;
    UIRoot* root = UIRoot::Instance();
    if (!root) return;
    EquipBannerCard(*root);
    if (std::optional<AdBannerCache> next = banner->PopBanner()) root->SetBannerData(&*next);
}

void LevelWnd::EquipBannerCard(UIRoot& root) {
    // The UI root only holds the card's place; its view comes with the first banner.
    Object* holder = root.GetAdBanner();
    // Inactive children count as well, so opening the library again finds the card made earlier
    // and adds no second one.
    if (!holder || holder->getComponentInChildren<AdBannerItem>(true)) return;
    auto made = GameContext::current().templates().instantiate("ui/AdBannerItem", *holder);
    if (!made.ok()) return;
    RectTransform::of(**made).stretchToParent();
}

// The banner is looked up again after the wait and no window state is read by then, because the
// routine runs on the UI root and the window may have closed.
Routine LevelWnd::CacheBannerLater() {
    co_await waitSeconds(kBannerCacheDelay);
    if (AdBanner* banner = AdBanner::Instance()) banner->CacheBanner();
}

void LevelWnd::bindChildren() {
    SearchBox = idOf(Control("SearchBox"));
    if (Object* box = WndObject()->world().get(SearchBox))
        if (Object* label = Control("Text", box)) songText = label->getComponent<Text>();
    mTabsRoot = idOf(Control("TabMenus"));
    if (Object* tabs = WndObject()->world().get(mTabsRoot))
        mTabMenus = tabs->getComponent<UITabMenus>();
    // A name's place in this array is its tab's index, so the order has to follow the tab
    // constants; a swap would bind a tab to another tab's view.
    static constexpr std::array<const char*, kTabCount> kViews{
        "MainView", "YTBView", "HotView", "TabThreeView", "PopView", "EdmView", "FavouriteView"};
    for (int i = 0; i < kTabCount; ++i)
        tabViews[static_cast<std::size_t>(i)] = idOf(Control(kViews[static_cast<std::size_t>(i)]));
    if (Object* main = WndObject()->world().get(tabViews[kMain]))
        mMainContent = idOf(Control("Content", main));
    badgeObj = idOf(Control("badgeItem"));
}

void LevelWnd::OnHandleStart() {
    if (UIRoot* root = UIRoot::Instance()) {
        root->UpdateResource(kHomeResources);
        UIRoot::SetMainActivityWindow(shared_from_this());
    }
    SetScrollPosition();
    GlobalFunc::PlayBackMusic();
    GlobalFunc::ChangeMusicNotes();
    if (UIRoot* root = UIRoot::Instance()) startRoutine(*root, delaySendMessage(false));
    OnHandleActive();
    DataManager::IsFirstSong() = false;
}

// Restores what SetPositionRecord saved. The main tab is filled directly, and any value outside
// the tab range, such as kTabCount, is replaced by kMain, so the index used below is valid.
void LevelWnd::SetScrollPosition() {
    int tab = ConstantData::currentTab();
    if (tab > kMain && tab < kTabCount) {
        SelectTab(tab);
    } else {
        ConstantData::currentTab() = kMain;
        InitLevelData();
    }
    // Comes after the tab is set up, because moveTabTo does nothing for a tab whose list does not
    // exist yet.
    moveTabTo(ConstantData::currentTab(), ConstantData::contentPosition());
}

void LevelWnd::OnHandleActive() {
    if (UIRoot* root = UIRoot::Instance())
        if (UIMask* mask = root->Mask()) mask->EnableMask(false);
    if (GlobalFunc::DuringChristmas() && backtotop) backtotop->Show();
    GlobalFunc::StartBackgroudLoad();
    OfferRateUs();
}

void LevelWnd::OfferRateUs() {
    // The first activation of a process offers nothing; later ones ask after
    // two more three-star results, at most twice a day.
    if (DataManager::IsFirstOpenShowRateUs()) {
        DataManager::IsFirstOpenShowRateUs() = false;
        return;
    }
    // With two results counted, the offer goes ahead at an open count of 0 or 1 and stops at 2.
    if (DataManager::DayAchieveThreeStarCount() < 2 || DataManager::OpenRateUsCount() > 1) return;
    DataManager::SetOpenRateUsCount(DataManager::OpenRateUsCount() + 1);
    // Clearing the results is what makes the next offer wait for two more. Both counters change
    // before the window is asked for, so the offer counts even if no rating window is provided.
    DataManager::SetDayAchieveThreeStarCount(0);
    if (RateUsWindow* rateUs = provided<RateUsWindow>("LevelWnd::OfferRateUs")) rateUs->Open();
}

// ---- the main tab ----

void LevelWnd::InitLevelData() {
    Object* main = WndObject()->world().get(tabViews[kMain]);
    if (!main) return;
    // The scroller is looked up once and kept; inactive children are searched too, since the main
    // view is only switched on further down.
    if (!songScroller) songScroller = main->getComponentInChildren<InfiniteScroll>(true);
    InfiniteScroll* scroller = songScroller.get();
    if (!scroller) {
        GameLog::Error("LevelWnd: the main view has no InfiniteScroll");
        return;
    }
    scroller->OnHeight = [this](int i) { return OnHeightItem(i); };
    scroller->OnFill = [this](int i, Object& view) { OnScrollFillItem(i, view); };
    scroller->OnPull = [](InfiniteScroll::Direction) {};
    scroller->OnScroll = [this](float p) { OnScroll(p); };
    // This shared list runs parallel to itemDatas: element i is the level of entry i. OnScroll
    // indexes it by page, so both are rebuilt together, and a group left out of one has to be left
    // out of the other.
    GlobalFunc::GroupSort().clear();
    main->setActive(true);
    // The heights of an empty card and of one slot, from a pooled card.
    if (UIRoot* root = UIRoot::Instance())
        if (Object* card = root->GetSongGroupGameObject())
            if (auto* group = card->getComponent<UISongGroup>()) {
                // If no pooled card can be had, both heights keep their earlier values.
                mGroupHeight = group->GroupHeigth();
                mSlotHeight = group->SingleItemHeight();
            }
    itemDatas.clear();
    const auto& groups = SongDataManager::Instance().GetSongGroups();
    bool season = GlobalFunc::DuringChristmas();
    for (const auto& group : groups) {
        if (season && group.level == -1) continue;
        GroupEntry entry{group.level, {}};
        for (const SongData* song : group.songs) entry.songs.push_back(*song);
        itemDatas.push_back(std::move(entry));
        GlobalFunc::GroupSort().push_back(group.level);
    }
    computeHeights();
    // Has to be emptied before the views are filled from the new data. OnScrollFillItem would
    // otherwise find the same index recorded for a view and leave its old songs in place.
    filledEntries.clear();
    scroller->InitData(static_cast<int>(groups.size()));
    songGroups.clear();
    for (Object* view : scroller->Views()) songGroups.push_back(view->id());
    if (ThemeManager* themes = ThemeManager::Instance()) themes->ChangeTheme();
    remeasureClip(main);
    // From here on UpdateAllSong may touch the main list; before this its views and heights are
    // not ready.
    mInit = true;
}

// Keeps itemHeights parallel to itemDatas. With a group height of 100 and a slot height of 50, a
// group of 3 songs takes 100 + 50 * 3 = 250. Group 1 with the same 3 songs takes 300 for its
// imported-songs card, or 350 when the banner is in use.
void LevelWnd::computeHeights() {
    itemHeights.clear();
    for (const GroupEntry& entry : itemDatas) {
        auto n = static_cast<float>(entry.songs.size());
        if (entry.id == 1) n += 1;                   // the imported-songs card
        if (entry.id == 1 && bannerInUse()) n += 1;  // the cross-promotion card
        itemHeights.push_back(mGroupHeight + mSlotHeight * n);
    }
}

// An index without an entry gets height 0, and fractions are cut off: 250.75 becomes 250.
int LevelWnd::OnHeightItem(int index) const {
    if (index < 0 || index >= static_cast<int>(itemHeights.size())) return 0;
    return static_cast<int>(itemHeights[static_cast<std::size_t>(index)]);
}

void LevelWnd::OnScrollFillItem(int index, Object& view) {
    if (index < 0 || index >= static_cast<int>(itemDatas.size())) return;
    auto* group = view.getComponent<UISongGroup>();
    if (!group) return;
    // The list refills every view whenever the first one changes; a card
    // that already shows this entry in this window keeps its cards.
    int& shown = filledEntries.try_emplace(view.id().slot, -1).first->second;
    // The record is kept per view, not per entry. A view that shows entry 3 and is asked for 3
    // again returns here; reused for entry 7, it is refilled. A new view starts at -1, which is no
    // valid index, so its first fill goes through.
    if (shown == index) return;
    shown = index;
    const GroupEntry& entry = itemDatas[static_cast<std::size_t>(index)];
    group->mGroupId = entry.id;
    group->SetData(SongListData{entry.songs});
    group->SetTitle(std::to_string(entry.id));
    // A freshly filled card is culled at once, as no scroll event need follow the fill.
    cullGroupCards();
}

void LevelWnd::cullGroupCards() {
    InfiniteScroll* scroller = songScroller.get();
    if (!scroller || !scroller->scroll()) return;
    auto view = scroller->scroll()->viewRect().worldCorners();
    // Corner 1 is the view's top left and corner 0 its bottom left, so the group receives the top
    // edge first, then the bottom. Inactive cards are passed over.
    for (Object* card : scroller->Views())
        if (auto* group = card->getComponent<UISongGroup>(); group && card->activeSelf())
            group->CullSlots(view[1].y, view[0].y);
}

void LevelWnd::OnScroll(float p) {
    cullGroupCards();
    const std::vector<int>& sort = GlobalFunc::GroupSort();
    int page = PageOf(p, static_cast<int>(itemDatas.size()));
    // Culling above runs on every move, but the theme and backdrop change only when the page does,
    // which keeps the costlier work out of ordinary scrolling.
    if (page != mCurrentGroup) {
        mCurrentGroup = page;
        DataManager::SetSelectedTheme(page);
        // A group of level 0 leaves the current theme as it is. A level without a theme row
        // borrows row 1, and if that is missing too the theme also stays. The backdrop still
        // changes with the page in these cases.
        if (page < static_cast<int>(sort.size()) && sort[static_cast<std::size_t>(page)] != 0) {
            auto& themes = GroupThemeDataManager::Instance();
            const GroupThemeData* row = themes.GetItem(sort[static_cast<std::size_t>(page)]);
            if (!row) row = themes.GetItem(1);
            if (row) GlobalFunc::mCurrentTheme() = row->ThemeId;
        }
        GlobalFunc::ChangeBackground(page);
        if (ThemeManager* manager = ThemeManager::Instance()) manager->ChangeTheme();
    }
    if (backtotop) {
        RectTransform* content = RectTransform::find(WndObject()->world().get(mMainContent));
        float y = content ? content->anchoredPosition().y : 0;
        // Less than 20 units of scroll counts as the top: 15 hides the button, while 20 shows it
        // if the season is still on. Missing content reads as 0 and hides it.
        if (y < 20)
            backtotop->Hide();
        else if (GlobalFunc::DuringChristmas())
            backtotop->Show();
    }
}

// Inactive groups are included, and a window without its object gives an empty list.
std::vector<UISongGroup*> LevelWnd::GetSongList() const {
    std::vector<UISongGroup*> out;
    if (Object* content = WndObject() ? WndObject()->world().get(mMainContent) : nullptr)
        content->getComponentsInChildren(out, true);
    return out;
}

// ---- positions ----

float LevelWnd::tabPosition(int tab) const {
    if (tab == kMain) return songScroller ? songScroller->CurrentPosition() : 0;
    if (tab == kFavourite) {
        Object* part = mFaoriteSongPart ? mFaoriteSongPart->SelfObject() : nullptr;
        return part && part->parent() ? part->parent()->transform().localPosition().y : 0;
    }
    UISongList* list = TabList(tab);
    return list ? list->CurrentPosition() : 0;
}

void LevelWnd::moveTabTo(int tab, float position) {
    if (tab == kMain) {
        if (songScroller) songScroller->UpdatePos(position);
    } else if (tab == kFavourite) {
        Object* part = mFaoriteSongPart ? mFaoriteSongPart->SelfObject() : nullptr;
        if (RectTransform* content = part ? RectTransform::find(part->parent()) : nullptr) {
            glm::vec2 at = content->anchoredPosition();
            // The saved value is a local y, but the anchored position is what gets set, and the
            // two can differ by a fixed offset. Moving by the difference avoids converting: at
            // local y -300 and anchored y 0, a saved 100 gives a shift of 400, so anchored y
            // becomes 400 and local y 100.
            float shift = position - content->transform().localPosition().y;
            content->setAnchoredPosition({at.x, at.y + shift});
        }
    } else if (UISongList* list = TabList(tab)) {
        list->MoveTo(position);
    }
}

void LevelWnd::SetPositionRecord() {
    // Tab and position are saved as a pair, since the position means nothing without the tab it
    // was read from.
    ConstantData::currentTab() = mCurrentTab;
    ConstantData::contentPosition() = tabPosition(mCurrentTab);
}

// With tag set, the library goes to the main tab and its top. Without it the current tab stays
// selected and only its own list moves; tabs after kTabThree keep their position.
void LevelWnd::SetBackToTop(bool tag) {
    if (UIMainMenu* menu = UIMainMenu::Current()) {
        menu->SetToggle(0, true);
        menu->SetToggle(1, false);
        menu->SetToggle(2, false);
    }
    if (tag) {
        SelectTab(kMain);
        if (songScroller) songScroller->MoveToSide(InfiniteScroll::Direction::Top);
        return;
    }
    if (mCurrentTab == kMain) {
        if (songScroller) songScroller->MoveToSide(InfiniteScroll::Direction::Top);
    } else if (mCurrentTab <= kTabThree) {
        Object* view = TabView(mCurrentTab);
        if (auto* scroller = view ? view->getComponentInChildren<InfiniteScroll>(true) : nullptr)
            scroller->MoveToSide(InfiniteScroll::Direction::Top);
    }
}

void LevelWnd::SetChrismasUnlockPosition(int /*chrisIndex*/) {
    SelectTab(kMain);
    // Position 1 is the top, which PageOf maps to page 0. If page 0 is already current, OnScroll
    // changes no theme, so the theme change below is made in any case.
    OnScroll(1);
    // Follows OnScroll, which may set a page backdrop of its own that would otherwise replace this
    // one.
    GlobalFunc::SetInitBackGround();
    if (ThemeManager* themes = ThemeManager::Instance()) themes->ChangeTheme();
}

// ---- activation ----

void LevelWnd::GetInsertEquip(const Message& /*message*/) {}

void LevelWnd::TryWeaponSetActive(const Message& /*message*/) {}

void LevelWnd::sendInsertEquipActive(bool active) {
    GlobalFunc::SendMessage(this, kFilterLevel, EMessageType::SetInsertEquipActive, active);
}

void LevelWnd::OnActive() {
    sendInsertEquipActive(true);
    remeasureClip(WndObject()->world().get(tabViews[kMain]));
    WindowBase::OnActive();
}

void LevelWnd::OnDeactive() {
    if (backtotop) backtotop->Hide();
    if (UIRoot* root = UIRoot::Instance()) startRoutine(*root, delaySendMessage(false));
    WindowBase::OnDeactive();
}

bool LevelWnd::OnClose() {
    constexpr ListenerTiming now = ListenerTiming::Immediate;
    // The listeners go first, so that no refresh message reaches the window while its parts are
    // closing.
    GlobalFunc::removeListener<&LevelWnd::UpdateAllSong>(EMessageType::UpdataAllSkinWeaponAndSong,
                                                         "", this, now);
    GlobalFunc::removeListener<&LevelWnd::GetInsertEquip>(EMessageType::GetInsertEquip, "", this,
                                                          now);
    GlobalFunc::removeListener<&LevelWnd::TryWeaponSetActive>(EMessageType::SetInsertEquipActive,
                                                              "", this, now);
    if (TryPlaySong* preview = DataManager::tryPlaySong().get()) preview->Stop();
    if (InfiniteScroll* scroller = songScroller.get())
        for (Object* view : scroller->Views())
            if (auto* group = view->getComponent<UISongGroup>()) group->DisableClose();
    songGroups.clear();
    // A tab that was never built has no list, hence the test on each entry.
    for (int tab : {kHot, kTabThree, kPop, kEdm})
        if (auto& list = mLists[static_cast<std::size_t>(tab)]) list->Close();
    if (mFaoriteSongPart) mFaoriteSongPart->Close();
    if (mLists[kYTB]) mLists[kYTB]->Close();
    if (mDIYSongPart) mDIYSongPart->Close();
    if (backtotop) backtotop->Close();
    return WindowBase::OnClose();
}

// ---- refresh ----

void LevelWnd::UpdateAllSong(const Message&) {
    if (!Exist()) return;
    if (InfiniteScroll* scroller = songScroller.get(); scroller && mInit) {
        // The visible groups are updated directly. A refill through OnScrollFillItem would skip
        // them, because each view still shows the index recorded for it.
        for (Object* view : scroller->Views())
            if (auto* group = view->getComponent<UISongGroup>()) group->OnReallyUpdate();
        // The song counts in itemDatas are unchanged here, but the banner may have come into use
        // or gone since, which changes the height of group 1. The scroller has to see the new
        // heights before it works out sizes and positions again.
        computeHeights();
        scroller->TryCalcSizesPositions();
        scroller->UpdateVerticalForce();
    }
    for (int tab : {kHot, kTabThree})
        if (UISongList* list = TabList(tab)) list->UpdateCards();
    if (mFaoriteSongPart) mFaoriteSongPart->UpdateCards();
    for (int tab : {kYTB, kPop, kEdm})
        if (UISongList* list = TabList(tab)) list->UpdateCards();
    if (Object* badge = WndObject()->world().get(badgeObj)) badge->setActive(false);
}

}  // namespace qv::game
