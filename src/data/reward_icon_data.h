#pragma once
// What an item icon shows: gems, revive coins, a weapon, an outfit, a song or
// snowflakes. Built by the shop, the results and reward windows and the level.

#include <string>

namespace qv::game {

class ITableItem;

enum class RewardIconType : int {
    Diamond = 0,
    ReviveCoin = 1,
    Weapon = 2,
    Skin = 3,
    Song = 4,
    Snowflake = 5,
};

class RewardIconData {
  public:
    // tData: the row the icon shows (a WeaponData for Weapon, a SongData for
    // Song, else anything or null); not owned, it must outlive the icon data.
    // imgSize picks the size variant of the gem and revive-coin images.
    RewardIconData(RewardIconType iType, const ITableItem* tData, int num, int imgSize);

    RewardIconType mIconType = RewardIconType::Diamond;
    int mId = 0;
    std::string mName;  // localization key of the name
    int mNum = 0;
    std::string mInfo;  // "×20", or the weapon's or song's name
    std::string mIconImgName;
    const ITableItem* mTableData = nullptr;
    int mShowType = 0;
};

}  // namespace qv::game
