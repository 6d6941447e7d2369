#pragma once
// The audio files of the music folder and its subfolders, listed on a worker
// thread: a large or slow folder (a network share, say) never holds a frame.
// The list is in path order, so a name found twice keeps the same path on
// every scan, and holds at most kMaxFiles files.

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace qv::game {

class MusicFolderScan {
  public:
    static constexpr std::size_t kMaxFiles = 5000;

    // Starts listing `folder` on a thread of its own.
    static std::shared_ptr<const MusicFolderScan> Start(std::filesystem::path folder);
    // The same, at once, on the calling thread.
    static std::vector<std::filesystem::path> List(const std::filesystem::path& folder,
                                                   std::string& problem);
    // An extension the import reads (".mp3", ".ogg", ".wav", ".flac", ".m4a",
    // in any case).
    static bool IsAudioFile(const std::filesystem::path& path);

    const std::filesystem::path& folder() const { return folder_; }
    // The list is complete (or cut off); files() and problem() may be read.
    bool done() const { return done_.load(std::memory_order_acquire); }
    // Blocks until done: a scripted run on a simulated clock needs the list
    // at the same frame every time.
    void wait() const { done_.wait(false, std::memory_order_acquire); }
    const std::vector<std::filesystem::path>& files() const { return files_; }
    // Why the folder could not be read in full; empty when it could.
    const std::string& problem() const { return problem_; }
    // The thread that listed the folder.
    std::thread::id listedOn() const { return listedOn_; }

  private:
    std::filesystem::path folder_;
    std::vector<std::filesystem::path> files_;
    std::string problem_;
    std::thread::id listedOn_;
    std::atomic<bool> done_{false};
};

}  // namespace qv::game
