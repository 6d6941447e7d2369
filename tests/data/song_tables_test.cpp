// The song catalogue: table choice by language, groups and tabs, saved
// per-song results over the preferences, and rows of imported songs.

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "data/diy_data.h"
#include "data/saved_date.h"
#include "data/song_config.h"
#include "data/song_data_manager.h"
#include "platform/base/preferences.h"
#include "tables_fixture.h"

namespace qv::game::test {
namespace {

// For lists of pointers; the overload below takes lists that hold the songs themselves. Order is
// kept, so the tests can check sorting as well as content, and no pointer may be null.
std::vector<int> idsOf(const std::vector<const SongData*>& songs) {
    std::vector<int> ids;
    for (const SongData* song : songs) ids.push_back(song->SongId);
    return ids;
}
std::vector<int> idsOf(const std::vector<SongData>& songs) {
    std::vector<int> ids;
    for (const SongData& song : songs) ids.push_back(song.SongId);
    return ids;
}

TEST(SongDataManager, ChoosesTheSongTableOfTheSystemLanguage) {
    EXPECT_EQ(SongDataManager::TableNameFor("Vietnamese"), "SongData_and_vn");
    EXPECT_EQ(SongDataManager::TableNameFor("Thai"), "SongData_and_th");
    EXPECT_EQ(SongDataManager::TableNameFor("ChineseTraditional"), "SongData_and_tw");
    // A language without a table of its own gets the English one.
    EXPECT_EQ(SongDataManager::TableNameFor("German"), "SongData_and_en");

    // The table is chosen from the language the game starts with. Finding song 2001 shows that the
    // rows were loaded, not only the name picked.
    TablesGame game(samplePackage(), "Thai");
    EXPECT_EQ(SongDataManager::Instance().TableName(), "SongData_and_th");
    EXPECT_NE(SongDataManager::Instance().GetItem(2001), nullptr);
}

TEST(SongDataManager, GroupsSongsByLevelInAStableOrderWithoutVideoSongs) {
    TablesGame game;
    const SongDataManager& songs = SongDataManager::Instance();
    std::vector<int> levels;
    for (const auto& group : songs.GetSongGroups()) levels.push_back(group.level);
    EXPECT_EQ(levels, (std::vector<int>{1, 90, 91, 2}));  // as they first appear
    // 1002 and 1003 share Level and SortId: they keep their file order.
    EXPECT_EQ(idsOf(songs.GetSongGroup(1)->songs), (std::vector<int>{1002, 1003, 1001}));
    // Inside a group SortId decides, not the song id: in level 1 above, 1001 comes last.
    EXPECT_EQ(idsOf(songs.GetSongGroup(91)->songs), (std::vector<int>{1005}));
    EXPECT_EQ(idsOf(songs.GetSongsByType(0)), (std::vector<int>{1001, 1003, 1005, 1007}));
    EXPECT_TRUE(songs.GetSongsByType(4).empty());
    // The video song 1006 is reached through its own list and left out of the level groups.
    EXPECT_EQ(idsOf(songs.GetYouTubeSongs()), (std::vector<int>{1006}));
    EXPECT_EQ(songs.GetUnLockSongsNum(), 7);
    // Fewer than 30 rows: every row, then every row again.
    const auto byAd = idsOf(songs.GetUnlockByAD());
    // The sample table has seven rows, so two passes give 14 entries and index 7 starts the second
    // pass with the same song as index 0.
    ASSERT_EQ(byAd.size(), 14u);
    EXPECT_EQ(byAd[0], 1001);
    EXPECT_EQ(byAd[7], 1001);
}

TEST(SongDataManager, AnswersTheLibraryTabs) {
    TablesGame game(samplePackage(), "French");  // a region without its own song lists
    SongDataManager& songs = SongDataManager::Instance();
    // Imported songs reach the manager through this function, so the test can supply one without
    // any saved import. Its song follows the table's own video song in the YTB tab.
    SongDataManager::SetImportedVideoSongs([] {
        SongData imported;
        imported.SongId = -5;
        imported.Type = 1;
        return std::vector<SongData>{imported};
    });
    // The mark is saved under the song's id, and the FAVORITE tab below finds the song by it.
    songs.GetItem(1003)->SetFevorite(1);
    EXPECT_EQ(idsOf(songs.GetTabSongs(SONGTYPE::YTB, 0)), (std::vector<int>{1006, -5}));
    // The first SongConfig row stands in; ids without a song are skipped.
    EXPECT_EQ(idsOf(songs.GetTabSongs(SONGTYPE::HOT, 1)), (std::vector<int>{1004, 1001}));
    // The second argument chooses between different lists of the HOT tab: 1 gave the configured
    // songs above, 0 gives song 1005.
    EXPECT_EQ(idsOf(songs.GetTabSongs(SONGTYPE::HOT, 0)), (std::vector<int>{1005}));
    EXPECT_EQ(idsOf(songs.GetTabSongs(SONGTYPE::VIP, 0)), (std::vector<int>{1004}));
    EXPECT_EQ(idsOf(songs.GetTabSongs(SONGTYPE::POP, 0)), (std::vector<int>{1005, 1006}));
    EXPECT_EQ(idsOf(songs.GetTabSongs(SONGTYPE::EDM, 0)), (std::vector<int>{1004}));
    EXPECT_EQ(idsOf(songs.GetTabSongs(SONGTYPE::FAVORITE, 0)), (std::vector<int>{1003}));
    // NORMAL is not a library tab: the answer is an empty list and a logged error, not a stop.
    EXPECT_TRUE(songs.GetTabSongs(SONGTYPE::NORMAL, 0).empty());
    EXPECT_TRUE(game.log.has("Error SongType:  NORMAL"));

    EXPECT_EQ(songs.GetSongByName("Glass Harbour")->SongId, 1003);
    EXPECT_EQ(songs.GetSongByName("Nope"), nullptr);
    EXPECT_TRUE(game.log.has("No such song named:   Nope"));
}

TEST(SongConfig, FindsRowsByRegionAndDailySongsByDay) {
    TablesGame game;
    const SongConfigManager& configs = SongConfigManager::Instance();
    EXPECT_EQ(configs.GetItem("German")->Region, "German");
    // A region without a row gets the English one, so a lookup by name still yields a usable row
    // here.
    EXPECT_EQ(configs.GetItem("Klingon")->Region, "English");
    EXPECT_EQ(configs.GetItem(0), nullptr);  // rows have no key
    const SongConfig& english = *configs.GetItem("English");
    EXPECT_EQ(english.GetDailySong(1), 1002);
    // Days before or after the list give 0 instead of reading past its ends. Zero means no song,
    // so callers must check for it.
    EXPECT_EQ(english.GetDailySong(-1), 0);
    EXPECT_EQ(english.GetDailySong(3), 0);
}

TEST(SongData, SavedResultsLiveInThePreferencesUnderTheSongId) {
    TablesGame game;
    SongData imported;
    imported.SongId = -1234;
    imported.SetStarNum(3);
    // The key is the id, sign included, followed by "_StarNum". The song needs no table row for
    // this, which lets imported songs keep results too.
    EXPECT_EQ(game.preferences.getInt("-1234_StarNum"), 3);
    EXPECT_EQ(imported.StarNum(), 3);

    // The reference is const and the setters still work, because they write to the preferences and
    // not to the row.
    const SongData& song = *SongDataManager::Instance().GetItem(1002);
    song.SetModeType(2);
    song.SethasAnlaStart(1);
    EXPECT_EQ(game.preferences.getInt("1002_Hard"), 2);
    // This key joins id and name without an underscore, unlike "1002_Hard". Saved games depend on
    // the exact spelling, so tidying it would lose the stored value.
    EXPECT_EQ(game.preferences.getInt("1002hasAnlaStart"), 1);
    // A copy reads the same saved state.
    const SongData copy = song;
    EXPECT_EQ(copy.ModeType(), 2);

    EXPECT_EQ(song.LockType(), LOCKTYPE::DIAMOND);  // the UnlockType column until set
    song.SetLockType(LOCKTYPE::OPEN);
    EXPECT_EQ(song.LockType(), LOCKTYPE::OPEN);
    EXPECT_TRUE(song.IsUnLock());

    // CDs belong to video songs only.
    song.SetCDNum(5);
    // For a song that is not a video the setter stores 0 in place of the 5. The default of -1
    // shows that a value was written and the call was not just skipped.
    EXPECT_EQ(game.preferences.getInt("1002_CDNum", -1), 0);
    EXPECT_EQ(song.CDNum(), 0);
    const SongData& video = *SongDataManager::Instance().GetItem(1006);
    video.SetCDNum(5);
    EXPECT_EQ(video.CDNum(), 5);
}

TEST(SongData, CollectTimeIsStoredAsIsoTextAndUnreadableTextReadsAsNever) {
    TablesGame game;
    const SongData& song = *SongDataManager::Instance().GetItem(1001);
    EXPECT_EQ(song.CollectTime(), earliestDate());
    const WallTime when = *parseIsoDateTime("2024-04-30T08:15:00Z");
    song.SetCollectTime(when);
    EXPECT_EQ(game.preferences.getString("1001_CollectTime"), "2024-04-30T08:15:00Z");
    EXPECT_EQ(song.CollectTime(), when);
    // A month-first date is not ISO text, so it reads like a song that was never collected.
    game.preferences.setString("1001_CollectTime", "4/30/2024 8:15:00 AM");
    EXPECT_EQ(song.CollectTime(), earliestDate());
}

TEST(SongData, ReadsListCells) {
    TablesGame game;
    const SongData& song = *SongDataManager::Instance().GetItem(1001);
    EXPECT_EQ(song.GetUnlockNum(1), 150);
    // An index without a number gives INT_MAX and a log line, so a missing amount cannot pass for
    // a low one.
    EXPECT_EQ(song.GetUnlockNum(2), INT_MAX);
    EXPECT_TRUE(game.log.has("wrong unlock number"));
    // The number is drawn anew on each call, with both ends included, so one call would prove
    // little. Twenty draws test the range 2 to 5.
    for (int i = 0; i < 20; ++i) {
        const int flakes = song.SnowflakeNum();
        EXPECT_GE(flakes, 2);
        EXPECT_LE(flakes, 5);
    }
    SongData broken = song;
    broken.Snowflake = "many";
    // A cell that cannot be read as a range counts as no snowflakes.
    EXPECT_EQ(broken.SnowflakeNum(), 0);
}

TEST(SongDataManager, MakesRowsOfImportedSongs) {
    TablesGame game;
    DIYData record;
    record.songName = "abc";
    record.songId = DIYData::SongIdOf("abc");
    record.audioPath = "file:///music/abc.mp3";
    record.noteName = "abc";
    record.sceneId = 2004;
    record.groundSpeed = 40;
    // Saves the record under keys that end in its id. GetOneDIYData below receives only a file
    // path and must find everything else through these keys.
    record.WriteToPresis();
    // The id is computed from the name and is part of the saved keys. If SongIdOf gave another
    // number for "abc", songs already imported would no longer find their records.
    EXPECT_EQ(record.songId, -1099313834);
    EXPECT_EQ(game.preferences.getString("DIYaudioPath-1099313834"), "file:///music/abc.mp3");

    game.preferences.setInt("-1099313834_hasHardModeToPlay", 1);
    // The file name without folder and extension, "abc", gives the song name, the name gives the
    // id, and the id leads to the saved scene, speed and audio path.
    const SongData song = SongDataManager::GetOneDIYData("/data/DIYNotes/abc.txt");
    EXPECT_EQ(song.SongId, -1099313834);
    EXPECT_EQ(song.Name, "abc");
    EXPECT_EQ(song.Scene, 2004);
    EXPECT_EQ(song.Note, "abc");
    EXPECT_EQ(song.RunSpeed, 40);
    EXPECT_EQ(song.File, "file:///music/abc.mp3");
    EXPECT_EQ(song.HP, 1);
    EXPECT_EQ(song.Snowflake, "0_0");
    // Making the row also writes to the preferences: the flag set to 1 above is back to 0, so the
    // call is not a pure read.
    EXPECT_EQ(game.preferences.getInt("-1099313834_hasHardModeToPlay", -1), 0);
    EXPECT_EQ(SongDataManager::Instance().GetItem(song.SongId), nullptr);  // not in the table

    DIYData video;
    video.songName = "A Video";
    video.songId = DIYData::SongIdOf(video.songName);
    video.type = 1;
    video.sceneId = 2001;
    video.videoId = "x7Yz";
    // This row is made straight from the record in memory, with nothing saved first. For a video,
    // type 1, the record's scene 2001 gives way to the fixed video scene, and the link is built
    // from videoId.
    const SongData videoSong = SongDataManager::CreatOneDIYData(video);
    EXPECT_EQ(videoSong.Scene, SongData::kVideoSongScene);
    EXPECT_EQ(videoSong.Link, SongDataManager::VideoWatchLink("x7Yz"));
    EXPECT_NE(videoSong.Link.find("?v=x7Yz"), std::string::npos);
}

}  // namespace
}  // namespace qv::game::test
