/*
 * Turns a reward kind with its number or table row into the name key, info text and image an icon
 * shows. The constructor does it all in one switch, and whatever a case does not set keeps the
 * default from the class.
 */
#include "data/reward_icon_data.h"

#include <fmt/format.h>

#include "data/song_data.h"
#include "data/weapon_data.h"

namespace qv::game {
namespace {

// "×" (the multiplication sign) directly followed by the number.
std::string times(int num) {
    // 20 gives "×20".
    return fmt::format("\u00D7{}", num);
}

}  // namespace

RewardIconData::RewardIconData(RewardIconType iType, const ITableItem* tData, int num, int imgSize)
    : mIconType(iType), mNum(num), mTableData(tData) {
    switch (iType) {
        case RewardIconType::Diamond:
            mName = "Diamond";
            mInfo = times(num);
            mIconImgName = fmt::format("icon_diamond_{}", imgSize);
            break;
        case RewardIconType::ReviveCoin:
            mName = "Revive_Coin";
            mInfo = times(num);
            mIconImgName = fmt::format("icon_revive-coin_{}", imgSize);
            break;
        case RewardIconType::Weapon:
            mName = "new_weapon";
            // The cast gives null for a null row as well as for a row of another type; then only
            // the name key is set, and mId stays 0.
            if (const auto* weapon = dynamic_cast<const WeaponData*>(tData)) {
                mInfo = weapon->Name;
                mId = weapon->Id;
                mShowType = weapon->ShowType;
            }
            break;
        // An outfit gets no name, info or image here, only the kind, number and row stored above.
        case RewardIconType::Skin:
            break;
        case RewardIconType::Song:
            mName = "paid_song";
            if (const auto* song = dynamic_cast<const SongData*>(tData)) {
                mInfo = song->Name;
                mIconImgName = song->Cover;
                mId = song->SongId;
            }
            break;
        case RewardIconType::Snowflake:
            mName = "Snowflake";
            mInfo = times(num);
            // One image serves every size, so imgSize plays no part.
            mIconImgName = "Xmas_Snowflake";
            break;
    }
}

}  // namespace qv::game
