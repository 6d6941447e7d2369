#pragma once
// What counts towards a daily task of the seasonal event, and which kind of
// song success counts. The numbers are those of the task table's Type column.

namespace qv::game {

enum class TaskType {
    Share = 0,
    UnlockWeapon = 1,
    PlaySongSuccess = 2,
    ThreeStarSong = 3,
    Online = 4,
    UseReviveCoin = 5,
    WatchAd = 6,
};

enum class PlaySongSuccessType {
    Normal = 0,
    Perfect = 1,
    FavoriteSong = 2,
    SpecifiedWeapon = 3,
};

}  // namespace qv::game
