/*
 * Runs HTTP transfers on one background thread around a libcurl multi handle. submit() puts a job
 * into a locked queue and wakes the thread; run() moves it to waiting_ and then to running_, and
 * its response travels through finishedNow_ and report() into completed_, where takeCompleted()
 * fetches it. waiting_, running_ and finishedNow_ belong to the thread and need no lock, while
 * mutex_ guards the queues, the news counter and the stop flag. Until stop() has joined the
 * thread, other threads touch the multi handle just through curl_multi_wakeup.
 */
#include "platform/net/http_worker.h"

#include "platform/base/log.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <mutex>

namespace qv::detail {

namespace {

// Longest sleep in curl_multi_poll: bounds how late the idle watchdog can notice a
// stall when libcurl itself has no timer due. Aborts and new jobs wake it at once.
constexpr int kMaxPollMs = 100;

CURLM* asMulti(void* multi) {
    return static_cast<CURLM*>(multi);
}

void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

HttpWorker::HttpWorker(int maxConcurrent, std::string userAgent)
    : maxConcurrent_(maxConcurrent), userAgent_(std::move(userAgent)) {
    initCurlOnce();
    multi_ = curl_multi_init();
    // The thread reads multi_ without a lock, so the handle has to be set before the thread
    // starts.
    thread_ = std::thread([this] { run(); });
}

HttpWorker::~HttpWorker() {
    // The join inside stop() has to come first, because the thread uses the multi handle until it
    // ends.
    stop();
    if (multi_) curl_multi_cleanup(asMulti(multi_));
}

void HttpWorker::submit(HttpRequest request, std::shared_ptr<TransferState> state) {
    auto job = std::make_unique<CurlJob>(std::move(request), std::move(state), userAgent_);
    {
        std::lock_guard lock(mutex_);
        incoming_.push_back(std::move(job));
    }
    wake();
}

std::vector<HttpWorker::Completion> HttpWorker::takeCompleted() {
    std::lock_guard lock(mutex_);
    return std::exchange(completed_, {});
}

void HttpWorker::waitForNews(std::chrono::milliseconds maxWait) {
    std::unique_lock lock(mutex_);
    // A report made before this call has already moved news_ past newsSeen_, so the wait returns
    // at once instead of missing it. Several reports since the last call count as one piece of
    // news.
    newsChanged_.wait_for(lock, maxWait, [&] { return news_ != newsSeen_; });
    newsSeen_ = news_;
}

void HttpWorker::stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake();
    // joinable() is false after the first join, so the destructor can call stop() again after an
    // explicit one.
    if (thread_.joinable()) thread_.join();
}

void HttpWorker::wake() {
    if (multi_) curl_multi_wakeup(asMulti(multi_));
}

void HttpWorker::run() {
    if (!multi_) {
        log::error("http: no transfer engine; every request fails");
    }
    for (;;) {
        std::vector<std::unique_ptr<CurlJob>> fresh;
        {
            std::lock_guard lock(mutex_);
            if (stopping_) break;
            fresh.swap(incoming_);
        }
        for (auto& job : fresh) waiting_.push_back(std::move(job));

        // Aborts come before starts: a waiting job that was aborted never reaches libcurl, and the
        // slots of aborted running jobs are free for startWaiting().
        stopAborted();
        startWaiting(Clock::now());
        if (multi_ && !running_.empty()) {
            int stillRunning = 0;
            curl_multi_perform(asMulti(multi_), &stillRunning);
            collectDone();
        }
        // Runs after collectDone(), so a transfer that has just completed has left running_ and
        // cannot be reported as a time-out.
        stopStalled(Clock::now());

        bool progressed = false;
        // takeActivity() stands left of the || so that it is called for every job, even once
        // progressed is true.
        for (auto& job : running_) progressed = job->takeActivity() || progressed;
        report(std::exchange(finishedNow_, {}), progressed);

        if (multi_) {
            curl_multi_poll(asMulti(multi_), nullptr, 0, pollTimeoutMs(Clock::now()), nullptr);
        }
    }
    // Closing: the frame side drops whatever is left, so nothing is reported.
    for (auto& job : running_) curl_multi_remove_handle(asMulti(multi_), job->easyHandle());
    running_.clear();
    waiting_.clear();
}

// Starts jobs in the order they were submitted until the limit is reached; a limit of 0 or less
// means none. With a limit of 4 and 3 running, one job starts. A job that is refused or cannot be
// added gets its response here and takes no slot, so the loop goes on to the next.
void HttpWorker::startWaiting(Clock::time_point now) {
    while (!waiting_.empty() &&
           (maxConcurrent_ <= 0 || static_cast<int>(running_.size()) < maxConcurrent_)) {
        std::unique_ptr<CurlJob> job = std::move(waiting_.front());
        waiting_.pop_front();
        if (std::optional<HttpResponse> refused = job->prepare(now)) {
            finishedNow_.push_back({job->state().id, std::move(*refused)});
            continue;
        }
        if (!multi_ || curl_multi_add_handle(asMulti(multi_), job->easyHandle()) != CURLM_OK) {
            finishedNow_.push_back({job->state().id, job->stop(HttpErrorKind::Network,
                                                               "could not start the transfer")});
            continue;
        }
        running_.push_back(std::move(job));
    }
}

void HttpWorker::stopAborted() {
    for (auto it = waiting_.begin(); it != waiting_.end();) {
        if ((*it)->state().abortRequested.load()) {
            finishedNow_.push_back(
                {(*it)->state().id, (*it)->stop(HttpErrorKind::Aborted, "aborted")});
            it = waiting_.erase(it);
        } else {
            ++it;
        }
    }
    // finish() erases from running_, which would invalidate a loop over it, so the jobs are
    // collected first and finished afterwards. stopStalled() does the same.
    std::vector<CurlJob*> aborted;
    for (auto& job : running_) {
        if (job->state().abortRequested.load()) aborted.push_back(job.get());
    }
    for (CurlJob* job : aborted) finish(*job, job->stop(HttpErrorKind::Aborted, "aborted"));
}

void HttpWorker::collectDone() {
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(asMulti(multi_), &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        char* priv = nullptr;
        // The private pointer leads from libcurl's easy handle back to its job.
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &priv);
        auto* job = reinterpret_cast<CurlJob*>(priv);
        // Read the result before finish() frees the handle that msg points into.
        int code = static_cast<int>(msg->data.result);
        if (job) finish(*job, job->complete(code));
    }
}

