#pragma once
// A small HTTP server on 127.0.0.1 (ephemeral port) for the client tests. Every
// route answers with the same deterministic blob, in the way the route's name says.

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace httplib {
class Server;
}

namespace qv::test {

class LoopbackServer {
  public:
    // Routes:
    //   GET /blob            the blob; Range honoured (206, 416 past the end)
    //   GET /blob-no-range   the blob, always whole with 200, as a server without Range support
    //   GET /stall           announces the whole blob, sends its first half, then goes silent
    //   GET /endless        the blob repeated without end, chunked (no length)
    //   GET /endless-long   the same under a Content-Length of 50 GB
    //   GET /slow            the blob in 1 KiB pieces, 10 ms apart
    //   GET /redirect        302 to /blob;  GET /redirect-ftp  302 to an ftp:// URL
    //   GET /status/N        status N with a short text body
    //   GET /parallel?n=I    "n=I" after a short pause, counting requests served at once
    //   POST /echo           the request body, with X-Test echoed as X-Echo
    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string url(std::string_view pathAndQuery) const;
    const std::string& blob() const { return blob_; }
    int mostAtOnce() const { return mostAtOnce_.load(); }

    // Lets stalled and slow answers end, so the server can stop.
    void release();

  private:
    void addRoutes();

    std::string blob_;
    std::unique_ptr<httplib::Server> server_;
    int port_ = 0;
    std::thread thread_;

    std::mutex mutex_;
    std::condition_variable released_;
    bool isReleased_ = false;

    std::atomic<int> atOnce_{0};
    std::atomic<int> mostAtOnce_{0};
};

// A TCP port on 127.0.0.1 that nothing listens on.
int closedLoopbackPort();

}  // namespace qv::test
