/*
 * Runs a local HTTP server whose answers a test can spoil per object, and a bare port that stays
 * silent. A pre-routing handler sees a request first: it logs it, looks up the object's rule and
 * either answers with the fault itself or returns Unhandled, which passes the request on to the
 * normal resource routes over the same folder. The log, the rules and the release flag share one
 * mutex, because handlers and content providers run on server threads while the test calls in from
 * its own. Answers that wait or run on watch the release flag, which the destructor sets before it
 * stops the server.
 */
#include "storage_server.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

#include "platform/base/files.h"
#include "resource_routes.h"

namespace qv::game::test {
namespace {

constexpr std::string_view kPrefix = "/o/Public/";
// Longest a stalled answer waits for release; bounds the server's shutdown.
constexpr auto kStallLimit = std::chrono::seconds(10);

}  // namespace

StorageServer::StorageServer(std::filesystem::path folder) : folder_(std::move(folder)) {
    server_.routes().set_pre_routing_handler([this](const httplib::Request& req,
                                                    httplib::Response& res) {
        // Requests outside the prefix go on to the routes unlogged and without a fault.
        if (!req.path.starts_with(kPrefix)) return httplib::Server::HandlerResponse::Unhandled;
        const std::string path = req.path.substr(kPrefix.size());
        Rule rule;
        {
            // The lock covers just the log entry and the lookup. The rule is copied out, so a
            // later setFault does not disturb an answer already under way, and the providers below
            // can take the same non-recursive mutex.
            std::lock_guard lock(mutex_);
            // Dropping three characters removes "/o/": "/o/Public/game-141/tables/a.txt" is logged
            // as "Public/game-141/tables/a.txt", the form that requestsFor compares with.
            requests_.push_back({req.path.substr(3), req.get_header_value("Range")});
            if (auto it = rules_.find(path); it != rules_.end()) rule = it->second;
        }
        // A file that cannot be read gives an empty string, so the faults built on it answer with
        // an empty body instead of failing.
        auto whole = [&]() -> std::string {
            const auto bytes = readFileBytes(folder_ / path);
            return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
        };
        switch (rule.fault) {
            case Fault::None:
                return httplib::Server::HandlerResponse::Unhandled;
            case Fault::IgnoreRange:
                // The request is the server's own: forgetting its ranges is how a
                // server that knows nothing of Range behaves.
                const_cast<httplib::Request&>(req).ranges.clear();
                return httplib::Server::HandlerResponse::Unhandled;
            case Fault::Missing:
                res.status = 404;
                res.set_content("missing", "text/plain");
                return httplib::Server::HandlerResponse::Handled;
            case Fault::EmptyBody:
                // httplib applies the parsed ranges to a response by itself. With the ranges
                // cleared, the body set here goes out as a full 200 answer.
                const_cast<httplib::Request&>(req).ranges.clear();
                res.status = 200;
                res.set_content("", "application/octet-stream");
                return httplib::Server::HandlerResponse::Handled;
            case Fault::WrongBytes: {
                std::string body = whole();
                // Inverting keeps the length: 'a' (0x61) goes out as 0x9E. Status and size look
                // right, so a client has to check the content to notice.
                for (char& c : body) c = static_cast<char>(~c);
                const_cast<httplib::Request&>(req).ranges.clear();
                res.status = 200;
                res.set_content(body, "application/octet-stream");
                return httplib::Server::HandlerResponse::Handled;
            }
            case Fault::ShortBody:
                const_cast<httplib::Request&>(req).ranges.clear();
                res.status = 200;
                // The announced length is that of the shortened body, so the client sees a
                // complete answer. With bytes at 5, a 12-byte file arrives as 5 bytes; a count
                // past the end sends the whole file.
                res.set_content(whole().substr(0, static_cast<std::size_t>(rule.bytes)),
                                "application/octet-stream");
                return httplib::Server::HandlerResponse::Handled;
            case Fault::Endless: {
                std::string body = whole();
                // The provider takes the offset modulo the body's size, so an empty body would
                // divide by zero.
                if (body.empty()) body = "x";
                const_cast<httplib::Request&>(req).ranges.clear();
                res.status = 200;
                res.set_chunked_content_provider(
                    "application/octet-stream",
                    [this, body](std::size_t offset, httplib::DataSink& sink) {
                        // Asked before each block, since nothing else on this side ends the
                        // answer.
                        if (released()) return false;
                        // The offset counts all bytes sent so far. For a 5-byte body it runs 0, 5,
                        // 10, and each time the copy starts again at byte 0.
                        const std::size_t at = offset % body.size();
                        return sink.write(body.data() + at, body.size() - at);
                    });
                return httplib::Server::HandlerResponse::Handled;
            }
            case Fault::Trickle: {
                const std::string body = whole();
                const_cast<httplib::Request&>(req).ranges.clear();
                res.status = 200;
                res.set_content_provider(
                    body.size(), "application/octet-stream",
                    [this, body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                        std::unique_lock lock(mutex_);
                        // The wait sets the pace as well as watching for release. A timeout with
                        // the flag unset gives false and one byte is sent; a release gives true
                        // and ends the answer short.
                        if (released_.wait_for(lock, std::chrono::milliseconds(100),
                                               [this] { return isReleased_; }))
                            return false;
                        // Unlocked before the write, so that a slow client does not hold the mutex
                        // that other requests and the test need.
                        lock.unlock();
                        return sink.write(body.data() + offset, 1);
                    });
                return httplib::Server::HandlerResponse::Handled;
            }
            // Both announce the whole length and send the first `cut` bytes; they differ in
            // whether the connection closes at once or after a silence.
            case Fault::CutAfter:
            case Fault::StallAfter: {
                const std::string body = whole();
                const auto cut = static_cast<std::size_t>(rule.bytes);
                const bool stall = rule.fault == Fault::StallAfter;
                const_cast<httplib::Request&>(req).ranges.clear();
                res.status = 200;
                res.set_content_provider(
                    body.size(), "application/octet-stream",
                    [this, body, cut, stall](std::size_t offset, std::size_t,
                                             httplib::DataSink& sink) {
                        if (offset < cut) {
                            // With a cut at 4 in a 10-byte file the first call sends bytes 0 to 3,
                            // and the next comes with offset 4 and falls through. The minimum
                            // keeps a cut past the end from reading beyond the body; the whole
                            // file then arrives.
                            sink.write(body.data() + offset, std::min(cut, body.size()) - offset);
                            return true;
                        }
                        if (stall) {
                            std::unique_lock lock(mutex_);
                            // The mutex is free during the wait, so other requests are still
                            // logged and served while this one is silent.
                            released_.wait_for(lock, kStallLimit, [this] { return isReleased_; });
                        }
                        return false;  // the connection closes short of the announced length
                    });
                return httplib::Server::HandlerResponse::Handled;
            }
        }
        return httplib::Server::HandlerResponse::Unhandled;
    });
    // Connections are not kept open between requests: the server stops at once.
    server_.routes().set_keep_alive_max_count(1);
    serve::addResourceRoutes(server_, folder_);
    if (!server_.start(0)) throw std::runtime_error("storage server could not bind");
}

StorageServer::~StorageServer() {
    // Release comes first: a stalled answer can hold its thread for the whole of kStallLimit, and
    // an endless one runs for as long as its client reads.
    release();
    server_.stop();
}

std::string StorageServer::urlTemplate() const {
    return serve::resourceUrlTemplate(server_);
}

// Replaces an earlier rule for the same object and counts from the next request on; Fault::None
// restores the normal answer.
void StorageServer::setFault(const std::string& path, Fault fault, std::int64_t bytes) {
    std::lock_guard lock(mutex_);
    rules_[path] = {fault, bytes};
}

bool StorageServer::released() const {
    std::lock_guard lock(mutex_);
    return isReleased_;
}

// The flag is not reset afterwards. From then on StallAfter behaves like CutAfter, and Trickle
// ends before its first byte.
void StorageServer::release() {
    {
        // Set under the mutex, so that a waiter cannot check the flag, miss the change and then
        // sleep through the notification.
        std::lock_guard lock(mutex_);
        isReleased_ = true;
    }
    released_.notify_all();
}

std::vector<StorageServer::Request> StorageServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

// Works on the copy that requests() returns, so the mutex is not held while filtering.
std::vector<StorageServer::Request> StorageServer::requestsFor(const std::string& path) const {
    std::vector<Request> found;
    for (const auto& request : requests())
        if (request.object == "Public/" + path) found.push_back(request);
    return found;
}

void StorageServer::clearRequests() {
    std::lock_guard lock(mutex_);
    requests_.clear();
}

// Listens without ever calling accept. The kernel completes the handshake from the backlog, so a
// client connects, sends its request and waits until its own timeout.
SilentPort::SilentPort() {
    socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname then reads back which one it was.
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    if (socket_ < 0 ||
        ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(socket_, 16) != 0 ||
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("silent port could not listen");
    port_ = ntohs(address.sin_port);
}

SilentPort::~SilentPort() {
    if (socket_ >= 0) ::close(socket_);
}

std::string SilentPort::urlTemplate() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/o/Public%2F{0}?alt=media";
}

}  // namespace qv::game::test
