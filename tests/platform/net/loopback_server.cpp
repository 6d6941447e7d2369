/*
 * Runs an httplib server on a thread of its own and gives each route one behaviour a client has to
 * cope with, such as a cut, slow, endless or redirected answer. The constructor adds the routes,
 * binds the port and then starts the thread. Handlers of long answers share a mutex, a condition
 * variable and a flag with release(), which the destructor calls before it stops the server and
 * joins the thread. The blob stays unchanged after construction, so handlers read it without the
 * lock.
 */
#include "loopback_server.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <stdexcept>

namespace qv::test {

namespace {

constexpr std::size_t kBlobSize = 200 * 1024;
// The blob makes 200 such pieces, so at 10 ms each /slow takes about two seconds.
constexpr std::size_t kSlowPiece = 1024;
// Longest a stalled answer waits for release; bounds the server's shutdown.
constexpr auto kStallLimit = std::chrono::seconds(5);

std::string makeBlob() {
    std::string blob(kBlobSize, '\0');
    // The seed must not be zero, because xorshift turns zero into zero and the blob would be all
    // zero bytes. Being fixed, it gives the same bytes in every run.
    std::uint32_t x = 2463534242u;  // xorshift: no repeating pattern that could hide an offset bug
    for (char& c : blob) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        c = static_cast<char>(x & 0xFF);
    }
    return blob;
}

}  // namespace

LoopbackServer::LoopbackServer() : blob_(makeBlob()), server_(std::make_unique<httplib::Server>()) {
    // Enough threads that idle keep-alive connections never hold up new requests.
    server_->new_task_queue = [] { return new httplib::ThreadPool(48); };
    server_->set_keep_alive_timeout(1);
    addRoutes();
    port_ = server_->bind_to_any_port("127.0.0.1");
    // Throwing here is still possible without a join, as the thread has not been started yet.
    if (port_ <= 0) throw std::runtime_error("loopback server could not bind");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // Waits at most 1000 times 2 ms, about two seconds, for the accept loop to come up, then
    // returns either way.
    for (int i = 0; i < 1000 && !server_->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

LoopbackServer::~LoopbackServer() {
    // Must come before stop and join: a handler waiting in /stall would otherwise hold up the join
    // until kStallLimit runs out.
    release();
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

std::string LoopbackServer::url(std::string_view pathAndQuery) const {
    // The argument is appended as it stands, so it has to begin with a slash, as in url("/blob").
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(pathAndQuery);
}

void LoopbackServer::release() {
    {
        // Setting the flag under the mutex keeps a handler from missing the wake-up between
        // testing the flag and going to sleep. The flag is never set back, so requests made after
        // a release end early too.
        std::lock_guard lock(mutex_);
        isReleased_ = true;
    }
    released_.notify_all();
}

void LoopbackServer::addRoutes() {
    using httplib::DataSink;
    using httplib::Request;
    using httplib::Response;
    // Handlers run after this function has returned, so they copy this pointer; the literal it
    // points to lives as long as the program.
    const char* octets = "application/octet-stream";

    server_->Get("/blob",
                 [this, octets](const Request&, Response& res) { res.set_content(blob_, octets); });
    server_->Get("/blob-no-range", [this, octets](const Request& req, Response& res) {
        // The request object is the server's own, not const: forgetting its ranges is
        // how a server that knows nothing of Range behaves.
        const_cast<Request&>(req).ranges.clear();
        res.status = 200;
        res.set_content(blob_, octets);
    });
    server_->Get("/stall", [this, octets](const Request&, Response& res) {
        res.set_content_provider(
            blob_.size(), octets, [this](std::size_t offset, std::size_t, DataSink& sink) {
                // httplib calls the provider again with a growing offset. The first call, at
                // offset 0, sends 102400 of the 204800 bytes; the next, at 102400, waits for
                // release or the time limit. Returning false then ends the answer short of its
                // announced length.
                std::size_t half = blob_.size() / 2;
                if (offset < half) {
                    sink.write(blob_.data() + offset, half - offset);
                    return true;
                }
                std::unique_lock lock(mutex_);
                released_.wait_for(lock, kStallLimit, [this] { return isReleased_; });
                return false;
            });
    });
    server_->Get("/slow", [this, octets](const Request&, Response& res) {
        res.set_chunked_content_provider(octets, [this](std::size_t offset, DataSink& sink) {
            {
                // The lock covers just the check and the pause, so a write to a slow client does
                // not block release() or other handlers. A release during the pause still lets one
                // more piece out; the following call ends the body properly with done().
                std::unique_lock lock(mutex_);
                if (isReleased_ || offset >= blob_.size()) {
                    sink.done();
                    return true;
                }
                released_.wait_for(lock, std::chrono::milliseconds(10),
                                   [this] { return isReleased_; });
            }
            std::size_t n = std::min(kSlowPiece, blob_.size() - offset);
            return sink.write(blob_.data() + offset, n);
        });
    });
    // The blob over and over without an end, chunked (no length) or under a
    // length of 50 GB; it stops when the client hangs up or on release.
    auto endless = [this](std::size_t offset, DataSink& sink) {
        {
            std::lock_guard lock(mutex_);
            if (isReleased_) return false;
        }
        // The offset counts all bytes sent so far, so it is wrapped into the blob: 204800 gives 0,
        // and 204900 gives 100 with the remaining 204700 bytes to send.
        const std::size_t at = offset % blob_.size();
        return sink.write(blob_.data() + at, blob_.size() - at);
    };
    server_->Get("/endless", [endless, octets](const Request&, Response& res) {
        res.set_chunked_content_provider(octets, endless);
    });
    server_->Get("/endless-long", [endless, octets](const Request&, Response& res) {
        res.set_content_provider(std::size_t{50} << 30, octets,
                                 [endless](std::size_t offset, std::size_t, DataSink& sink) {
                                     return endless(offset, sink);
                                 });
    });
    server_->Get("/redirect", [](const Request&, Response& res) { res.set_redirect("/blob"); });
    server_->Get("/redirect-ftp", [](const Request& req, Response& res) {
        // Carries the caller's key into the target, so ?key=abc redirects to an address ending in
        // file?key=abc.
        res.set_redirect("ftp://127.0.0.1/file?" + req.get_param_value("key").insert(0, "key="));
    });
    server_->Get(R"(/status/(\d+))", [](const Request& req, Response& res) {
        res.status = std::stoi(req.matches[1]);
        res.set_content("status body", "text/plain");
    });
    server_->Get("/parallel", [this](const Request& req, Response& res) {
        int now = ++atOnce_;
        int seen = mostAtOnce_.load();
        // Raises the maximum without a lock. A failed exchange reloads seen, so the loop ends once
        // this count is stored or another request has recorded one at least as high.
        while (now > seen && !mostAtOnce_.compare_exchange_weak(seen, now)) {
        }
        // Keeps the request open long enough for parallel ones to overlap and be counted.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        --atOnce_;
        res.set_content("n=" + req.get_param_value("n"), "text/plain");
    });
    server_->Post("/echo", [](const Request& req, Response& res) {
        res.set_header("X-Echo", req.get_header_value("X-Test"));
        res.set_content(req.body, "text/plain");
    });
}

// Binds to port 0 so that the system picks a free port, then reads the number back. Port 1 is the
// answer if any of these steps fails.
int closedLoopbackPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return 1;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    socklen_t len = sizeof(addr);
    int port = 1;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
        port = ntohs(addr.sin_port);
    ::close(fd);  // bound but never listening: connections to it are refused
    return port;
}

}  // namespace qv::test
