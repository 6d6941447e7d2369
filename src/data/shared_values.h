#pragma once
// The game's facade (GlobalFunc) keeps a handful of values that several
// windows share; like every piece of game state they live in the running
// GameContext and go with it.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/song_item.h"

namespace qv::game::GlobalFunc {

struct SharedState {
    int defaultSkinId = 8956;  // the outfit worn when none is selected
    // Which reward the asking card's reward step gives: 0 its own item, 1 a
    // gem bonus offered when gems were short.
    int adRewardType = 0;
    std::vector<std::string> NameList;           // scene objects the level hides (debug console)
    std::vector<ISongItem*> Isongs;              // song cards for ChangeMusicNotes, in order
    std::optional<std::vector<int>> NewSongIds;  // cache of isNewSong
    bool isfromSettleWnd = false;
    int MoreHotSongNeedTimes = 5;
    int mCurrentTheme = -1;      // -1: not chosen yet
    std::vector<int> GroupSort;  // song-group keys in the home list's order
    bool IsPlayBackMusic = false;
    std::map<std::string, std::string> songsDIY;  // file name without extension -> path
    bool isYTB = false;                           // the song import runs through the video search
    bool ShouldPopUpTask = false;
    // SetSongItemPos: the running total and the totals reached per song.
    float songItemTotal = 0;
    std::map<int, float> songItemPos;
};
SharedState& state();

inline int& defaultSkinId() {
    return state().defaultSkinId;
}
inline int& adRewardType() {
    return state().adRewardType;
}
inline std::vector<std::string>& NameList() {
    return state().NameList;
}
inline bool& isfromSettleWnd() {
    return state().isfromSettleWnd;
}
inline int& MoreHotSongNeedTimes() {
    return state().MoreHotSongNeedTimes;
}
inline int& mCurrentTheme() {
    return state().mCurrentTheme;
}
inline std::vector<int>& GroupSort() {
    return state().GroupSort;
}
inline bool& IsPlayBackMusic() {
    return state().IsPlayBackMusic;
}
inline std::map<std::string, std::string>& songsDIY() {
    return state().songsDIY;
}
inline bool& isYTB() {
    return state().isYTB;
}
// Never set true by the game; the seasonal gift window clears it.
inline bool ShouldPopTask() {
    return state().ShouldPopUpTask;
}
inline void SetShouldPopUpTask(bool value) {
    state().ShouldPopUpTask = value;
}

}  // namespace qv::game::GlobalFunc
