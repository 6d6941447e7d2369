#pragma once
// A titled section of song cards that grows with its content: the library's
// "Mine" tab has two, the player's imported songs above and the favourites
// below. The favourites section follows the heart toggles of every card.

#include <memory>
#include <string>
#include <vector>

#include "data/song_data.h"
#include "platform/scene/component_ref.h"
#include "platform/scene/object_id.h"
#include "songlist/library/song_list_data.h"
#include "ui/ui_item.h"

namespace qv {
struct Message;
}

namespace qv::game {

class UISongItem;

class UISongPart : public UIItem {
  public:
    enum class PartType { SongDIY = 0, SongFavo = 1 };

    static constexpr float kCardPitch = 244;  // a card and its gap, reference pixels
    static constexpr float kCardGap = 10;
    static constexpr float kDIYFooter = 10;
    static constexpr float kFavoFooter = 60;

    std::string PrefabName() const override { return "UISongPart"; }

    PartType partType = PartType::SongDIY;

    // Favourites newest first; equal times keep the given order.
    static std::vector<SongData> OrderByCollectTime(std::vector<SongData> songs);

    // The title: a localization key when the title is localized, else the text.
    void SetTitle(const std::string& key);
    float GroupHeigth() const;
    void UpdataFavorite(const Message& message);
    void onSongUnlocked(const Message& message);
    // Every card redraws itself.
    void UpdateCards();

    // The section's live cards in order.
    std::vector<UISongItem*> Cards() const;

  protected:
    bool Initialize() override;
    bool OnUpdate() override;
    bool OnClose() override;

  private:
    void ResetData();
    void resize(float change);

    ObjectId mTitle, mItemList, mSongDIY, mSongStayUp, BackGroudKuang;
    std::vector<Ref<UISongItem>> songItems;
    float mHeight = 0;
};

}  // namespace qv::game
