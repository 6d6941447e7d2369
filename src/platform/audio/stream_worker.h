#pragma once
// The decoding worker: one thread that keeps every streamed voice's buffer
// filled ahead of the mixer. Neither the audio callback nor the frame thread
// decodes a streamed song; they only hand buffers over and wake the worker.

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/audio/stream_buffer.h"

namespace qv {

class StreamWorker {
  public:
    StreamWorker();
    ~StreamWorker();
    StreamWorker(const StreamWorker&) = delete;
    StreamWorker& operator=(const StreamWorker&) = delete;

    // Frame thread.
    void add(std::shared_ptr<StreamBuffer> buffer);
    void remove(const StreamBuffer* buffer);
    // Any thread, the audio callback included: never blocks.
    void wake();

  private:
    void run();

    std::mutex mutex_;  // guards buffers_; the audio thread never takes it
    std::vector<std::shared_ptr<StreamBuffer>> buffers_;
    std::atomic<int> wakeups_{0};
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

}  // namespace qv
