#pragma once
// Hands the video result cells their downloader: fetches go to the address from
// `video_media_url` (or yt-dlp), and the sound lands in the data folder.

#include <filesystem>
#include <functional>
#include <string>

#include "platform/scene/lifetime.h"

namespace qv {
class HttpClient;
class World;
}  // namespace qv

namespace qv::game {

void InstallVideoDownload(World& world, HttpClient& http, std::string urlTemplate,
                          std::filesystem::path dataFolder);

// Fetches the video of `videoId` again with the downloader program into the
// data folder, for a level whose video is neither kept there nor served by
// `video_media_url`. `done` follows once, on the frame thread, while `owner`
// lives; false when no fetch could start (nothing installed, an unsafe id).
bool FetchLevelVideo(const std::string& videoId, CallbackOwner owner,
                     std::function<void(bool ok)> done);

}  // namespace qv::game