void HttpWorker::stopStalled(Clock::time_point now) {
    std::vector<CurlJob*> stalled;
    for (auto& job : running_) {
        std::optional<Clock::time_point> deadline = job->idleDeadline();
        if (deadline && now >= *deadline) stalled.push_back(job.get());
    }
    for (CurlJob* job : stalled) {
        finish(*job,
               job->stop(HttpErrorKind::Timeout, fmt::format("no data for {:.1f} s (idle time-out)",
                                                             job->request().idleTimeout)));
    }
}

// Picks the shortest of libcurl's own timer, kMaxPollMs and the time to the nearest idle deadline.
// If libcurl asks for 250 ms, the cap makes it 100; a deadline 12.3 ms away then lowers it to 13.
// Rounding up keeps the wait from ending just short of the deadline, and a deadline already past
// gives 0.
int HttpWorker::pollTimeoutMs(Clock::time_point now) const {
    long curlMs = -1;
    curl_multi_timeout(asMulti(multi_), &curlMs);
    long ms = (curlMs < 0 || curlMs > kMaxPollMs) ? kMaxPollMs : curlMs;
    for (const auto& job : running_) {
        if (std::optional<Clock::time_point> deadline = job->idleDeadline()) {
            auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - now).count();
            ms = std::min<long>(ms, std::max<long>(0, static_cast<long>(left)));
        }
    }
    return static_cast<int>(ms);
}

// The easy handle must leave the multi handle before the job is destroyed. The erase destroys it,
// so the id is read earlier, and the caller's reference or pointer is dead on return.
void HttpWorker::finish(CurlJob& job, HttpResponse response) {
    curl_multi_remove_handle(asMulti(multi_), job.easyHandle());
    finishedNow_.push_back({job.state().id, std::move(response)});
    std::erase_if(running_, [&](const std::unique_ptr<CurlJob>& j) { return j.get() == &job; });
}

void HttpWorker::report(std::vector<Completion> done, bool progressed) {
    if (done.empty() && !progressed) return;
    {
        std::lock_guard lock(mutex_);
        for (Completion& c : done) completed_.push_back(std::move(c));
        // Rises by one per report, however many responses it brings, and also for bytes without a
        // finished transfer.
        ++news_;
    }
    newsChanged_.notify_all();
}

}  // namespace qv::detail
