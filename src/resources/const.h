#pragma once
// Resource folders, resource groups and the names of the game's sounds.

#include <string>
#include <string_view>

namespace qv::game {

struct Const {
    Const() = delete;

    static constexpr std::string_view ResTables = "tables";    // package folder of the grid tables
    static constexpr std::string_view RES_VER = "-141";        // suffix of the version list file
    static constexpr std::string_view RES_GROUP = "game-141";  // downloadable tables and charts
    static constexpr std::string_view RES_GROUP1 = "music";    // songs: audio and charts
    // "allver" + RES_VER + ".ver.txt": the resource version list.
    static std::string FILE_VERSION();

    static constexpr std::string_view Sound_LevelUp = "upgrade";
    static constexpr std::string_view Sound_Revive = "revive";
    static constexpr std::string_view Sound_Miss = "miss";
    static constexpr std::string_view Sound_Fever = "fever02";
    static constexpr std::string_view Sound_StarActive = "star";
    static constexpr std::string_view Sound_SettlementWhenFailed = "SettlementFailed";
    static constexpr std::string_view Sound_SettlementWhenSuccess = "cheer";
    static constexpr std::string_view Sound_HighestScore = "newrecord";
    static constexpr std::string_view Sound_Diamond = "diamond";
    static constexpr std::string_view Sound_Unlock = "Unlock";
    static constexpr std::string_view Sound_Firework1 = "fireworks1";
    static constexpr std::string_view Sound_Firework2 = "fireworks2";
    static constexpr std::string_view Sound_Count = "count";
};

// The common UI sounds.
struct Common_Const {
    Common_Const() = delete;

    static constexpr std::string_view Sound_UI_Common_Back = "ui_common_back";
    static constexpr std::string_view Sound_UI_Common_Click = "ui_common_click";
    static constexpr std::string_view Sound_UI_Common_Select = "ui_common_click";  // as a click
};

}  // namespace qv::game
