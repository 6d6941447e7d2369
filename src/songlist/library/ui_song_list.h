#pragma once
// A flat, pooled list of song cards with a fixed row height: the library's
// tabs 1 to 5 and the results screen's song list. The list is built on a view
// object that carries a ScrollRect and an InfiniteScroll; its view template
// is either a bare song card or a UISongContainer, which lets the weapon tab
// put weapon cards between the songs.

#include <memory>
#include <string>
#include <vector>

#include "data/song_data.h"
#include "platform/scene/component_ref.h"
#include "platform/scene/object_id.h"
#include "songlist/library/song_list_data.h"
#include "ui/lists/infinite_scroll.h"
#include "ui/ui_item.h"

namespace qv {
class Image;
class ScrollRect;
struct Message;
}  // namespace qv

namespace qv::game {

class WeaponData;

// Views that a list makes from a template after the window was made start on
// the default layer; they go to the list's layer, where the UI camera and
// the touch raycast see them.
void MatchViewLayers(InfiniteScroll& scroller);

class UISongList : public UIItem {
  public:
    static constexpr int kRowHeight = 244;  // reference pixels
    static constexpr int kWeaponTab = 3;    // the tab that mixes in weapon cards

    std::string PrefabName() const override { return "UISongList"; }

    int TabMenuIndex = 0;

    // The rows of a song list: 0 for a song, 2 for a weapon card. On the
    // weapon tab a weapon goes in at 2, 5, 8... of the growing list, or at
    // the end once that is past it.
    static std::vector<int> RowTypes(int songCount, int weaponCount, bool withWeapons);

    void MoveTo(float offset);
    float CurrentPosition() const;
    void SetCurrentPosition(float value);
    // The group image becomes "bg_group_<index>" when there is one.
    void SetGroupImage(int index);
    void UpdataFavoriteState(const Message& message);
    void onSongUnlocked(const Message& message);
    // Every pooled card redraws itself (equipment or songs changed).
    void UpdateCards();

    InfiniteScroll* Scroller() const { return songScroller.get(); }
    const std::vector<int>& Rows() const { return allSongTypes; }
    const std::vector<SongData>& Songs() const { return allSongDatas; }

  protected:
    bool Initialize() override;
    bool OnUpdate() override;
    bool OnClose() override;

  private:
    void OnScrollFillItemSong(int index, Object& view);
    void OnScrollFillItem(int index, Object& view);

    Ref<InfiniteScroll> songScroller;
    Ref<ScrollRect> mScrollRect;
    ObjectId mContent;
    Ref<Image> groupImage;
    std::vector<SongData> allSongDatas;
    std::vector<int> allSongTypes;
    std::vector<const WeaponData*> TabThreeWeaponDatas;
};

}  // namespace qv::game
