#pragma once
// The development server's resource storage over a test folder, in-process
// on 127.0.0.1, with faults that a test turns on per object: an answer cut
// after some bytes, one that goes silent midway, one that ignores Range, an
// empty one, a missing one, one whose bytes are not the file's (same length),
// one that ends early as if complete, one that never ends, one that trickles. Every request is
// logged with its Range header.

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "dev_server.h"

namespace qv::game::test {

class StorageServer {
  public:
    enum class Fault {
        None,
        CutAfter,
        StallAfter,
        IgnoreRange,
        EmptyBody,
        Missing,
        WrongBytes,  // every byte of the file inverted
        ShortBody,   // the first `bytes` bytes, as a whole answer of that length
        Endless,     // the file over and over, chunked, without an end
        Trickle,     // the file one byte every 0.1 s, under its whole length
    };

    struct Request {
        std::string object;  // "Public/game-141/tables/a.txt"
        std::string range;   // the Range header, or empty
    };

    explicit StorageServer(std::filesystem::path folder);
    ~StorageServer();

    // The object URL template for resource_url.
    std::string urlTemplate() const;

    // Faults apply to one object path ("game-141/tables/a.txt"); `bytes`
    // is where a cut or stall happens.
    void setFault(const std::string& path, Fault fault, std::int64_t bytes = 0);
    // Lets stalled answers end.
    void release();
    bool released() const;

    std::vector<Request> requests() const;
    // Requests for one object path.
    std::vector<Request> requestsFor(const std::string& path) const;
    void clearRequests();

  private:
    struct Rule {
        Fault fault = Fault::None;
        std::int64_t bytes = 0;
    };

    std::filesystem::path folder_;
    serve::DevServer server_;
    mutable std::mutex mutex_;
    std::condition_variable released_;
    bool isReleased_ = false;
    std::map<std::string, Rule> rules_;
    std::vector<Request> requests_;
};

// A port on 127.0.0.1 that takes connections and never answers.
class SilentPort {
  public:
    SilentPort();
    ~SilentPort();
    SilentPort(const SilentPort&) = delete;
    SilentPort& operator=(const SilentPort&) = delete;
    std::string urlTemplate() const;

  private:
    int socket_ = -1;
    int port_ = 0;
};

}  // namespace qv::game::test
