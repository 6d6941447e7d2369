#pragma once
// The game's facade (GlobalFunc) for the song library's and the shop's
// questions about songs and equipment, the song cards' music-note marks, the
// background download of the next songs, and the quick start of a level.
// Every song, weapon and outfit is open from the start, so the rules that
// look for something still locked find nothing.

#include <optional>
#include <string_view>
#include <vector>

#include "core/song_item.h"
#include "data/song_data.h"

namespace qv::game {

class SongConfig;

namespace GlobalFunc {

// ---- songs ----

// The song to offer after sData, or none.
const SongData* GetNextUnlockMusic(const SongData& sData);
// captal entries: the diamond-locked songs of the hot list in order, the
// rest empty.
std::vector<std::optional<SongData>> GetUnlockSeveralSongs(int captal);
// The song is on the current language's new-song list (read once per game).
bool isNewSong(int songId);
// The song's name and author are written in Thai.
bool IsThaiMusicName(int songId);
void AddISong(ISongItem* Isong);
void RemoveISong(ISongItem* Isong);
void ChangeMusicNotes();
// Every song is open from the start: none of these finds anything to offer.
inline bool ShowLevelUp(int /*stars*/) {
    return false;
}
inline bool TryPopMoreSongs() {
    return false;
}
inline bool NeedShowMoreSongs() {
    return false;
}
// On a local network: pre-downloads the audio and charts of the first song
// after the playing one that is not available yet.
void StartBackgroudLoad();
// Drops the resource kit's queued and running downloads.
void StopBackgroudLoad(std::string_view exclude = {});
const SongConfig* GetSongConfig();
int GetUnlockLevel();
void SetSongItemPos(int songId, float height);
float GetSongItemPos(int songId);

// ---- weapons and outfits: every one is open ----

inline int GetUnlockWeaponId() {
    return -1;
}
inline int GetOneUnlockSkinId() {
    return -1;
}
inline bool hasShopUnlock() {
    return true;
}
inline int GetTryWeaponId() {
    return -1;
}
inline bool NeedShowTryWeaponTipsWnd() {
    return false;
}
inline void TryWeaponOver(const void* /*caller*/, const void* /*wData*/) {}

}  // namespace GlobalFunc

namespace Util {
// Starts the level with the song of that id: it becomes DataManager's
// PlaySong and the "Game" scene loads. An unknown id logs and does nothing.
void QuickPlay(int songId);
}  // namespace Util

}  // namespace qv::game
