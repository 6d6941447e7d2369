/*
 * Turns the songs of a SongListData into rows of a pooled InfiniteScroll and fills views on
 * request. Initialize looks at the view template once and picks the fill function for bare cards
 * or for cells that can also hold a weapon card. OnUpdate copies the songs, works out the kind of
 * each row and only then gives the scroller its row count, because the fill functions index those
 * copies. Favourite and unlock messages go to the pooled views alone. The listeners added in
 * Initialize are taken off again in OnClose.
 */
#include "songlist/library/ui_song_list.h"

#include <fmt/format.h>

#include "core/messages.h"
#include "core/utils.h"
#include "data/weapon_data.h"
#include "platform/canvas/image.h"
#include "platform/canvas/scroll_rect.h"
#include "platform/scene/world.h"
#include "resources/sprite_manager.h"
#include "songlist/card/ui_song_item.h"
#include "songlist/library/ui_song_container.h"
#include "ui/lists/infinite_scroll.h"
#include "ui/ui_control.h"

namespace qv::game {
namespace {

constexpr int kFirstWeaponRow = 2;  // the first weapon card's row
constexpr int kWeaponStride = 3;    // rows from one weapon card to the next

// The song card of a view: the view itself, or the song of its container.
UISongItem* cardOf(Object& view) {
    if (auto* card = view.getComponent<UISongItem>()) return card;
    auto* cell = view.getComponent<UISongContainer>();
    return cell ? cell->songItem.get() : nullptr;
}

}  // namespace

// Only the view's own layer is compared, so a view already on the list's layer is skipped without
// walking its children.
void MatchViewLayers(InfiniteScroll& scroller) {
    const int layer = scroller.object().layer();
    for (Object* view : scroller.Views())
        if (view->layer() != layer) Utils::SetLayerRecursively(*view, layer);
}

// With 4 songs and 2 weapons the first weapon goes in at 2, giving 0,0,2,0,0, and the second at 5,
// giving 0,0,2,0,0,2. With 1 song and 2 weapons both positions are past the end, so the result is
// 0,2,2. A negative song count is taken as 0, and each song gets exactly one song row, which the
// fill functions rely on.
std::vector<int> UISongList::RowTypes(int songCount, int weaponCount, bool withWeapons) {
    std::vector<int> rows(static_cast<std::size_t>(std::max(songCount, 0)), UISongContainer::kSong);
    if (!withWeapons) return rows;
    std::size_t at = kFirstWeaponRow;
    for (int w = 0; w < weaponCount; ++w) {
        // A position equal to the size is still a valid insert at the end; beyond it the iterator
        // would be out of range, so the card is appended instead.
        if (at > rows.size())
            rows.push_back(UISongContainer::kWeapon);
        else
            rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(at), UISongContainer::kWeapon);
        at += kWeaponStride;
    }
    return rows;
}

bool UISongList::Initialize() {
    Object* self = SelfObject();
    if (!self) return false;
    mScrollRect = self->getComponent<ScrollRect>();
    songScroller = self->getComponent<InfiniteScroll>();
    if (Object* content = Control("Content")) {
        mContent = content->id();
        // Only the lists with a group header carry its image.
        if (Object* image = FindControl(content, "groupImage"))
            groupImage = image->getComponent<Image>();
    }
    // Without a scroller the list fails here, before any callback or listener is set. The other
    // methods still check the reference each time they use it.
    InfiniteScroll* scroller = songScroller.get();
    if (!scroller) {
        GameLog::Error("UISongList: '{0}' has no InfiniteScroll", self->name());
        return false;
    }
    // The views are bare song cards, or cells that can also hold a weapon card.
    Object* prefab = self->world().get(scroller->Prefab);
    // When the prefab object can't be resolved, the name of the template decides instead.
    bool bareCards = prefab ? prefab->getComponent<UISongItem>() != nullptr
                            : scroller->PrefabTemplate.ends_with("UISongItem");
    // Weapons are fetched only for cells that can show them. With bare cards the vector stays
    // empty, so even the weapon tab gets song rows alone and row numbers equal song indices.
    if (!bareCards) TabThreeWeaponDatas = WeaponDataManager::Instance().GetTypeThreeWeapons();
    scroller->OnHeight = [](int) { return kRowHeight; };
    if (bareCards)
        scroller->OnFill = [this](int i, Object& view) { OnScrollFillItemSong(i, view); };
    else
        scroller->OnFill = [this](int i, Object& view) { OnScrollFillItem(i, view); };
    GlobalFunc::addListener<&UISongList::UpdataFavoriteState>(EMessageType::FavoriteDisplay, "",
                                                              this);
    GlobalFunc::addListener<&UISongList::onSongUnlocked>(EMessageType::UnlockSongUI, "", this);
    return UIItem::Initialize();
}

