/*
 * Checks video ids and builds the watch address and file names from them. The path builders do not
 * check the id themselves, so callers test hasValidId() before touching files.
 */
#include "songimport/video/download_video_class.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace qv::game {

namespace {
constexpr std::string_view kWatchDomain = "youtube.com";
constexpr std::string_view kPlainWatchPrefix = "http://www.youtube.com/watch?v=";
}  // namespace

bool isValidVideoId(std::string_view id) {
    // The cast matters because isalnum is undefined for negative char values, which bytes above
    // 127 can be.
    return !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '_';
    });
}

VideoClass::VideoClass(std::string videoTitle, std::string videoLength, std::string videoUrl,
                       std::string videoThumbnail)
    : title(std::move(videoTitle)),
      length(std::move(videoLength)),
      thumbnail(std::move(videoThumbnail)) {
    setUrl(std::move(videoUrl));
}

void VideoClass::setUrl(std::string value) {
    // Only this exact prefix is removed, wherever it stands. An address in another form stays
    // whole and then fails hasValidId() on its ':' or '/'.
    for (auto at = value.find(kPlainWatchPrefix); at != std::string::npos;
         at = value.find(kPlainWatchPrefix)) {
        value.erase(at, kPlainWatchPrefix.size());
    }
    _url = std::move(value);
}

std::string VideoClass::GetFullUrl() const {
    return std::string(kWatchDomain) + "/watch?v=" + _url;
}

std::filesystem::path GetYouTubeFolder(const std::filesystem::path& dataFolder) {
    return dataFolder / "youtube";
}

// Has no extension because the loader adds its own: id "ab1" gives "ab1_video", then
// "ab1_video.mp4.part" and "ab1_video.mp4".
std::filesystem::path VideoClass::GetVideoFilePath(const std::filesystem::path& dataFolder) const {
    return GetYouTubeFolder(dataFolder) / (_url + "_video");
}

std::filesystem::path VideoClass::GetVideoFile(const std::filesystem::path& dataFolder) const {
    return GetYouTubeFolder(dataFolder) / (_url + "_video.mp4");
}

std::filesystem::path VideoClass::GetAudioFilePath(const std::filesystem::path& dataFolder) const {
    return GetYouTubeFolder(dataFolder) / (_url + "_audio.ogg");
}

}  // namespace qv::game
