#pragma once
// One song of the catalogue (a row of the song table), or an imported song
// (a row made in code, with a negative id). The player's results for the song
// are not copied into the row: each saved property reads or writes the
// preferences on every access, under the decimal song id (minus sign kept)
// followed by a suffix ("-1234_StarNum"). A copy of a row therefore reads and
// writes the same saved state.

#include <string>
#include <string_view>
#include <utility>

#include "data/table_fields.h"
#include "data/table_manager.h"
#include "platform/base/clock.h"

namespace qv::game {

// How a song is unlocked.
enum class LOCKTYPE : int { OPEN = 0, DIAMOND = 1, Try = 2, VIP = 3, Activity = 5, Crowns = 6 };
const EnumInfo& tableEnumInfo(LOCKTYPE);

// The tabs of the song library.
enum class SONGTYPE : int { NORMAL = 0, YTB = 1, HOT = 2, VIP = 3, POP = 4, EDM = 5, FAVORITE = 6 };
const EnumInfo& tableEnumInfo(SONGTYPE);
// The member's name ("HOT"), or its number when it has none.
std::string SongTypeName(SONGTYPE type);

class SongData : public ITableItem {
  public:
    static constexpr int kVideoSongScene = 2013;  // the scene of every video song
    static constexpr int kEdmLevel = 90;          // level group of the EDM tab
    static constexpr int kPopLevel = 91;          // level group of the POP tab

    // Table columns, in field order.
    int SongId = 0;  // > 0 catalogue, < 0 imported
    int SortId = 0;  // order within a level group
    std::string Name;
    std::string Author;
    int RightUpTag = 0;  // 1: the card's corner hot tag
    std::string Cover;   // sprite name
    int CoverIndex = 0;  // number on the card, hidden when 0
    int CardType = 0;
    int Rank = 0;
    int Level = 0;          // level group of the library
    int Reward = 0;         // gems the song can pay
    int UnlockType = 0;     // a LOCKTYPE; default of LockType()
    std::string UnlockNum;  // "|"-list of unlock amounts
    int Theme = 0;
    int Scene = 0;       // SceneData id
    std::string Note;    // chart name
    std::string File;    // audio file name; an imported song's audio path
    float TryStart = 0;  // preview excerpt, seconds
    float TryEnd = 0;
    int Volume = 0;
    int Version = 0;
    int Hard = 0;
    int RunSpeed = 0;            // world units per second
    std::string Snowflake;       // "a_b": range of the seasonal snowflake reward
    int EventUnlockNum = 0;      // -1 for none
    int SceneOriginalColor = 0;  // 1-based colour set of the scene
    int ExistHardLevel = 0;      // 1: the song has a hard chart
    float BPM = 0;
    int Type = 0;      // 0 catalogue or device song, 1 video song
    std::string Link;  // watch page of a video song
    int HP = 1;        // lives at the start of a run

    static const TableFields<SongData>& Fields();
    int Key() const override { return SongId; }

    // The library's order: by Level, then SortId, ascending. Sorts that use
    // it are stable, so equal songs keep their file order.
    std::pair<int, int> SortKey() const { return {Level, SortId}; }
    static bool OrderBefore(const SongData& a, const SongData& b) {
        return a.SortKey() < b.SortKey();
    }

    // Entry i of UnlockNum; 2147483647 (with an error line) past its end.
    int GetUnlockNum(int i) const;
    // A random whole number from a to b, both included, of Snowflake "a_b".
    // A Snowflake that is not two whole numbers joined by "_" logs an error
    // naming the song and gives 0.
    int SnowflakeNum() const;
    bool IsVideoSong() const { return Type == 1; }

    // Saved results (preferences, see above).
    LOCKTYPE LockType() const;  // default: the UnlockType column
    void SetLockType(LOCKTYPE value) const;
    bool IsUnLock() const { return true; }  // every song is unlocked
    void SetIsUnLock(bool value) const;
    int IsOwn() const;
    void SetIsOwn(int value) const;
    int StarNum() const;  // best stars of the normal chart, 0..3
    void SetStarNum(int value) const;
    int CrownNum() const;  // hard mode
    void SetCrownNum(int value) const;
    int CupNum() const;  // endless mode
    void SetCupNum(int value) const;
    int headPhoneNum() const;  // imported songs
    void SetheadPhoneNum(int value) const;
    int CDNum() const;  // video songs only: 0 for any other song
    void SetCDNum(int value) const;
    int GemNum() const;
    void SetGemNum(int value) const;
    int ScoreNum() const;  // best score
    void SetScoreNum(int value) const;
    int Fevorite() const;  // > 0: a favourite
    void SetFevorite(int value) const;
    // When it became a favourite; the smallest date when never.
    WallTime CollectTime() const;
    void SetCollectTime(WallTime value) const;
    int ModeType() const;  // key "_Hard": 0 normal, 1 hard, 2 endless
    void SetModeType(int value) const;
    int HardTouched() const;
    void SetHardTouched(int value) const;
    int InfinityTouched() const;
    void SetInfinityTouched(int value) const;
    int hasHardModeToPlay() const;
    void SethasHardModeToPlay(int value) const;
    // These three keys have no "_" between the id and the name.
    int hasAnlaStart() const;
    void SethasAnlaStart(int value) const;
    int hasAnlaPass() const;
    void SethasAnlaPass(int value) const;
    int hasRecommend() const;
    void SethasRecommend(int value) const;

    // The saved key of this song with the given suffix ("_StarNum").
    std::string SavedKey(std::string_view suffix) const;
};

}  // namespace qv::game
