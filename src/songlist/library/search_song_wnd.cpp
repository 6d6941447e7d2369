/*
 * Runs the song search window: typed text goes through SearchIngLogic into mSongs, and a scroller
 * shows those rows with a block of popular songs below. OnOpen looks up the controls once and
 * keeps handles that later methods check before use. While the window is active the library window
 * is hidden, and it returns on deactivation.
 */
#include "songlist/library/search_song_wnd.h"

#include "data/song_rules.h"
#include "platform/canvas/event_system.h"
#include "platform/canvas/input_field.h"
#include "platform/canvas/rect_transform.h"
#include "platform/scene/world.h"
#include "services/open_ad_manager.h"
#include "songlist/card/ui_song_item.h"
#include "songlist/library/level_wnd.h"
#include "songlist/library/search_ing_logic.h"
#include "songlist/library/ui_song_list.h"
#include "ui/event_trigger_listener.h"
#include "ui/lists/infinite_scroll.h"

namespace qv::game {
namespace {

ObjectId idOf(Object* o) {
    return o ? o->id() : ObjectId{};
}

}  // namespace

bool SearchSongWnd::OnOpen() {
    WinStyle() = WinStyle() + (WindowStyle::Background | WindowStyle::HideResources);
    closeBtn = idOf(Control("BtnBack"));
    bottomUI = idOf(Control("BottomUI"));
    NotFoundUI = idOf(Control("NotFound"));
    clearInput = idOf(Control("ClearInput"));
    Content = idOf(Control("Content"));
    if (Object* box = Control("SearchBox"))
        mInputText = box->getComponentInChildren<InputField>(true);
    if (Object* list = Control("ScrollContent"))
        songScroller = list->getComponent<InfiniteScroll>();
    // Only direct children that carry a card are kept; OnClose closes them by id.
    if (Object* content = WndObject()->world().get(Content))
        for (Object* child : content->children())
            if (child->getComponent<UISongItem>()) mChildSongsGO.push_back(child->id());
    bindButtons();
    if (InfiniteScroll* scroller = songScroller.get()) {
        scroller->OnHeight = [](int) { return kRowHeight; };
        scroller->OnFill = [this](int i, Object& view) {
            UISongItem* card = view.getComponent<UISongItem>();
            // OnSearch replaces mSongs before the scroller learns the new count, so an index from
            // the longer old list must be refused.
            if (!card || i < 0 || i >= static_cast<int>(mSongs.size())) return;
            const SongData& song = mSongs[static_cast<std::size_t>(i)];
            // A view that already shows this song is left alone, which spares the work when a
            // longer query keeps the row in place.
            if (card->GetSongId() != song.SongId) card->SetData(song);
        };
        scroller->OnPull = [](InfiniteScroll::Direction) {};
        scroller->InitData(0);
    }
    if (InputField* input = mInputText.get()) {
        // Older listeners go first, so one edit runs OnSearch once.
        input->onValueChanged.clear();
        input->onValueChanged.add(input->object(),
                                  [this](const std::string& text) { OnSearch(text); });
    }
    fillHotSongs();
    // No app-open ad while the search is open.
    OpenAdManager::isDIY() = true;
    OpenAdManager::pauseOnOther() = true;
    return WindowBase::OnOpen();
}

void SearchSongWnd::bindButtons() {
    World& world = WndObject()->world();
    if (Object* clear = world.get(clearInput))
        EventTriggerListener::Get(*clear).onPointerClick = [this](PointerEventData&) {
            InputField* input = mInputText.get();
            if (!input) return;
            input->setText("");
            // The player goes on typing into the emptied field.
            input->object().world().service<EventSystem>().setSelected(&input->object());
        };
    if (Object* back = world.get(closeBtn))
        EventTriggerListener::Get(*back).onPointerClick = [this](PointerEventData&) {
            // Lowers both flags raised in OnOpen; they belong to OpenAdManager and would outlast
            // this window.
            OpenAdManager::pauseOnOther() = false;
            OpenAdManager::isDIY() = false;
            Hide();
        };
}

void SearchSongWnd::fillHotSongs() {
    Object* hot = Control("HotSearchSongs");
    if (!hot) return;
    std::vector<std::optional<SongData>> songs = GlobalFunc::GetUnlockSeveralSongs(kHotSongs);
    std::size_t i = 0;
    for (Object* child : hot->children()) {
        UISongItem* card = child->getComponent<UISongItem>();
        if (!card) continue;
        botSongItems.emplace_back(card);
        // A slot the hot list cannot fill keeps its card, with no song.
        if (i < songs.size() && songs[i].has_value()) card->SetData(*songs[i]);
        // Counts cards, not children, and moves on past an empty slot too. If child 0 has no card,
        // child 1 still gets songs[0]; if songs[0] is empty, the next card gets songs[1].
        ++i;
    }
}

void SearchSongWnd::OnSearch(const std::string& text) {
    // Empty text is handled apart because Match would return the whole table for it. The list
    // empties without the no-results notice.
    if (text.empty()) {
        mSongs.clear();
        showResults(0, false);
        return;
    }
    // Copies the shared result, so a later search elsewhere cannot change the rows this scroller
    // fills from.
    mSongs = SearchIngLogic::Instance().Searching(text);
    showResults(static_cast<int>(mSongs.size()), mSongs.empty());
}

void SearchSongWnd::showResults(int count, bool notFound) {
    World& world = WndObject()->world();
    if (InfiniteScroll* scroller = songScroller.get()) {
        scroller->InitData(count);
        MatchViewLayers(*scroller);
    }
    if (Object* notice = world.get(NotFoundUI)) notice->setActive(notFound);
    // The popular songs stay, below the results (off the screen once the
    // results fill it), or below the no-results notice.
    if (Object* bottom = world.get(bottomUI))
        if (RectTransform* rect = RectTransform::find(bottom)) {
            float y = notFound ? kNotFoundDrop : 0;
            // Negative y is downward. If rows were 200 high and the padding 20, 3 results would
            // give -620, just under the last row. With no results and no notice, y is 0 and the
            // block returns to its place.
            if (count > 0) y = -(kListPadding + static_cast<float>(count * kRowHeight));
            rect->setAnchoredPosition(glm::vec2(0, y));
        }
}

// Refills the list from the current mSongs without searching again; the notice and the popular
// songs stay as they are.
void SearchSongWnd::InitData() {
    if (InfiniteScroll* scroller = songScroller.get()) {
        scroller->InitData(static_cast<int>(mSongs.size()));
        MatchViewLayers(*scroller);
    }
}

std::vector<UISongItem*> SearchSongWnd::HotCards() const {
    std::vector<UISongItem*> out;
    for (const Ref<UISongItem>& card : botSongItems)
        if (card && card->object().activeSelf()) out.push_back(card.get());
    return out;
}

bool SearchSongWnd::NotFoundShown() const {
    Object* notice = WndObject() ? WndObject()->world().get(NotFoundUI) : nullptr;
    return notice && notice->activeSelf();
}

void SearchSongWnd::OnActive() {
    // Selects the field at each activation, so the player can type without tapping it first.
    if (InputField* input = mInputText.get()) {
        input->caretBlinkRate = 1;
        input->object().world().service<EventSystem>().setSelected(&input->object());
    }
    // Exist is asked first, so a library that is not open is left alone. OnDeactive does the
    // reverse with the same check.
    if (LevelWnd::Exist()) LevelWnd::Instance()->Hide();
    WindowBase::OnActive();
}

void SearchSongWnd::OnDeactive() {
    if (LevelWnd::Exist()) LevelWnd::Instance()->Show();
    WindowBase::OnDeactive();
}

bool SearchSongWnd::OnClose() {
    World& world = WndObject()->world();
    // The cards are closed before the base class closes the window. Ids are looked up again
    // because a card's object may have gone since OnOpen.
    for (ObjectId id : mChildSongsGO)
        if (Object* o = world.get(id))
            if (auto* card = o->getComponent<UISongItem>()) card->Close();
    for (const Ref<UISongItem>& card : botSongItems)
        if (card) card->Close();
    botSongItems.clear();
    return WindowBase::OnClose();
}

}  // namespace qv::game
