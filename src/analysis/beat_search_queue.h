#pragma once
// Runs the beat tracker's searches off the analysis thread, one at a time and
// in the order they were handed out, on a thread of its own that starts with
// the first search. Discard() drops the searches still queued and waits for
// the running one; the destructor does the same and joins the thread.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace qv::game {

class BeatSearchQueue {
  public:
    BeatSearchQueue() = default;
    ~BeatSearchQueue();
    BeatSearchQueue(const BeatSearchQueue&) = delete;
    BeatSearchQueue& operator=(const BeatSearchQueue&) = delete;

    void Post(std::function<void()> search);
    void Discard();
    // Blocks until every search handed out so far has ended (tools and tests).
    void Drain();

  private:
    void run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> pending_;
    bool running_ = false;  // a search is executing now
    bool quit_ = false;
    std::thread thread_;
};

}  // namespace qv::game
