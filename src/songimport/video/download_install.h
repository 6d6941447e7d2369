#pragma once
// Hands the video result cells their downloader: fetches go to the address from
// `video_media_url` (or yt-dlp), and the sound lands in the data folder.

#include <filesystem>
#include <string>

namespace qv {
class HttpClient;
class World;
}  // namespace qv

namespace qv::game {

void InstallVideoDownload(World& world, HttpClient& http, std::string urlTemplate,
                          std::filesystem::path dataFolder);

}  // namespace qv::game
