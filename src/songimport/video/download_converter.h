#pragma once
// Turns the sound track of a downloaded video into a 16-bit WAV file (kept under
// the ".ogg" name the importer loads), then deletes the video unless the level
// needs it. Decoding runs on a worker thread; the frame thread polls the job once
// a frame.

#include <filesystem>
#include <future>
#include <optional>
#include <string>

namespace qv::game {

// What becomes of the video once its sound is written.
enum class VideoAfterConvert {
    Delete,  // the level streams it from the video server again
    Keep,    // the level plays it from the data folder: nowhere else serves it
};

struct ConvertResult {
    bool ok = false;
    std::string error;  // names the file and the reason; empty when ok
};

class VideoConverter {
  public:
    // Seconds of sound converted at most. The import refuses a video whose
    // sound passes five minutes (whatever its details said), so a longer
    // track is cut just past that: the import still sees it is too long,
    // and an hour of video never becomes an hour of WAV.
    static constexpr double kMaxSeconds = 301.0;

    // Decodes `input` into `output` to its end or to kMaxSeconds, on the
    // calling thread. On success the input is deleted or kept as `after`
    // says; on any failure (missing or unreadable input, a read error partway,
    // a failed write) the output is removed and the input stays.
    static ConvertResult Convert(const std::filesystem::path& input,
                                 const std::filesystem::path& output,
                                 VideoAfterConvert after = VideoAfterConvert::Delete);
};

// One conversion on a worker thread.
class ConvertJob {
  public:
    ConvertJob(std::filesystem::path input, std::filesystem::path output,
               VideoAfterConvert after = VideoAfterConvert::Delete);
    // Waits for the worker: a job dropped early still leaves whole files.
    ~ConvertJob();
    ConvertJob(const ConvertJob&) = delete;
    ConvertJob& operator=(const ConvertJob&) = delete;

    // The result once the worker has ended, else nothing. Does not block.
    std::optional<ConvertResult> poll();

  private:
    std::future<ConvertResult> future_;
    std::optional<ConvertResult> result_;
};

}  // namespace qv::game
