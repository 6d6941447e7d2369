/*
 * Turns the sound track of a downloaded file into a 16-bit wave file, and can run that work on a
 * thread of its own. Convert reads float samples block by block, scales them and writes them out
 * until the track ends or the length limit is reached. Each error return goes through one helper
 * that removes the output. ConvertJob wraps the call for an owner that polls for the result.
 */
#include "songimport/video/download_converter.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <system_error>
#include <vector>

#include "platform/audio/audio_decoder.h"
#include "platform/base/log.h"
#include "songimport/video/download_wave_writer.h"

namespace qv::game {

namespace {

// Decoded data per read: 32768 bytes of 16-bit samples.
constexpr std::size_t kReadSamples = 16384;
// Decoded sound this much shorter than the container's length (1/10 s, well
// above the codec's padding) means the file was cut.
constexpr int kCutTolerance = 10;

// The error of the removal itself is dropped, so the caller gets the reason for the failed
// conversion.
ConvertResult failed(const std::filesystem::path& output, std::string error) {
    std::error_code ec;
    std::filesystem::remove(output, ec);
    return {false, std::move(error)};
}

}  // namespace

ConvertResult VideoConverter::Convert(const std::filesystem::path& input,
                                      const std::filesystem::path& output,
                                      VideoAfterConvert after) {
    std::error_code ec;
    // A failed conversion also removes an older file of the same name, so an
    // earlier import's sound is never taken for this one.
    if (!std::filesystem::exists(input, ec)) {
        return failed(output, input.string() + ": file not found");
    }
    auto decoder = AudioDecoder::openFile(input.string());
    if (!decoder) return failed(output, decoder.error());
    AudioDecoder& source = **decoder;
    const int channels = source.outputChannels();

    std::filesystem::create_directories(output.parent_path(), ec);
    auto writer = WaveWriter::open(output, {channels, source.outputRate(), 16}, true);
    if (!writer) return failed(output, writer.error());

    std::vector<float> decoded(kReadSamples);
    std::vector<std::int16_t> pcm(kReadSamples);
    // The buffer counts samples over all channels: for stereo, 16384 samples are 8192 frames per
    // read.
    const auto framesPerRead = static_cast<std::int64_t>(kReadSamples) / channels;
    const auto maxFrames = static_cast<std::int64_t>(kMaxSeconds * source.outputRate());
    bool capped = false;
    while (!source.atEnd()) {
        // Checked before each read, so the output can run past the limit by less than one block.
        // Reaching the limit is a success, and the flag keeps the length check below from taking
        // it for a cut file.
        if (source.position() >= maxFrames) {
            capped = true;
            break;
        }
        const auto frames = source.read(decoded.data(), framesPerRead);
        if (source.damaged()) {
            // The writer is let go first, so the file is no longer held open when it is removed.
            writer->reset();
            return failed(output, input.string() + ": the sound track cannot be read to its end");
        }
        // A read without frames ends the loop even if the source does not report its end, which
        // rules out an endless loop.
        if (frames <= 0) break;
        const auto samples = static_cast<std::size_t>(frames * channels);
        std::transform(decoded.begin(), decoded.begin() + static_cast<std::ptrdiff_t>(samples),
                       pcm.begin(), [](float s) {
                           // Clamping keeps loud samples from overflowing 16 bits: 1.5 becomes
                           // 32767, -1.0 becomes -32767 and 0.5 rounds to 16384.
                           return static_cast<std::int16_t>(
                               std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
                       });
        (*writer)->Write(pcm.data(), samples * 2);
    }
    // A file cut short still decodes up to its cut: its index tells the length.
    const auto expected = source.outputFrames();
    // At 44100 Hz up to 4410 missing frames are accepted. A stated length of 0 or less gives
    // nothing to compare with, so the check is skipped.
    if (!capped && expected > 0 &&
        expected - source.position() > source.outputRate() / kCutTolerance) {
        writer->reset();
        return failed(output, input.string() + ": the sound track ends before its stated length");
    }
    if (!(*writer)->Close()) return failed(output, output.string() + ": could not be written");
    writer->reset();
    log::info("video sound written to {}", output.filename().string());
    // The input goes only after the output has been closed successfully. If it cannot be deleted,
    // the conversion still counts as done.
    if (after == VideoAfterConvert::Delete) std::filesystem::remove(input, ec);
    return {true, {}};
}

// The paths are moved into the task, which therefore does not refer to the caller's objects while
// it runs.
ConvertJob::ConvertJob(std::filesystem::path input, std::filesystem::path output,
                       VideoAfterConvert after)
    : future_(
          std::async(std::launch::async, [in = std::move(input), out = std::move(output), after] {
              return VideoConverter::Convert(in, out, after);
          })) {}

// Blocks until the conversion has ended, so dropping a job early can hold up its owner's thread.
ConvertJob::~ConvertJob() {
    if (future_.valid()) future_.wait();
}

// Returns at once, with nothing while the work runs. A future gives its value only once, so the
// result is kept and later calls return it again.
std::optional<ConvertResult> ConvertJob::poll() {
    if (!result_ && future_.valid() &&
        future_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        result_ = future_.get();
    }
    return result_;
}

}  // namespace qv::game
