#pragma once
// Asynchronous HTTP. One worker thread runs every transfer; the frame thread sends
// requests and calls poll() once a frame, and poll() is where progress and
// completion callbacks run: on the polling thread, never on the worker.
//
// Every callback pair is given with an owner. When the owner has expired by the time
// a callback would run, the callbacks are dropped and the transfer is aborted
// quietly (a file keeps what it received). Any shared_ptr converts to the owner;
// an empty weak_ptr counts as an owner already gone.
//
// send, poll and the destructor belong to one thread, the frame thread; handles may
// be read from anywhere.

#include "platform/net/http_request.h"
#include "platform/net/http_response.h"
#include "platform/net/http_transfer.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace qv {

namespace detail {
class HttpWorker;
}

struct HttpClientOptions {
    int maxConcurrent = 0;  // transfers running at once; 0 means no limit, more wait their turn
    std::string userAgent = "Quorvel";
};

class HttpClient {
  public:
    using ProgressFn = std::function<void(const HttpProgress&)>;
    using CompleteFn = std::function<void(HttpResponse)>;

    HttpClient();
    explicit HttpClient(HttpClientOptions options);
    // Aborts every transfer and joins the worker. Callbacks not yet run are dropped.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts a transfer. onProgress runs at most once per poll, and only when bytes
    // arrived; onComplete runs exactly once, at a later poll, unless the owner has
    // gone or the client closes first. A request that cannot start (a bad URL)
    // completes at the next poll too, never inside send.
    HttpTransfer send(HttpRequest request, std::weak_ptr<void> owner, CompleteFn onComplete,
                      ProgressFn onProgress = {});

    // Runs due callbacks on this thread. Calls from inside a callback return at once.
    void poll();
    // Waits up to maxWait for news from the worker, then polls. For tools and tests;
    // the game polls each frame instead.
    void waitAndPoll(std::chrono::milliseconds maxWait);

    // Transfers sent whose completion has not run yet.
    std::size_t pending() const { return entries_.size(); }

  private:
    struct Entry;

    std::shared_ptr<detail::HttpWorker> worker_;
    std::map<std::uint64_t, std::shared_ptr<Entry>> entries_;  // in sending order
    std::uint64_t nextId_ = 1;
    bool polling_ = false;
};

// Sends one request and waits for its answer, polling on this thread. For tools.
HttpResponse fetchBlocking(HttpRequest request);

}  // namespace qv
