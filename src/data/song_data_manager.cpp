/*
 * Picks the song table for the device's language, indexes its rows and answers the library's
 * queries. The constructor fills the level groups and the unlock-type lists once, with pointers
 * into mItemArray, so the rows must stay in place for as long as the manager is used. GetTabSongs
 * hands out copies instead, because a tab can also hold imported songs that have no row in the
 * table. Those come from a source registered through SetImportedVideoSongs, or are built from a
 * DIYData record by CreatOneDIYData.
 */
#include "data/song_data_manager.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "core/game_context.h"
#include "core/game_log.h"
#include "data/data_manager.h"
#include "data/diy_data.h"
#include "data/song_config.h"
#include "platform/base/device_facts.h"
#include "platform/base/log.h"
#include "platform/base/preferences.h"

namespace qv::game {
namespace {

constexpr std::size_t kAdUnlockCount = 30;
// The video site's watch page: a video's link is this address + "?v=" + id.
constexpr std::string_view kVideoWatchPage = "https://video.example/watch";

// Used for the log line alone; the table itself is chosen by TableNameFor, whose language cases
// must match these for the log to be right.
std::string_view languageShownName(std::string_view systemLanguage) {
    if (systemLanguage == "Vietnamese" || systemLanguage == "Thai" ||
        systemLanguage == "ChineseTraditional")
        return systemLanguage;
    return "English";
}

std::string systemLanguage() {
    return GameContext::current().device().language;
}

// A type of its own, so that its typeid can serve as the key of this entry in the game context's
// statics.
struct ImportedVideoSource {
    SongDataManager::ImportedVideoSongs songs;
};

SongDataManager::ImportedVideoSongs& importedVideoSongs() {
    return GameContext::current().statics<ImportedVideoSource>(typeid(ImportedVideoSource)).songs;
}

}  // namespace

void SongDataManager::SetImportedVideoSongs(ImportedVideoSongs source) {
    // Replaces the source set before; passing an empty function leaves the video tab with the
    // table's songs alone.
    importedVideoSongs() = std::move(source);
}

std::string SongDataManager::TableNameFor(std::string_view language) {
    if (language == "Vietnamese") return "SongData_and_vn";
    if (language == "Thai") return "SongData_and_th";
    if (language == "ChineseTraditional") return "SongData_and_tw";
    return "SongData_and_en";
}

// Runs while the base class is still being constructed, before the rows and the members of
// SongDataManager exist. It is static and must not depend on them.
std::string SongDataManager::chooseTableName() {
    const std::string language = systemLanguage();
    log::info("[Channel Name]{}", DataManager::OtherChannel());
    GameLog::Debug("读sounddata表:{}", languageShownName(language));
    return TableNameFor(language);
}

SongDataManager::SongDataManager() : TableManager(chooseTableName()) {
    for (const SongData& song : mItemArray) {
        if (song.IsVideoSong()) continue;
        // The index offered is the one a new group would get. For songs of levels 3, 90, 3 the
        // first two create groups 0 and 1, and the third finds level 3 present and joins group 0.
        auto [it, fresh] = groupIndex_.try_emplace(song.Level, mSongGroups.size());
        if (fresh) mSongGroups.push_back({song.Level, {}});
        // Goes through the index because push_back on mSongGroups may move the groups, which would
        // break a stored pointer or reference to one.
        mSongGroups[it->second].songs.push_back(&song);
        // Grouped by the table's UnlockType column; a lock type saved later with SetLockType does
        // not move the song.
        mSongTypes[song.UnlockType].push_back(&song);
    }
    // Sorts the songs inside each group but not the groups themselves, so the indexes in
    // groupIndex_ stay right.
    for (SongGroup& group : mSongGroups)
        std::stable_sort(
            group.songs.begin(), group.songs.end(),
            [](const SongData* a, const SongData* b) { return SongData::OrderBefore(*a, *b); });
}

const SongDataManager::SongGroup* SongDataManager::GetSongGroup(int level) const {
    const auto it = groupIndex_.find(level);
    return it == groupIndex_.end() ? nullptr : &mSongGroups[it->second];
}

std::vector<const SongData*> SongDataManager::GetSongsByType(int type) const {
    const auto it = mSongTypes.find(type);
    return it == mSongTypes.end() ? std::vector<const SongData*>{} : it->second;
}

std::vector<const SongData*> SongDataManager::GetYouTubeSongs() const {
    std::vector<const SongData*> songs;
    for (const SongData& song : mItemArray)
        if (song.IsVideoSong()) songs.push_back(&song);
    return songs;
}

const SongData* SongDataManager::GetSongByName(std::string_view name) const {
    for (const SongData& song : mItemArray)
        if (song.Name == name) return &song;
    GameLog::Error("No such song named:   {}", name);
    return nullptr;
}

std::vector<const SongData*> SongDataManager::GetUnlockByAD() const {
    std::vector<const SongData*> songs;
    const std::size_t rows = mItemArray.size();
    // Two passes at most, both cut off at 30. With 40 rows the first pass already fills the list;
    // with 20 rows the second adds the first 10 again; with 12 rows the result stops at 24. An
    // empty table gives an empty list.
    for (std::size_t pass = 0; pass < 2 && songs.size() < kAdUnlockCount; ++pass)
        for (std::size_t i = 0; i < rows && songs.size() < kAdUnlockCount; ++i)
            songs.push_back(&mItemArray[i]);
    return songs;
}

std::vector<SongData> SongDataManager::GetTabSongs(SONGTYPE type, int tag) const {
    std::vector<SongData> songs;
    const auto addWhere = [&](auto keep) {
        for (const SongData& song : mItemArray)
            if (keep(song)) songs.push_back(song);
    };
    switch (type) {
        case SONGTYPE::YTB:
            addWhere([](const SongData& s) { return s.IsVideoSong(); });
            // An empty function tests false, so the tab then shows just the table's video songs.
            // The list returned by the source is a temporary, so its songs can be moved out.
            if (const ImportedVideoSongs& imported = importedVideoSongs())
                for (SongData& song : imported()) songs.push_back(std::move(song));
            break;
        case SONGTYPE::HOT: {
            const SongConfig* config =
                SongConfigManager::Instance().GetItem(DataManager::Language());
            // config needs no null test, since this lookup falls back to the first row. Songs
            // appear in the order of the list, and ids without a row in this language's table are
            // skipped.
            for (int id : tag != 0 ? config->GetHotList() : config->GetNewList())
                if (const SongData* song = GetItem(id)) songs.push_back(*song);
            break;
        }
        case SONGTYPE::VIP:
            for (const SongData* song : GetSongsByType(static_cast<int>(LOCKTYPE::VIP)))
                songs.push_back(*song);
            break;
        case SONGTYPE::POP:
            addWhere([](const SongData& s) { return s.Level == SongData::kPopLevel; });
            break;
        case SONGTYPE::EDM:
            addWhere([](const SongData& s) { return s.Level == SongData::kEdmLevel; });
            break;
        case SONGTYPE::FAVORITE:
            // Reads the preferences once for every row, so the tab reflects the favourites at the
            // moment of the call.
            addWhere([](const SongData& s) { return s.Fevorite() > 0; });
            break;
        default:
            log::error("Error SongType:  {}", SongTypeName(type));
            break;
    }
    return songs;
}

std::string SongDataManager::VideoWatchLink(std::string_view videoId) {
    return fmt::format("{}?v={}", kVideoWatchPage, videoId);
}

SongData SongDataManager::CreatOneDIYData(const DIYData& diydata) {
    SongData song;
    song.HP = 1;
    song.CardType = 0;
    song.SongId = diydata.songId;
    song.Name = diydata.songName;
    song.Type = diydata.type;
    if (diydata.type != 0) {
        song.Scene = SongData::kVideoSongScene;
        song.Link = VideoWatchLink(diydata.videoId);
    } else {
        song.Scene = diydata.sceneId;
    }
    song.Note = diydata.noteName;
    // These texts must stay parseable: "0_0" makes SnowflakeNum give 0 without logging an error,
    // which an empty Snowflake would do.
    song.UnlockNum = "0";
    song.Snowflake = "0_0";
    song.SceneOriginalColor = 1;
    song.RunSpeed = diydata.groundSpeed;
    song.File = diydata.audioPath;
    // Must come after SongId is set, because the saved key is built from it; earlier, the 0 would
    // be written under the key of song 0.
    song.SethasHardModeToPlay(0);
    return song;
}

SongData SongDataManager::GetOneDIYData(std::string_view notePath) {
    // The stem drops the folders and the last extension only, so "a/my.song.txt" gives "my.song".
    // That name is what the saved record is looked up by.
    const std::string name = std::filesystem::path(std::string(notePath)).stem().string();
    DIYData record;
    record.GetFromPresis(name);
    return CreatOneDIYData(record);
}

std::string SongDataManager::stageConfigFileName() {
    const std::string language = systemLanguage();
    if (language == "Vietnamese") return "stage_config_android_201017.txt";
    if (language == "Thai") return "stage_config_android_201018.txt";
    if (language == "Japanese" || language == "Korean") return "stage_config_android_201019.txt";
    if (language == "ChineseTraditional") return "stage_config_android_201020.txt";
    return "stage_config_android_201016.txt";
}

}  // namespace qv::game
