/*
 * Passes searches to a single worker thread through a deque guarded by one mutex. wake_ announces
 * new work or the end, idle_ the end of a search.
 */
#include "analysis/beat_search_queue.h"

#include <new>

#include "platform/base/log.h"

namespace qv::game {

BeatSearchQueue::~BeatSearchQueue() {
    {
        std::lock_guard lock(mutex_);
        pending_.clear();
        // Set under the lock, so the worker cannot check its condition just before the change and
        // then sleep through the wake-up.
        quit_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void BeatSearchQueue::Post(std::function<void()> search) {
    {
        std::lock_guard lock(mutex_);
        pending_.push_back(std::move(search));
        if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    }
    wake_.notify_one();
}

void BeatSearchQueue::Discard() {
    std::unique_lock lock(mutex_);
    pending_.clear();
    idle_.wait(lock, [this] { return !running_; });
}

void BeatSearchQueue::Drain() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !running_ && pending_.empty(); });
}

void BeatSearchQueue::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return quit_ || !pending_.empty(); });
        if (quit_) return;
        std::function<void()> search = std::move(pending_.front());
        pending_.pop_front();
        running_ = true;
        // The search must run unlocked: BeatTracker posts while holding its stateMutex_, which the
        // search takes too, so keeping mutex_ here could deadlock.
        lock.unlock();
        try {
            search();
        } catch (const std::bad_alloc&) {
            // That search's tempo is lost; the ones after it still run.
            log::error("A beat search ran out of memory");
        }
        lock.lock();
        running_ = false;
        idle_.notify_all();
    }
}

}  // namespace qv::game