// Data that is missing or of another type empties the list. TabMenuIndex is read here, so it has
// to be set before the update for weapon rows to appear.
bool UISongList::OnUpdate() {
    const auto* songs = DataAs<SongListData>();
    allSongDatas = songs ? songs->songs : std::vector<SongData>{};
    allSongTypes =
        RowTypes(static_cast<int>(allSongDatas.size()),
                 static_cast<int>(TabThreeWeaponDatas.size()), TabMenuIndex == kWeaponTab);
    if (InfiniteScroll* scroller = songScroller.get()) {
        scroller->InitData(static_cast<int>(allSongTypes.size()));
        // Comes after InitData so that views made during that call are moved to the list's layer
        // too.
        MatchViewLayers(*scroller);
    }
    return true;
}

void UISongList::OnScrollFillItemSong(int index, Object& view) {
    if (index < 0 || index >= static_cast<int>(allSongDatas.size())) return;
    UISongItem* card = view.getComponent<UISongItem>();
    const SongData& song = allSongDatas[static_cast<std::size_t>(index)];
    // A pooled view that already shows this song is left alone, which saves a redraw while
    // scrolling. Changes that keep the song id reach the card through UpdateCards or the message
    // handlers.
    if (card && card->GetSongId() != song.SongId) card->SetData(song);
}

// Finds the data of a mixed row by counting the songs and weapons above it. In the rows
// 0,0,2,0,0,2, row 3 has two songs and one weapon above it and shows song index 2; row 5 has four
// songs and one weapon above it and shows weapon index 1. The count starts from the top on each
// call, so its cost grows with the row number.
void UISongList::OnScrollFillItem(int index, Object& view) {
    auto* cell = view.getComponent<UISongContainer>();
    if (!cell || index < 0 || index >= static_cast<int>(allSongTypes.size())) return;
    std::size_t songs = 0, weapons = 0;
    for (int i = 0; i < index; ++i)
        (allSongTypes[static_cast<std::size_t>(i)] == UISongContainer::kWeapon ? weapons : songs)++;
    int kind = allSongTypes[static_cast<std::size_t>(index)];
    if (kind == UISongContainer::kSong) {
        UISongItem* card = cell->songItem.get();
        const SongData& song = allSongDatas[songs];
        if (card && card->GetSongId() != song.SongId) card->SetData(song);
    } else if (UIMonoItem* weapon = cell->InsertCard()) {
        const WeaponData* data = TabThreeWeaponDatas[weapons];
        // The card's data is a pointer to the weapon, so the same pointer means the same weapon
        // and needs no redraw.
        const auto* shown = weapon->DataAs<const WeaponData*>();
        if (!shown || *shown != data) weapon->SetData(data);
    }
    // Set on each fill, even when the card kept its data, because a reused cell may last have
    // shown the other kind.
    cell->SetType(kind);
}

void UISongList::MoveTo(float offset) {
    if (InfiniteScroll* scroller = songScroller.get()) scroller->UpdatePos(offset);
}

float UISongList::CurrentPosition() const {
    InfiniteScroll* scroller = songScroller.get();
    return scroller ? scroller->CurrentPosition() : 0;
}

void UISongList::SetCurrentPosition(float value) {
    if (InfiniteScroll* scroller = songScroller.get()) scroller->MoveToTarget(value);
}

void UISongList::SetGroupImage(int index) {
    if (Image* image = groupImage.get())
        image->sprite = SpriteManager::GetSprite(fmt::format("bg_group_{}", index));
}

// The message carries a song name, not an id, so cards are matched by name.
void UISongList::UpdataFavoriteState(const Message& message) {
    const std::string* name = message.get<std::string>();
    InfiniteScroll* scroller = songScroller.get();
    if (!name || !scroller) return;
    // Bare cards redraw their own mark when tapped.
    for (Object* view : scroller->Views())
        if (auto* cell = view->getComponent<UISongContainer>())
            if (UISongItem* card = cell->songItem.get(); card && card->GetSongName() == *name)
                card->DisplayFevorite();
}

void UISongList::onSongUnlocked(const Message& message) {
    if (InfiniteScroll* scroller = songScroller.get())
        for (Object* view : scroller->Views())
            if (UISongItem* card = cardOf(*view)) card->OnSongUnlocked(message);
}

// Sets each card's own song again, which gets past the id check in the fill functions that would
// skip an unchanged song.
void UISongList::UpdateCards() {
    InfiniteScroll* scroller = songScroller.get();
    if (!scroller) return;
    for (Object* view : scroller->Views()) {
        UISongItem* card = cardOf(*view);
        if (card && card->Song()) card->SetData(*card->Song());
    }
}

bool UISongList::OnClose() {
    if (GameContext::exists())
        GlobalFunc::removeListener<&UISongList::UpdataFavoriteState>(EMessageType::FavoriteDisplay,
                                                                     "", this);
    if (GameContext::exists())
        GlobalFunc::removeListener<&UISongList::onSongUnlocked>(EMessageType::UnlockSongUI, "",
                                                                this);
    // The scroller's views are closed before the base class closes the list: a cell through its
    // container, a bare card directly.
    if (InfiniteScroll* scroller = songScroller.get()) {
        for (Object* view : scroller->Views()) {
            if (auto* cell = view->getComponent<UISongContainer>())
                cell->Close();
            else if (auto* card = view->getComponent<UISongItem>())
                card->Close();
        }
    }
    return UIItem::OnClose();
}

}  // namespace qv::game
