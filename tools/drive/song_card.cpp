/*
 * Finds the card of a song in the open library and scrolls it to the middle of the view. The lists
 * hold cards only for what is near the view, so the search first computes where the song should be
 * from the list's data, jumps there, lets some frames pass, and only then looks for the card
 * object. A second, measured move centres it. The current tab is tried before the main list, and
 * every jump relies on the caller's frame function to let the list catch up.
 */
#include "song_card.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/canvas/rect_transform.h"
#include "platform/scene/world.h"
#include "songlist/card/ui_song_item.h"
#include "songlist/library/level_wnd.h"
#include "songlist/library/ui_song_group.h"
#include "songlist/library/ui_song_list.h"
#include "songlist/library/ui_song_part.h"
#include "ui/lists/infinite_scroll.h"

namespace qv::drive {
namespace {

using game::InfiniteScroll;
using game::LevelWnd;
using game::UISongItem;

constexpr int kSettleFrames = 3;  // frames for a list to refill after a jump

// Call this after every UpdatePos or tab change and before looking up cards or reading their
// corners; otherwise the old layout may be seen.
void settle(const std::function<void()>& frame) {
    for (int i = 0; i < kSettleFrames; ++i) frame();
}

// Vertical world units per canvas unit of a rectangle.
float worldScale(const RectTransform& rect) {
    auto corners = rect.worldCorners();
    float h = rect.size().y;
    // A rectangle 400 canvas units high that spans 200 world units gives 0.5. The fallback of 1
    // avoids dividing by a zero height.
    return h > 0 ? (corners[1].y - corners[0].y) / h : 1;
}

float viewHeight(InfiniteScroll& scroller) {
    ScrollRect* scroll = scroller.scroll();
    return scroll ? scroll->viewRect().size().y : 0;
}

// Scrolls so the card's centre sits at the middle of the list's viewport.
void centre(InfiniteScroll& scroller, UISongItem& card, const std::function<void()>& frame) {
    ScrollRect* scroll = scroller.scroll();
    RectTransform* cardRect = RectTransform::find(&card.object());
    // Without a scroll rect or a card rectangle nothing moves, but the callers still return the
    // card.
    if (!scroll || !cardRect) return;
    RectTransform& view = scroll->viewRect();
    auto v = view.worldCorners();
    auto c = cardRect->worldCorners();
    // The distance between the two centres, positive when the card is below the middle. With a
    // view from 0 to 1000, a card from 200 to 300 and a scale of 0.5, it is (1000 - 500) * 0.5 /
    // 0.5 = 500 canvas units to scroll further down.
    float below = ((v[0].y + v[1].y) - (c[0].y + c[1].y)) * 0.5f / worldScale(view);
    scroller.UpdatePos(std::max(0.0f, scroller.CurrentPosition() + below));
    settle(frame);
}

// The enter button counts only while it is active; blockCast is returned without that check and
// may be null.
Object* tapTarget(UISongItem& card) {
    Object* enter = card.Control("BtnEnter");
    if (enter && enter->activeInHierarchy()) return enter;
    return card.Control("blockCast");
}

UISongItem* cardIn(InfiniteScroll& scroller, int songId) {
    for (Object* view : scroller.Views()) {
        std::vector<UISongItem*> cards;
        view->getComponentsInChildren(cards);
        for (UISongItem* card : cards)
            if (card->GetSongId() == songId) return card;
    }
    return nullptr;
}

// A flat tab list: jump to the song's row, then centre its card.
UISongItem* inList(game::UISongList& list, int songId, const std::function<void()>& frame) {
    InfiniteScroll* scroller = list.Scroller();
    if (!scroller) return nullptr;
    const auto& songs = list.Songs();
    auto at = std::find_if(songs.begin(), songs.end(),
                           [&](const game::SongData& s) { return s.SongId == songId; });
    if (at == songs.end()) return nullptr;
    int song = static_cast<int>(at - songs.begin());
    // Rows holding 0 are the song rows; others are passed over without counting. With rows 1, 0,
    // 0, 2, 0 the song at index 2 is found at row 4.
    int row = 0;
    for (int seen = -1; row < static_cast<int>(list.Rows().size()); ++row)
        if (list.Rows()[static_cast<std::size_t>(row)] == 0 && ++seen == song) break;
    // Row positions run negative down the list while scroll positions run positive, hence the sign
    // change.
    scroller->UpdatePos(std::max(0.0f, -scroller->positionOf(row)));
    settle(frame);
    UISongItem* card = cardIn(*scroller, songId);
    if (card) centre(*scroller, *card, frame);
    return card;
}

// The main list: jump to the song's group card, then centre its slot.
UISongItem* inGroups(LevelWnd& wnd, int songId, const std::function<void()>& frame) {
    InfiniteScroll* scroller = wnd.MainScroller();
    if (!scroller) return nullptr;
    const auto& groups = wnd.ItemDatas();
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const auto& songs = groups[i].songs;
        // A song can be in several groups; if one yields no card, the search goes on to the next
        // group that holds it.
        if (std::none_of(songs.begin(), songs.end(),
                         [&](const game::SongData& s) { return s.SongId == songId; }))
            continue;
        const float groupTop = -scroller->positionOf(static_cast<int>(i));
        scroller->UpdatePos(std::max(0.0f, groupTop));
        settle(frame);
        // Cards far from the view are parked outside the list, so the list
        // first moves to where the slot sits in its group.
        const auto slot = static_cast<std::size_t>(
            std::find_if(songs.begin(), songs.end(),
                         [&](const game::SongData& s) { return s.SongId == songId; }) -
            songs.begin());
        for (game::UISongGroup* group : wnd.GetSongList()) {
            // The group objects are matched by id, since their order need not follow that of the
            // data, and inactive ones are skipped.
            if (group->GroupId() != groups[i].id || !group->object().activeInHierarchy()) continue;
            float view = viewHeight(*scroller);
            float at =
                groupTop + group->SlotOffset(slot) + group->SingleItemHeight() / 2 - view / 2;
            // Puts the slot's middle at the view's middle. With a group top of 2000, a slot offset
            // of 600, an item height of 200 and a view of 1000, this is 2000 + 600 + 100 - 500 =
            // 2200.
            scroller->UpdatePos(std::max(0.0f, at));
            settle(frame);
            if (UISongItem* card = group->FindSongPos(songId)) {
                centre(*scroller, *card, frame);
                return card;
            }
        }
    }
    return nullptr;
}

}  // namespace

