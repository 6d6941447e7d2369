/*
 * Lists the player's imported songs from the chart files on disk and works out the video id and
 * quality name for playback. The folder is read again on each call, and GetDIYYTBSongs filters
 * that fresh list. GetVideoID and GetVideoQuality only fetch the playing song or the saved setting
 * and leave the work to the functions that take it as an argument.
 */
#include "data/imported_songs.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "core/game_context.h"
#include "data/data_manager.h"
#include "data/diy_data.h"
#include "data/song_data_manager.h"
#include "resources/file_utility.h"

namespace qv::game::GlobalFunc {

std::vector<SongData> GetDIYSongs() {
    const std::filesystem::path folder = GameContext::current().dataDir() / "DIYNotes";
    std::error_code ec;
    // Creates the folder on first use; ec keeps a failure from throwing.
    std::filesystem::create_directories(folder, ec);
    std::vector<SongData> songs;
    if (auto files = FileUtility::GetAllFilesInFolder(folder.string()))
        for (const std::string& file : *files)
            songs.push_back(SongDataManager::GetOneDIYData(file));
    return songs;
}

std::vector<SongData> GetDIYYTBSongs() {
    std::vector<SongData> songs = GetDIYSongs();
    std::erase_if(songs, [](const SongData& s) { return s.Type != 1; });
    return songs;
}

int GetDIYSongId(std::string_view name) {
    return DIYData::SongIdOf(name);
}

std::string VideoIdOfLink(std::string_view link) {
    const std::size_t question = link.find('?');
    // For "watch?v=abc&t=5" the "?" is at 5, so the id starts at 8, after "?v=", and is cut at "&"
    // to "abc".
    const std::size_t start = question == std::string_view::npos ? 2 : question + 3;
    // substr throws for a start beyond the end, so short links leave here.
    if (start >= link.size()) return {};
    std::string_view id = link.substr(start);
    if (const std::size_t amp = id.find('&'); amp != std::string_view::npos)
        id = id.substr(0, amp);
    else if (const std::size_t at = id.find('@'); at != std::string_view::npos)
        id = id.substr(0, at);
    const bool clean = !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
    });
    return clean ? std::string(id) : std::string();
}

std::string GetVideoID() {
    const auto& song = DataManager::PlaySong();
    return song ? VideoIdOfLink(song->Link) : std::string();
}

std::string VideoQualityName(int quality) {
    static constexpr std::string_view kNames[] = {"small", "medium", "large",
                                                  "hd720", "hd1080", "highres"};
    // Settings count from 1: 1 is "small", 4 is "hd720"; the bounds must follow the length of
    // kNames.
    if (quality < 1 || quality > 6) return {};
    return std::string(kNames[quality - 1]);
}

std::string GetVideoQuality() {
    return VideoQualityName(DataManager::VideoQuality());
}

}  // namespace qv::game::GlobalFunc
