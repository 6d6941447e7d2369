#pragma once
// Song card variants on the same template as UISongItem. Each shows its song
// with one fixed look whatever the song's lock type, and a tap on its body
// always enters the level.

#include <memory>

#include "songlist/card/ui_song_item.h"

namespace qv::game {

struct SongCardLook {
    const char* background;  // "normal", "pop" or "chris"
    bool hideUnlockState;    // the stars and crowns cards drop the unlock line
    bool hideTryEnter;       // the pop card never offers the seasonal try
};

class UISongItemFixedLook : public UISongItem {
  public:
    void onClickBlock() override { OnClickEnter(); }

  protected:
    virtual SongCardLook look() const = 0;
    bool OnUpdate() override;
};

// One variant per look; Kind names it and holds its look.
template <class Kind>
class UISongItemWithLook final : public UISongItemFixedLook {
  public:
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<UISongItemWithLook>();
    }

  protected:
    SongCardLook look() const override { return Kind::look; }
};

namespace card_looks {
struct Stars {  // open with its stars
    static constexpr SongCardLook look{"normal", true, false};
};
struct Crowns {  // open with its crowns: the look of the stars card
    static constexpr SongCardLook look{"normal", true, false};
};
struct Cost {  // open on the plain background, its unlock line left as it was
    static constexpr SongCardLook look{"normal", false, false};
};
struct Pop {  // open on the pop background, without the seasonal try
    static constexpr SongCardLook look{"pop", false, true};
};
struct ChrisAfter {  // a seasonal song after the season
    static constexpr SongCardLook look{"chris", false, false};
};
}  // namespace card_looks

using UISongItemStars = UISongItemWithLook<card_looks::Stars>;
using UISongItemCrowns = UISongItemWithLook<card_looks::Crowns>;
using UISongItemCost = UISongItemWithLook<card_looks::Cost>;
using UISongItemPop = UISongItemWithLook<card_looks::Pop>;
using UISongChrisAfter = UISongItemWithLook<card_looks::ChrisAfter>;

// The seasonal card draws nothing of its song; its body still enters.
class UISongItemChristmas final : public UISongItem {
  public:
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<UISongItemChristmas>();
    }
    void onClickBlock() override { OnClickEnter(); }

  protected:
    bool OnUpdate() override { return true; }
};

}  // namespace qv::game
