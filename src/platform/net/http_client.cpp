/*
 * Runs the polling-thread half of the client. Sending registers an entry and hands the request to
 * the worker; polling collects finished answers, matches them to entries by id and runs the
 * callbacks. An entry stays in the map until its completion is due, its owner has expired or the
 * client closes. Progress counts and the abort and finished flags live in a state shared with the
 * worker and the caller's handles, so they are accessed as atomics.
 */
#include "platform/net/http_client.h"

#include "platform/net/curl_job.h"
#include "platform/net/http_url.h"
#include "platform/net/http_worker.h"
#include "platform/net/transfer_state.h"

#include <fmt/format.h>

#include <optional>
#include <vector>

namespace qv {

struct HttpClient::Entry {
    std::shared_ptr<detail::TransferState> state;
    std::weak_ptr<void> owner;
    CompleteFn onComplete;
    ProgressFn onProgress;
    std::string label;  // method and redacted URL, for the abort message
    // Byte count last compared in poll; an unchanged count skips onProgress, so a transfer still
    // at 0 bytes reports nothing.
    std::int64_t shownReceived = 0;
    // Empty while the worker still has the transfer, which is how a dropped entry knows that it
    // must request an abort.
    std::optional<HttpResponse> result;
};

namespace {

// A negative expected count means the length is not known, and p.expected then stays empty.
HttpProgress progressOf(const detail::TransferState& state) {
    HttpProgress p;
    p.received = state.received.load();
    std::int64_t expected = state.expected.load();
    if (expected >= 0) p.expected = expected;
    p.offset = state.offset.load();
    return p;
}

}  // namespace

HttpClient::HttpClient() : HttpClient(HttpClientOptions{}) {}

HttpClient::HttpClient(HttpClientOptions options)
    : worker_(std::make_shared<detail::HttpWorker>(options.maxConcurrent,
                                                   std::move(options.userAgent))) {}

HttpClient::~HttpClient() {
    worker_->stop();
    // Handles can outlive the client, so they are marked finished here, or they would report a
    // running transfer for good.
    for (auto& [id, entry] : entries_) entry->state->finished.store(true);
}

HttpTransfer HttpClient::send(HttpRequest request, std::weak_ptr<void> owner, CompleteFn onComplete,
                              ProgressFn onProgress) {
    auto state = std::make_shared<detail::TransferState>(nextId_++);
    // Lets abort() on a handle wake the worker; the handle has to lock it first, so it does not
    // keep the worker alive.
    state->waker = worker_;
    auto entry = std::make_shared<Entry>();
    entry->state = state;
    entry->owner = std::move(owner);
    entry->onComplete = std::move(onComplete);
    entry->onProgress = std::move(onProgress);
    // Built before the request is moved away below.
    entry->label = fmt::format("{} {}", toString(request.method), redactUrl(request.url));
    entries_.emplace(state->id, entry);

    if (!isHttpUrl(request.url)) {
        // Refused here, without a trip to the worker: the next poll reports it.
        detail::CurlJob job(std::move(request), state, {});
        entry->result = job.prepare(detail::CurlJob::Clock::now());
    } else {
        worker_->submit(std::move(request), state);
    }
    return HttpTransfer(state);
}

void HttpClient::waitAndPoll(std::chrono::milliseconds maxWait) {
    bool ready = false;
    // A result that is already stored brings no further news from the worker, so waiting for some
    // could use up maxWait for nothing.
    for (const auto& [id, entry] : entries_) ready = ready || entry->result.has_value();
    if (!ready) worker_->waitForNews(maxWait);
    poll();
}

void HttpClient::poll() {
    if (polling_) return;
    polling_ = true;
    // Clears the flag on every way out, a throwing callback included; left set, it would turn
    // every later poll into a no-op.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{polling_};

    for (auto& done : worker_->takeCompleted()) {
        // An id without an entry belongs to a transfer dropped at an earlier poll, and its late
        // answer is discarded.
        if (auto it = entries_.find(done.id); it != entries_.end())
            it->second->result = std::move(done.response);
    }

    // Callbacks may send, abort or drop owners: walk a snapshot.
    std::vector<std::shared_ptr<Entry>> snapshot;
    snapshot.reserve(entries_.size());
    for (const auto& [id, entry] : entries_) snapshot.push_back(entry);

    // Ends an entry without running its completion. The snapshot still holds the entry, so `e`
    // stays valid after the erase.
    auto drop = [&](Entry& e) {
        entries_.erase(e.state->id);
        if (!e.result) {
            e.state->abortRequested.store(true);
            worker_->wake();
        }
        e.state->finished.store(true);
    };

    for (const auto& e : snapshot) {
        detail::TransferState& state = *e->state;
        if (state.finished.load()) continue;
        if (e->owner.expired()) {
            drop(*e);
            continue;
        }
        if (e->onProgress && !state.abortRequested.load()) {
            HttpProgress p = progressOf(state);
            if (p.received != e->shownReceived) {
                e->shownReceived = p.received;
                e->onProgress(p);
                // onProgress may itself have released the owner, so this is checked again before
                // the completion can run.
                if (e->owner.expired()) {
                    drop(*e);
                    continue;
                }
            }
        }
        if (!e->result || state.finished.load()) continue;

        // Erased and marked finished before onComplete runs: inside the callback pending() no
        // longer counts this transfer, and abort() on its handle does nothing.
        entries_.erase(state.id);
        state.finished.store(true);
        HttpResponse response = std::move(*e->result);
        e->result.reset();
        if (state.abortRequested.load() && response.error != HttpErrorKind::Aborted) {
            // An abort wins over an answer that arrived in the meantime.
            response.error = HttpErrorKind::Aborted;
            response.message = e->label + ": aborted";
        }
        CompleteFn onComplete = std::move(e->onComplete);
        e->onProgress = nullptr;
        if (onComplete) onComplete(std::move(response));
    }
}

// The local owner lives until the return, so the completion is not dropped, and the loop ends only
// once the callback has filled `out`. The 100 ms bounds a single wait, not the whole request.
HttpResponse fetchBlocking(HttpRequest request) {
    HttpClient client;
    auto owner = std::make_shared<int>(0);
    std::optional<HttpResponse> out;
    client.send(std::move(request), owner, [&](HttpResponse r) { out = std::move(r); });
    while (!out) client.waitAndPoll(std::chrono::milliseconds(100));
    return std::move(*out);
}

}  // namespace qv
