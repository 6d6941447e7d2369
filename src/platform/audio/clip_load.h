#pragma once
// Loading a clip in the background. loadClipAsync returns at once; the
// decoding runs on a shared loader thread and the frame thread polls the
// handle each frame:
//
//   ClipLoad load = loadClipAsync(path, "song", ClipStorage::Streamed);
//   ...
//   if (load.ready()) { if (ClipPtr clip = load.clip()) play(clip); else log(load.error()); }
//
// Dropping every handle of a load that has not finished cancels it.

#include <memory>
#include <string>

#include "platform/audio/audio_clip.h"

namespace qv {

class ClipLoad {
  public:
    struct Job;  // shared by the copies of one handle
    ClipLoad() = default;
    explicit ClipLoad(std::shared_ptr<Job> job) : job_(std::move(job)) {}

    // A handle that names a load (a default one does not).
    bool valid() const { return job_ != nullptr; }
    // Finished, with a clip or with an error. Never blocks.
    bool ready() const;
    // The clip once ready; none on failure or while loading.
    ClipPtr clip() const;
    // Why the load failed; empty while loading and on success.
    std::string error() const;
    // Blocks until ready (tools and tests; never on the frame thread).
    void wait() const;

  private:
    std::shared_ptr<Job> job_;
};

ClipLoad loadClipAsync(std::string path, std::string name = {},
                       ClipStorage storage = ClipStorage::Decoded);
ClipLoad loadClipAsync(AudioClip::Bytes bytes, std::string name,
                       ClipStorage storage = ClipStorage::Decoded);

}  // namespace qv
