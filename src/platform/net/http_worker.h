#pragma once
// Internal: the worker thread behind HttpClient. It owns one libcurl multi handle
// and every running CurlJob, starts queued jobs within the concurrency limit, acts
// on aborts and the idle watchdog, and hands finished responses back through a
// locked queue that the frame thread drains in poll().

#include "platform/net/curl_job.h"
#include "platform/net/http_request.h"
#include "platform/net/http_response.h"
#include "platform/net/transfer_state.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace qv::detail {

class HttpWorker final : public WorkerWaker {
  public:
    struct Completion {
        std::uint64_t id = 0;
        HttpResponse response;
    };

    HttpWorker(int maxConcurrent, std::string userAgent);
    ~HttpWorker() override;
    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;

    void submit(HttpRequest request, std::shared_ptr<TransferState> state);
    std::vector<Completion> takeCompleted();
    // Blocks until bytes arrived or a transfer finished since the last call, or maxWait passed.
    void waitForNews(std::chrono::milliseconds maxWait);
    // Stops every transfer and joins the thread; nothing is reported after it.
    void stop();

    void wake() override;

  private:
    using Clock = CurlJob::Clock;

    void run();
    void startWaiting(Clock::time_point now);
    void stopAborted();
    void collectDone();
    void stopStalled(Clock::time_point now);
    int pollTimeoutMs(Clock::time_point now) const;
    void finish(CurlJob& job, HttpResponse response);
    void report(std::vector<Completion> done, bool progressed);

    const int maxConcurrent_;
    const std::string userAgent_;
    void* multi_ = nullptr;  // CURLM*

    std::mutex mutex_;
    std::condition_variable newsChanged_;
    std::vector<std::unique_ptr<CurlJob>> incoming_;  // guarded
    std::vector<Completion> completed_;               // guarded
    std::uint64_t news_ = 0;                          // guarded; bumped on every report
    std::uint64_t newsSeen_ = 0;                      // frame thread's mark
    bool stopping_ = false;                           // guarded

    // Worker thread only.
    std::deque<std::unique_ptr<CurlJob>> waiting_;
    std::vector<std::unique_ptr<CurlJob>> running_;
    std::vector<Completion> finishedNow_;

    std::thread thread_;  // last: starts once everything above exists
};

}  // namespace qv::detail
