/*
 * Lists audio files below a folder, either at once through List or on a detached thread through
 * Start. The worker fills the fields first and sets done_ last, so a reader must see done() or
 * return from wait() before touching files() or problem().
 */
#include "core/music_folder_scan.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>
#include <system_error>
#include <thread>

#include "platform/base/text.h"

namespace qv::game {

bool MusicFolderScan::IsAudioFile(const std::filesystem::path& path) {
    static constexpr std::string_view kExtensions[] = {".mp3", ".ogg", ".wav", ".flac", ".m4a"};
    // Lower-casing first makes "Song.MP3" match ".mp3".
    const std::string extension = toLowerAscii(path.extension().string());
    return std::find(std::begin(kExtensions), std::end(kExtensions), extension) !=
           std::end(kExtensions);
}

std::vector<std::filesystem::path> MusicFolderScan::List(const std::filesystem::path& folder,
                                                         std::string& problem) {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(
             folder, fs::directory_options::skip_permission_denied, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        // An entry whose type can't be read is skipped; the next successful increment clears ec,
        // so the walk goes on.
        if (!it->is_regular_file(ec) || !IsAudioFile(it->path())) continue;
        // Tested before adding: exactly 5000 files give no problem text, the 5001st sets it and
        // ends the walk.
        if (files.size() == kMaxFiles) {
            problem = fmt::format("more than {} audio files; the rest are left out", kMaxFiles);
            break;
        }
        files.push_back(it->path());
    }
    if (ec) problem = ec.message();
    std::sort(files.begin(), files.end());
    return files;
}

std::shared_ptr<const MusicFolderScan> MusicFolderScan::Start(std::filesystem::path folder) {
    auto scan = std::make_shared<MusicFolderScan>();
    scan->folder_ = std::move(folder);
    // The thread owns a share of the scan: it may outlive the one who asked.
    std::thread([scan] {
        scan->listedOn_ = std::this_thread::get_id();
        scan->files_ = List(scan->folder_, scan->problem_);
        // The release store pairs with the acquire in done() and wait(), making the fields written
        // above visible to the reader.
        scan->done_.store(true, std::memory_order_release);
        scan->done_.notify_all();
    }).detach();
    return scan;
}

}  // namespace qv::game
