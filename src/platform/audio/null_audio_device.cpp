/*
 * A thread started by the constructor calls the render callback, then sleeps on a condition
 * variable until the next block is due. The destructor sets the stop flag under the mutex, wakes
 * the thread and joins it.
 */
#include "platform/audio/null_audio_device.h"

#include <algorithm>
#include <chrono>

namespace qv {

// thread_ is declared last, so the members run() uses are built before it starts.
NullAudioDevice::NullAudioDevice(Render render, int rate, int bufferFrames)
    : render_(std::move(render)),
      rate_(rate > 0 ? rate : 48000),
      bufferFrames_(std::clamp(bufferFrames, 64, 512)),
      thread_([this] { run(); }) {}

NullAudioDevice::~NullAudioDevice() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void NullAudioDevice::run() {
    using Clock = std::chrono::steady_clock;
    const auto period = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(double(bufferFrames_) / rate_));
    std::vector<float> block(static_cast<std::size_t>(bufferFrames_) * 2);
    auto next = Clock::now();
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        lock.unlock();
        render_(block.data(), bufferFrames_);
        lock.lock();
        // Counting from the previous deadline keeps render time from adding up as drift: 512
        // frames at 48000 Hz are 10.67 ms.
        next += period;
        // After a long stall (a debugger, a suspended machine) start afresh
        // rather than rushing to catch up.
        if (Clock::now() - next > std::chrono::milliseconds(200)) next = Clock::now();
        wake_.wait_until(lock, next, [this] { return stopping_; });
    }
}

}  // namespace qv
