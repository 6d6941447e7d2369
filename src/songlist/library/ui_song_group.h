#pragma once
// A song-group card of the library's main list (template "ui/UISongGroup"):
// a title block over up to ten song cards; group 1 also carries the
// imported-songs card at its top and, while a cross-promotion banner is in
// use, the banner card. Cards are pooled on the UI root between library
// windows and re-filled for whichever group their list position shows.

#include <memory>
#include <string>
#include <vector>

#include "data/song_data.h"
#include "platform/scene/component_ref.h"
#include "platform/scene/object_id.h"
#include "songlist/library/song_list_data.h"
#include "ui/ui_mono_item.h"

namespace qv {
class Image;
class Text;
struct Message;
}  // namespace qv

namespace qv::game {

class UISongItem;

class UISongGroup : public UIMonoItem {
  public:
    static constexpr int mMaxSongItem = 10;         // song card slots of a card
    static constexpr float kSlotGap = 10;           // below each slot, reference pixels
    static constexpr float kDIYHeight = 244;        // the imported-songs card
    static constexpr float kFooter = 100;           // below the last slot
    static constexpr float kBannerPitch = 244;      // the cross-promotion card and its gap
    static constexpr std::size_t kBannerAfter = 6;  // songs above that card

    std::string PrefabName() const override { return "UISongGroup"; }

    int GroupId() const { return mGroupId; }
    // The title text (nothing when the card has none).
    void SetTitle(const std::string& text);
    // The refresh lay-out: slots change layers instead of being switched.
    void OnReallyUpdate();
    // The first slot showing that song, or none (parked slots that wait for
    // their song do not count).
    UISongItem* FindSongPos(int songId) const;
    // Back to the UI root's group-card pool.
    void DisableClose();

    // The height of one slot and its gap; the height of the card with no
    // slot (its title and the space below), whatever it shows now.
    float SingleItemHeight() const;
    float GroupHeigth() const;
    // The slots that show a song now (those far out of view are parked).
    std::vector<UISongItem*> ActiveSlots() const;
    // Keeps the song slots within a slot of the world y range [bottom, top]
    // (the list's view) in the card and parks the others on the UI root.
    void CullSlots(float top, float bottom);
    // How far below the card's top slot `index` starts, in canvas units.
    float SlotOffset(std::size_t index) const;
    const std::vector<Ref<UISongItem>>& Slots() const {
        bindSlots();
        return mSongItems;
    }

    int mGroupId = 0;  // a song Level; group 1 alone carries the import card
    int mLastGroupId = 0;
    bool HasShowAdBanner = false;

    // Set by the template.
    ObjectId mTitle, mTitleBack, mItemList, BackGroudKuang, mSong_top;
    ObjectId mGroupName;  // the group's localized name
    Ref<Text> mTitleDesc;
    // The item list's "Song_" cards in order, found on first use.
    mutable std::vector<Ref<UISongItem>> mSongItems;

    void onCreate() override;
    void onDestroy() override;
    std::unique_ptr<Component> clone() const override;

  protected:
    bool OnUpdate() override;

  private:
    std::size_t mShownSongs = 0;
    std::vector<float> mSlotY;   // each shown slot's top below the item list's, canvas units
    std::vector<bool> mPending;  // a parked slot still shows an earlier song

    void bindSlots() const;
    void layOut(bool refresh);
    void placeAt(Object& o, float y);
    float titleHeight() const;
    static bool bannerReady();
    float mBannerY = 0;  // the cross-promotion card's top in the item list, canvas units
    float placeSongs(const std::vector<SongData>& songs, bool refresh);
    float placeBanner();
    void onFavoriteDisplay(const Message& message);
    void onSongUnlocked(const Message& message);
};

}  // namespace qv::game
