#pragma once
// The song catalogue: the song table of the device's language, grouped for
// the song library by level group and by unlock type, the library's tab
// queries, and the rows of the player's imported songs.

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/song_data.h"
#include "data/table_manager.h"

namespace qv::game {

struct DIYData;

class SongDataManager : public TableManager<SongData, SongDataManager> {
  public:
    struct SongGroup {
        int level = 0;
        std::vector<const SongData*> songs;  // by SortKey, file order among equals
    };
    // The player's imported video songs, for the video tab.
    using ImportedVideoSongs = std::function<std::vector<SongData>()>;

    SongDataManager();

    // The song table of a system language: "SongData_and_vn" (Vietnamese),
    // "_th" (Thai), "_tw" (ChineseTraditional), else "SongData_and_en".
    static std::string TableNameFor(std::string_view systemLanguage);

    // The level groups in the order their first song appears in the table;
    // video songs are in none.
    const std::vector<SongGroup>& GetSongGroups() const { return mSongGroups; }
    // The group of that level, or null.
    const SongGroup* GetSongGroup(int level) const;
    // The songs of one UnlockType, in file order (video songs left out).
    std::vector<const SongData*> GetSongsByType(int type) const;
    // The video songs of the table (Type 1), in file order.
    std::vector<const SongData*> GetYouTubeSongs() const;
    // The first song of exactly that name; null (with an error line) when none.
    const SongData* GetSongByName(std::string_view name) const;
    // Every song is unlocked: the number of rows.
    int GetUnLockSongsNum() const { return GetAllCount(); }
    // 30 songs: the first 30 rows, or every row followed by the first rows
    // again until 30 entries or twice the row count.
    std::vector<const SongData*> GetUnlockByAD() const;
    // The songs of a library tab (copies of the rows; see song_data.h). tag
    // picks the HOT tab's list: not 0 the hot list, 0 the new list. An
    // unknown tab (NORMAL among them) logs an error and gives none.
    std::vector<SongData> GetTabSongs(SONGTYPE type, int tag) const;

    // The row of an imported song made from its saved record; it also clears
    // the song's saved hasHardModeToPlay. The row is not added to the table.
    static SongData CreatOneDIYData(const DIYData& diydata);
    // The row of the imported song whose chart file is notePath
    // (".../DIYNotes/name.txt" names the song "name").
    static SongData GetOneDIYData(std::string_view notePath);
    // The watch page of a video, as stored in SongData::Link.
    static std::string VideoWatchLink(std::string_view videoId);

    // The stage configuration file of the device's language (nothing reads it).
    static std::string stageConfigFileName();

    // Where the video tab finds the imported video songs; none by default.
    // Kept by the game rather than by the table, so that it can be set up
    // before start-up has loaded (and checked) the song table.
    static void SetImportedVideoSongs(ImportedVideoSongs source);

  private:
    static std::string chooseTableName();

    std::vector<SongGroup> mSongGroups;
    std::unordered_map<int, std::size_t> groupIndex_;  // level -> index in mSongGroups
    std::unordered_map<int, std::vector<const SongData*>> mSongTypes;  // UnlockType -> songs
};

}  // namespace qv::game
