/*
 * Fills a group card with song slots, stacks them by computed offsets and sizes the card to fit.
 * OnUpdate and OnReallyUpdate share layOut, which binds the slots, places the songs, then the
 * banner, then sets the height. placeSongs records each slot's offset, the number of songs shown
 * and which slots still await their data; CullSlots, SlotOffset and FindSongPos rely on those
 * records, so they are meaningful only after a lay-out. CullSlots moves slots between the item
 * list and a parking object as the view scrolls, so a slot's parent tells whether it is parked.
 * The banner card is borrowed from the UI root and handed back.
 */
#include "songlist/library/ui_song_group.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "core/game_context.h"
#include "core/game_log.h"
#include "core/messages.h"
#include "data/localization_text.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/scene/world.h"
#include "resources/sprite_manager.h"
#include "services/ad_banner_item.h"
#include "services/analytic_helper.h"
#include "songlist/card/ui_song_item.h"
#include "ui/ui_root.h"

namespace qv::game {
namespace {

// Looks the object up by id at each call, so one that is gone gives null instead of a dangling
// pointer.
template <class T>
T* componentOf(ObjectId id) {
    Object* o = GameContext::current().world().get(id);
    return o ? o->getComponent<T>() : nullptr;
}

constexpr int kUILayer = 5;        // the UI layer
constexpr int kCoveredLayer = 10;  // the layer the window framework gives to covered UI

}  // namespace

void UISongGroup::onCreate() {
    GlobalFunc::addListener<&UISongGroup::onFavoriteDisplay>(EMessageType::FavoriteDisplay, "",
                                                             this);
    GlobalFunc::addListener<&UISongGroup::onSongUnlocked>(EMessageType::UnlockSongUI, "", this);
}

// Binds once and keeps the result, because a scan after CullSlots has parked some cards would miss
// them. Slot order is child order; the number in the name is not read.
void UISongGroup::bindSlots() const {
    if (!mSongItems.empty()) return;
    // The slots are the song cards "Song_0".."Song_9" of the item list.
    if (Object* list = world().get(mItemList))
        for (Object* child : list->children())
            if (auto* card = child->getComponent<UISongItem>();
                card && child->name().starts_with("Song_"))
                mSongItems.emplace_back(card);
}

void UISongGroup::onDestroy() {
    // Parked slots live outside the card: they go with it.
    Object* list = GameContext::exists() ? world().get(mItemList) : nullptr;
    // Slots still under the list are skipped, since they are destroyed along with it.
    for (const Ref<UISongItem>& slot : mSongItems)
        if (slot && list && slot->object().parent() != list) world().destroy(slot->object());
    if (GameContext::exists())
        GlobalFunc::removeListener<&UISongGroup::onFavoriteDisplay>(EMessageType::FavoriteDisplay,
                                                                    "", this);
    if (GameContext::exists())
        GlobalFunc::removeListener<&UISongGroup::onSongUnlocked>(EMessageType::UnlockSongUI, "",
                                                                 this);
    // The banner card outlives the group card.
    if (HasShowAdBanner)
        if (UIRoot* root = UIRoot::Instance()) root->RecycleBanner();
}

void UISongGroup::SetTitle(const std::string& text) {
    if (Text* title = mTitleDesc.get()) title->text = text;
}

float UISongGroup::titleHeight() const {
    RectTransform* rect = RectTransform::find(world().get(mTitle));
    return rect ? rect->size().y : 0;
}

// The pitch of one row, taken from the first slot; with no slot bound it is just the gap.
float UISongGroup::SingleItemHeight() const {
    bindSlots();
    UISongItem* first = mSongItems.empty() ? nullptr : mSongItems.front().get();
    RectTransform* rect = first ? RectTransform::find(&first->object()) : nullptr;
    return (rect ? rect->size().y : 0) + kSlotGap;
}

// Title and footer only: songs, banner and import card are not included.
float UISongGroup::GroupHeigth() const {
    return titleHeight() + kFooter;
}

bool UISongGroup::OnUpdate() {
    layOut(false);
    return true;
}

void UISongGroup::OnReallyUpdate() {
    layOut(true);
}

// The height is the title, plus kDIYHeight for group 1, plus one pitch for each placed slot, plus
// the banner's pitch if shown, plus a closing margin. A refresh ends with kSlotGap, a normal
// update with kFooter. Without song data the slots are left untouched and add no height.
void UISongGroup::layOut(bool refresh) {
    bindSlots();
    float h = titleHeight();
    if (Object* top = world().get(mSong_top)) top->setActive(mGroupId == 1);
    if (mGroupId == 1) h += kDIYHeight;
    if (const auto* songs = DataAs<SongListData>()) {
        h += placeSongs(songs->songs, refresh);
        h += placeBanner();
        if (Image* back = componentOf<Image>(mTitleBack))
            back->sprite = SpriteManager::GetSprite(fmt::format("bg_group_{}", mGroupId));
        if (Object* frame = world().get(BackGroudKuang)) frame->setAsLastSibling();
        // Set after placeBanner, which compares the previous value to learn whether this card was
        // showing group 1.
        mLastGroupId = mGroupId;
    }
    // The player reads the group's name; the title text keeps the group id.
    if (Object* name = world().get(mGroupName))
        if (auto* label = name->getComponent<LocalizationText>())
            label->ChangeKey(fmt::format("song_group_{}", mGroupId));
    // Keeps a width that was already set and falls back to the rect's own width the first time.
    SetSize({Size().x > 0 ? Size().x : RectTransform::of(object()).size().x,
             h + (refresh ? kSlotGap : kFooter)});
}

float UISongGroup::placeSongs(const std::vector<SongData>& songs, bool refresh) {
    // A card has ten slots; a longer group is a fault of the table, shown cut.
    if (songs.size() > mSongItems.size())
        GameLog::Error("Song group {0} has {1} songs; a card shows {2}", mGroupId, songs.size(),
                       mSongItems.size());
    // Twelve songs on ten slots show the first ten; three songs leave seven slots unused.
    mShownSongs = std::min(songs.size(), mSongItems.size());
    mSlotY.assign(mSongItems.size(), 0);
    mPending.assign(mSongItems.size(), false);
    // Slots stack from the top of the item list, under the import card of
    // group 1; placed here rather than by a layout group, so that a slot far
    // out of view can leave the list without moving the others.
    float h = 0, y = mGroupId == 1 ? kDIYHeight : 0;
    if (Object* top = world().get(mSong_top)) placeAt(*top, 0);
    // Group 1's cross-promotion card sits after its first few songs.
    const bool banner = mGroupId == 1 && bannerReady();
    std::optional<float> bannerY;
    for (std::size_t i = 0; i < mSongItems.size(); ++i) {
        // The min handles short groups: with two songs and a larger kBannerAfter, the banner goes
        // in at i == 2, right below the last song.
        if (banner && !bannerY && i == std::min(kBannerAfter, mShownSongs)) {
            bannerY = y;
            // Only y grows here. The returned height leaves the banner out because layOut adds it
            // from placeBanner's result, and counting it in both would make the card too tall.
            y += kBannerPitch;
        }
        UISongItem* slot = mSongItems[i].get();
        if (!slot) continue;
        Object& o = slot->object();
        if (i >= mShownSongs) {
            // A refresh leaves the unused slot active and moves it to the covered layer; a normal
            // update deactivates it.
            if (refresh)
                o.setLayer(kCoveredLayer);
            else
                o.setActive(false);
            continue;
        }
        mSlotY[i] = y;
        // A parked slot gets its song when it comes back into the list, so a
        // card that scrolls in rebuilds only the cards that are seen.
        if (o.parent() == world().get(mItemList)) {
            slot->SetData(songs[i]);
            mPending[i] = false;
            placeAt(o, y);
        } else {
            mPending[i] = true;
        }
        RectTransform* rect = RectTransform::find(&o);
        float pitch = (rect ? rect->size().y : 0) + kSlotGap;
        h += pitch;
        y += pitch;
        const bool parked = o.parent() != world().get(mItemList);
        // A parked slot is not activated here; CullSlots does that when it returns to the list.
        if (refresh) {
            if (o.layer() != kUILayer) o.setLayer(kUILayer);
        } else if (!o.activeSelf() && !parked) {
            o.setActive(true);
        }
    }
    // When every slot was used before the banner's turn came, the loop never placed it, so it goes
    // below the last slot.
    mBannerY = bannerY.value_or(y);
    return h;
}

// Anchors and pivot sit at the top centre and y counts downwards, so y = 300 puts the object's top
// edge 300 units below its parent's top.
void UISongGroup::placeAt(Object& o, float y) {
    RectTransform& rect = RectTransform::of(o);
    rect.setAnchors({0.5f, 1}, {0.5f, 1});
    rect.setPivot({0.5f, 1});
    rect.setAnchoredPosition({0, -y});
}

// Measured from the card's top edge. For group 1 the stored offset already contains the import
// card's height; an index past the slots gives the title height alone.
float UISongGroup::SlotOffset(std::size_t index) const {
    return titleHeight() + (index < mSlotY.size() ? mSlotY[index] : 0);
}

// The arguments are world-space y values, top being the larger. Without an item list or a parking
// object nothing is moved.
void UISongGroup::CullSlots(float top, float bottom) {
    Object* list = world().get(mItemList);
    RectTransform* listRect = RectTransform::find(list);
    UIRoot* root = UIRoot::Instance();
    Object* park = root ? root->DisSafeArea() : nullptr;
    if (!listRect || !park) return;
    const auto* data = DataAs<SongListData>();
    const std::vector<SongData>* songs = data ? &data->songs : nullptr;
    // World units of one canvas unit, and the item list's top edge.
    auto corners = listRect->worldCorners();
    const float listTop = corners[1].y;
    // A list 1000 units wide that spans 5 world units gives 0.005, so a slot 200 units high
    // measures 1 world unit.
    const float scale =
        listRect->size().x > 0 ? (corners[2].x - corners[1].x) / listRect->size().x : 1;
    for (std::size_t i = 0; i < mShownSongs && i < mSongItems.size(); ++i) {
        UISongItem* slot = mSongItems[i].get();
        if (!slot) continue;
        Object& o = slot->object();
        const float height = RectTransform::of(o).size().y * scale;
        // Computed from the stored offset, as a parked slot's own transform no longer tells its
        // place in the list. With a view from 0 to 10 and a slot height of 1, the slot stays in
        // the list while its top lies between -1 and 12.
        const float slotTop = listTop - mSlotY[i] * scale;
        // Within one slot of the view: in the list; farther: parked, so the
        // list's moves and lay-outs do not walk it.
        const bool near = slotTop - height <= top + height && slotTop >= bottom - height;
        if (near && o.parent() != list) {
            // The parent changes first because placeAt positions the slot relative to its parent.
            o.setParent(list, false);
            placeAt(o, mSlotY[i]);
            o.setActive(true);
            // Only a slot whose song was assigned while it was parked needs filling; others return
            // with their content intact.
            if (mPending[i] && songs) slot->SetData((*songs)[i]);
            mPending[i] = false;
        } else if (!near && o.parent() == list) {
            o.setActive(false);
            o.setParent(park, false);
        }
    }
}

// Both placeSongs, which leaves the gap, and placeBanner, which fills it, ask this, so they have
// to get the same answer within one lay-out.
bool UISongGroup::bannerReady() {
    UIRoot* root = UIRoot::Instance();
    return root && root->InitBannerData() && root->GetAdBanner();
}

float UISongGroup::placeBanner() {
    HasShowAdBanner = false;
    UIRoot* root = UIRoot::Instance();
    if (mGroupId == 1 && bannerReady()) {
        HasShowAdBanner = true;
        Object& card = *root->GetAdBanner();
        card.setParent(world().get(mItemList), false);
        card.setActive(true);
        placeAt(card, mBannerY);
        card.transform().setLocalScale({1, 1, 1});
        auto* item = card.getComponentInChildren<AdBannerItem>(true);
        AnalyticHelper::FireEvent("show_main_pelkad",
                                  {{"app_name", item ? item->appNameKey : std::string()}});
        return kBannerPitch;
    }
    // There is one banner card for the whole UI, so only a card that was showing group 1 returns
    // it; otherwise laying out any other group would take it from the card using it.
    if (mLastGroupId == 1 && root) root->RecycleBanner();
    return 0;
}

// Pending slots are skipped because they still carry the id of the song they held before. The slot
// returned may be parked, and therefore inactive.
UISongItem* UISongGroup::FindSongPos(int songId) const {
    for (std::size_t i = 0; i < mShownSongs && i < mSongItems.size(); ++i)
        if (mSongItems[i] && !mPending[i] && mSongItems[i]->GetSongId() == songId)
            return mSongItems[i].get();
    return nullptr;
}

// Includes parked and pending slots: the test is the number of songs shown, not whether the object
// is active.
std::vector<UISongItem*> UISongGroup::ActiveSlots() const {
    std::vector<UISongItem*> out;
    for (std::size_t i = 0; i < mShownSongs && i < mSongItems.size(); ++i)
        if (mSongItems[i]) out.push_back(mSongItems[i].get());
    return out;
}

void UISongGroup::DisableClose() {
    if (UIRoot* root = UIRoot::Instance()) root->SetSongGroupGameObject(&object());
}

// Matches by song name and refreshes every slot carrying it, parked ones too, since a parked slot
// without pending data returns to view without another SetData.
void UISongGroup::onFavoriteDisplay(const Message& message) {
    bindSlots();
    const std::string* name = message.get<std::string>();
    if (!name) return;
    for (const Ref<UISongItem>& slot : mSongItems)
        if (slot && slot->GetSongName() == *name) slot->DisplayFevorite();
}

// Goes to all slots, for the same reason: a parked card must not come back with its old locked
// look.
void UISongGroup::onSongUnlocked(const Message& message) {
    bindSlots();
    for (const Ref<UISongItem>& slot : mSongItems)
        if (slot) slot->OnSongUnlocked(message);
}

// Only the group id is carried over. The slot list starts empty, so the copy binds its own cards
// on first use instead of sharing this card's.
std::unique_ptr<Component> UISongGroup::clone() const {
    auto copy = std::make_unique<UISongGroup>();
    copy->mGroupId = mGroupId;
    return copy;
}

}  // namespace qv::game
