#include "platform/audio/stream_worker.h"

#include <algorithm>

namespace qv {
namespace {

// Frames decoded for one buffer before the worker moves on to the next, so
// that a seek on one song does not starve another.
constexpr std::int64_t kTurnFrames = 16384;

}  // namespace

StreamWorker::StreamWorker() : thread_([this] { run(); }) {}

StreamWorker::~StreamWorker() {
    stopping_.store(true);
    wake();
    thread_.join();
}

void StreamWorker::add(std::shared_ptr<StreamBuffer> buffer) {
    {
        std::lock_guard lock(mutex_);
        buffers_.push_back(std::move(buffer));
    }
    wake();
}

void StreamWorker::remove(const StreamBuffer* buffer) {
    std::lock_guard lock(mutex_);
    std::erase_if(buffers_, [buffer](const auto& b) { return b.get() == buffer; });
}

void StreamWorker::wake() {
    wakeups_.fetch_add(1, std::memory_order_release);
    wakeups_.notify_one();
}

void StreamWorker::run() {
    std::vector<std::shared_ptr<StreamBuffer>> turn;
    while (!stopping_.load()) {
        const int seen = wakeups_.load(std::memory_order_acquire);
        {
            std::lock_guard lock(mutex_);
            turn = buffers_;
        }
        bool progress = false;
        for (auto& buffer : turn) progress |= buffer->fill(kTurnFrames);
        turn.clear();  // a removed buffer dies here, off the frame thread's lock
        if (!progress) wakeups_.wait(seen, std::memory_order_acquire);
    }
}

}  // namespace qv
