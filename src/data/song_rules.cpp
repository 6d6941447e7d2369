/*
 * Answers the game's questions about songs from the rows of SongDataManager and keeps some shared
 * data of its own in state(): the new-song ids, the registered song cards and the cards'
 * positions. The lookups walk the library in its stored order, so which song they pick depends on
 * that order. QuickPlay sets DataManager's PlaySong, and the background download starts from that
 * same song.
 */
#include "data/song_rules.h"

#include <algorithm>
#include <memory>

#include "core/device_info.h"
#include "core/game_log.h"
#include "core/scene_loading.h"
#include "data/account.h"
#include "data/data_manager.h"
#include "data/shared_values.h"
#include "data/song_config.h"
#include "data/song_data_manager.h"
#include "platform/base/log.h"
#include "resources/note_asset_manager.h"
#include "resources/resmgr_native.h"
#include "resources/sound_asset_manager.h"

namespace qv::game {

namespace GlobalFunc {

// ---- songs ----

namespace {

// a is ordered after b in the library: a higher level, or the same level
// and a higher sort id.
bool orderedAfter(const SongData& a, const SongData& b) {
    // Strictly greater, so a song never counts as coming after itself.
    return a.SortKey() > b.SortKey();
}

}  // namespace

// Walks the levels upward from sData's own and returns the first listed song ordered after it. The
// pointer is to a row of the library, so it must not outlive a reload of the songs.
const SongData* GetNextUnlockMusic(const SongData& sData) {
    const SongDataManager& songs = SongDataManager::Instance();
    // 90 and above are the EDM and POP groups, never offered next.
    std::optional<int> largest;
    for (const auto& group : songs.GetSongGroups())
        if (group.level < SongData::kEdmLevel && (!largest || group.level > *largest))
            largest = group.level;
    // With groups 1, 2, 5 and 90, largest is 5. A song of level 2 then tries keys 2 to 5, and 3
    // and 4 are passed over because they have no group. A song above largest skips the loop.
    if (largest)
        for (int key = sData.Level; key <= *largest; ++key)
            if (const auto* group = songs.GetSongGroup(key))
                for (const SongData* song : group->songs)
                    if (orderedAfter(*song, sData)) return song;
    // Reached only when no ordinary group holds a later song; other types end here with null.
    if (sData.Type == 1)
        for (const SongData* song : songs.GetYouTubeSongs())
            if (orderedAfter(*song, sData)) {
                log::error("{}", song->Name);
                return song;
            }
    return nullptr;
}

// The result keeps its full length however few songs match: captal 3 with two diamond songs gives
// two filled entries and one empty. A negative captal gives an empty vector.
std::vector<std::optional<SongData>> GetUnlockSeveralSongs(int captal) {
    std::vector<std::optional<SongData>> out(static_cast<std::size_t>(std::max(captal, 0)));
    std::size_t next = 0;
    for (SongData& song : SongDataManager::Instance().GetTabSongs(SONGTYPE::HOT, 1)) {
        // Tested before the write, so next stays a valid index.
        if (next >= out.size()) break;
        if (song.LockType() == LOCKTYPE::DIAMOND) out[next++] = std::move(song);
    }
    return out;
}

bool isNewSong(int songId) {
    auto& ids = state().NewSongIds;
    // An engaged but empty list counts as read, so a library without new songs is not asked again
    // on each call.
    if (!ids) {
        ids.emplace();
        for (const SongData& song : SongDataManager::Instance().GetTabSongs(SONGTYPE::HOT, 0))
            ids->push_back(song.SongId);
    }
    return std::find(ids->begin(), ids->end(), songId) != ids->end();
}

bool IsThaiMusicName(int songId) {
    static constexpr int kThaiSongs[] = {9017, 9018, 9032, 9033, 9076, 9082};
    return std::find(std::begin(kThaiSongs), std::end(kThaiSongs), songId) != std::end(kThaiSongs);
}

// A null or already registered card is ignored, so each card is called once per change. The list
// holds plain pointers and owns nothing: a card has to be removed before it is destroyed.
void AddISong(ISongItem* Isong) {
    auto& cards = state().Isongs;
    if (Isong && std::find(cards.begin(), cards.end(), Isong) == cards.end())
        cards.push_back(Isong);
}

void RemoveISong(ISongItem* Isong) {
    std::erase(state().Isongs, Isong);
}

void ChangeMusicNotes() {
    // A snapshot: a card may unregister itself from its own call.
    const std::vector<ISongItem*> cards = state().Isongs;
    // Each card is looked up again in the live list before its call, because an earlier card may
    // have removed it and the pointer could then dangle. Cards added during the loop wait for the
    // next change.
    for (ISongItem* card : cards)
        if (std::find(state().Isongs.begin(), state().Isongs.end(), card) != state().Isongs.end())
            card->OnSongBehavior();
}

// Requests at most one song per call, so the caller has to call again to get further ahead.
// Without a playing song there is no starting point and nothing is requested.
void StartBackgroudLoad() {
    if (!IsWifi()) return;
    GameLog::Debug("(ResmgrNative) Wifi Start Background Load");
    const std::shared_ptr<SongData>& playing = DataManager::PlaySong();
    if (!playing) return;
    SoundAssetManager& sounds = SoundAssetManager::Instance();
    NoteAssetManager& notes = NoteAssetManager::Instance();
    for (const SongData& song : SongDataManager::Instance().GetAllItem()) {
        if (song.SortId <= playing->SortId) continue;
        // A song is passed over only when both files are there; if either is missing, both are
        // requested.
        if (sounds.CheckFileExist(song.File) && notes.CheckNoteFileExist(song.Note)) continue;
        sounds.Predown(song.File);
        notes.Predown(song.Note);
        // The hard chart is named after the normal one: "abc" gives "abc_h".
        if (song.ExistHardLevel == 1) notes.Predown(song.Note + "_h");
        return;
    }
}

void StopBackgroudLoad(std::string_view exclude) {
    Resvane::ResmgrNative::Instance().ClearTask(exclude);
}

const SongConfig* GetSongConfig() {
    return SongConfigManager::Instance().GetItem(DataManager::Language());
}

// The last fitting row in table order decides, not the highest level. With 50 stars and open rows
// needing 0, 40 and 60 at levels 1, 2 and 3, the result is 2. A missing account counts as 0 stars,
// and 1 is the answer when no row fits.
int GetUnlockLevel() {
    Account* account = DataManager::mAccount();
    const int stars = account ? account->TotalStar() : 0;
    int level = 1;
    for (const SongData& song : SongDataManager::Instance().GetAllItem())
        if (song.UnlockType == static_cast<int>(LOCKTYPE::OPEN) && song.GetUnlockNum(0) <= stars)
            level = song.Level;
    return level;
}

// The height is added first, so a stored position includes the item's own height: heights 100 and
// 80 give 100 and 180. An id of -1 only adds space. A repeated id keeps its first position, though
// the total still grows.
void SetSongItemPos(int songId, float height) {
    SharedState& s = state();
    s.songItemTotal += height;
    if (songId != -1) s.songItemPos.try_emplace(songId, s.songItemTotal);
}

float GetSongItemPos(int songId) {
    const auto& pos = state().songItemPos;
    const auto it = pos.find(songId);
    return it == pos.end() ? 0.0f : it->second;
}

}  // namespace GlobalFunc

namespace Util {

void QuickPlay(int songId) {
    const SongData* song = SongDataManager::Instance().GetItem(songId);
    if (!song) {
        GameLog::Error("QuickPlay: no song {0}", songId);
        return;
    }
    // The level gets its own copy of the row, set before the scene load so that the scene can find
    // it.
    DataManager::PlaySong() = std::make_shared<SongData>(*song);
    GlobalFunc::LoadScene("Game");
}

}  // namespace Util
}  // namespace qv::game
