#pragma once
// The record of one video to import: its id and where its files go. Ids come from
// a server, so only letters, digits, '-' and '_' are accepted before an id reaches
// a path, an address or a page script.

#include <filesystem>
#include <string>
#include <string_view>

namespace qv::game {

// True for a non-empty id of letters, digits, '-' and '_' only.
bool isValidVideoId(std::string_view id);

class VideoClass {
  public:
    VideoClass() = default;
    VideoClass(std::string videoTitle, std::string videoLength, std::string videoUrl,
               std::string videoThumbnail);

    std::string title;
    std::string length;
    std::string thumbnail;

    // The id. Setting a full watch-page address keeps only the id after "?v=".
    const std::string& url() const { return _url; }
    void setUrl(std::string value);
    bool hasValidId() const { return isValidVideoId(_url); }

    // The watch page without scheme.
    std::string GetFullUrl() const;
    // Folder + id + "_video"; the download is this path + ".mp4".
    std::filesystem::path GetVideoFilePath(const std::filesystem::path& dataFolder) const;
    // The downloaded video itself: GetVideoFilePath + ".mp4".
    std::filesystem::path GetVideoFile(const std::filesystem::path& dataFolder) const;
    // Folder + id + "_audio.ogg": WAV data under the name the importer loads.
    std::filesystem::path GetAudioFilePath(const std::filesystem::path& dataFolder) const;

  private:
    std::string _url;
};

// The data folder's "youtube" folder, where video and audio files live.
std::filesystem::path GetYouTubeFolder(const std::filesystem::path& dataFolder);

}  // namespace qv::game
