/*
 * Runs clip loads on two background threads and hands the result back through a polled handle.
 * loadClipAsync creates an Outcome, queues it with the decoding work and returns a ClipLoad whose
 * Job points at the same Outcome. A worker stores a clip or an error there under the Outcome's
 * mutex, which the handle's methods also take to read it. Cancelling travels the other way,
 * through an atomic flag that the last handle sets and the worker tests before it starts.
 */
#include "platform/audio/clip_load.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <new>
#include <thread>

namespace qv {
namespace {

// What the loader thread fills in; outlives the handles while it runs.
struct Outcome {
    std::mutex mutex;
    std::condition_variable doneSignal;
    bool done = false;
    ClipPtr clip;
    std::string error;
    std::atomic<bool> cancel{false};

    // Sets the result and done under one lock, so a reader that sees done also finds the clip or
    // error in place.
    void finish(AudioResult<ClipPtr> result) {
        std::lock_guard lock(mutex);
        if (result)
            clip = std::move(*result);
        else
            error = result.error();
        done = true;
        doneSignal.notify_all();
    }
};

// A decoded clip is held whole: a device short of memory fails that load
// instead of ending the process.
AudioResult<ClipPtr> runGuarded(const std::function<AudioResult<ClipPtr>()>& work) {
    try {
        return work();
    } catch (const std::bad_alloc&) {
        return AudioResult<ClipPtr>::failure("not enough memory to load the sound");
    }
}

// Two threads for the whole process: loads are few, and a long song must not
// hold up a short effect queued behind it.
class LoaderPool {
  public:
    LoaderPool() {
        for (auto& t : threads_) t = std::thread([this] { run(); });
    }
    // Joining lets a load already running complete; those still queued are cancelled in run, which
    // releases their waiters.
    ~LoaderPool() {
        {
            // Set under the lock so that a worker between testing its condition and going to sleep
            // cannot miss the wake-up.
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (auto& t : threads_) t.join();
    }
    void submit(std::shared_ptr<Outcome> outcome, std::function<AudioResult<ClipPtr>()> work) {
        {
            std::lock_guard lock(mutex_);
            queue_.push_back({std::move(outcome), std::move(work)});
        }
        wake_.notify_one();
    }

  private:
    struct Task {
        std::shared_ptr<Outcome> outcome;
        std::function<AudioResult<ClipPtr>()> work;
    };
    void run() {
        for (;;) {
            Task task;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
                // An empty queue here means stopping: the threads exit after the queue has been
                // drained.
                if (queue_.empty()) return;
                task = std::move(queue_.front());
                queue_.pop_front();
                if (stopping_) task.outcome->cancel = true;
            }
            // Work runs outside the pool's lock, so the other thread can take tasks meanwhile.
            if (task.outcome->cancel)
                task.outcome->finish(AudioResult<ClipPtr>::failure("audio load cancelled"));
            else
                task.outcome->finish(runGuarded(task.work));
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Task> queue_;
    bool stopping_ = false;
    std::thread threads_[2];
};

LoaderPool& loaderPool() {
    static LoaderPool pool;
    return pool;
}

}  // namespace

// Kept apart from Outcome because a queued task holds the Outcome too: ~Job runs when the last
// handle goes, even while the loader still works.
struct ClipLoad::Job {
    std::shared_ptr<Outcome> outcome;
    ~Job() {
        if (outcome) outcome->cancel = true;  // the last handle is gone: nobody wants the clip
    }
};

namespace {

ClipLoad handleFor(std::shared_ptr<Outcome> outcome) {
    auto job = std::make_shared<ClipLoad::Job>();
    job->outcome = std::move(outcome);
    return ClipLoad(std::move(job));
}

}  // namespace

bool ClipLoad::ready() const {
    if (!job_) return false;
    std::lock_guard lock(job_->outcome->mutex);
    return job_->outcome->done;
}

ClipPtr ClipLoad::clip() const {
    if (!job_) return nullptr;
    std::lock_guard lock(job_->outcome->mutex);
    return job_->outcome->clip;
}

std::string ClipLoad::error() const {
    if (!job_) return {};
    std::lock_guard lock(job_->outcome->mutex);
    return job_->outcome->error;
}

void ClipLoad::wait() const {
    if (!job_) return;
    std::unique_lock lock(job_->outcome->mutex);
    job_->outcome->doneSignal.wait(lock, [&] { return job_->outcome->done; });
}

ClipLoad loadClipAsync(std::string path, std::string name, ClipStorage storage) {
    auto outcome = std::make_shared<Outcome>();
    // The raw cancel pointer stays valid because the Task that holds this function also holds the
    // Outcome.
    loaderPool().submit(outcome, [path = std::move(path), name = std::move(name), storage,
                                  cancel = &outcome->cancel]() mutable {
        return AudioClip::loadFile(path, std::move(name), storage, cancel);
    });
    return handleFor(std::move(outcome));
}

ClipLoad loadClipAsync(AudioClip::Bytes bytes, std::string name, ClipStorage storage) {
    auto outcome = std::make_shared<Outcome>();
    loaderPool().submit(outcome, [bytes = std::move(bytes), name = std::move(name), storage,
                                  cancel = &outcome->cancel]() mutable {
        return AudioClip::loadBytes(std::move(bytes), std::move(name), storage, cancel);
    });
    return handleFor(std::move(outcome));
}

}  // namespace qv