std::variant<Object*, std::string> bringSongCardIntoView(int songId,
                                                         const std::function<void()>& frame) {
    // Exist is checked before Instance is used. A failure comes back as the string alternative,
    // worded for the user.
    if (!LevelWnd::Exist()) return std::string("the song library is not open");
    auto wnd = LevelWnd::Instance();
    UISongItem* card = nullptr;
    int tab = wnd->CurrentTab();
    if (game::UISongList* list = wnd->TabList(tab)) card = inList(*list, songId, frame);
    if (!card && tab == LevelWnd::kFavourite)
        for (game::UISongPart* part : {wnd->DIYPart(), wnd->FavoritePart()})
            for (UISongItem* c : part ? part->Cards() : std::vector<UISongItem*>{})
                if (c->GetSongId() == songId) card = c;
    if (!card) {
        // Falling back switches the library to the main tab, and it stays there afterwards, even
        // when the song is not found.
        if (tab != LevelWnd::kMain) {
            wnd->SelectTab(LevelWnd::kMain);
            settle(frame);
        }
        card = inGroups(*wnd, songId, frame);
    }
    if (!card) return fmt::format("song {} has no card in the library", songId);
    Object* target = tapTarget(*card);
    if (!target) return fmt::format("the card of song {} has nothing to tap", songId);
    return target;
}

}  // namespace qv::drive
