#pragma once
// The game server's real-time sockets: plain TCP connections on a port of
// their own, one line of text per message.
//
//   client: "HELLO <session token>"   server: "WELCOME <user name>", or
//                                     "DENIED" and the connection ends
//   client: "PING"                    server: "PONG"
//
// A connection stays open until the client hangs up or the hub is destroyed.
// Tokens are checked by the function the hub is given. A flooding hub, for
// fault tests, sends a welcomed client "NEWS <n>" lines without pause for as
// long as the client takes them.

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>

namespace qv::serve {

class GameSocketHub {
  public:
    // The user name of a valid session token, none for another.
    using CheckToken = std::function<std::optional<std::string>(const std::string& token)>;

    explicit GameSocketHub(CheckToken check, bool flood = false);
    // Hangs up on every client and joins the thread.
    ~GameSocketHub();
    GameSocketHub(const GameSocketHub&) = delete;
    GameSocketHub& operator=(const GameSocketHub&) = delete;

    // Listens on 127.0.0.1 at a free port; false when none can be had.
    bool start();
    int port() const { return port_; }
    // Connections that were welcomed and are still open.
    int openSockets() const { return welcomed_; }

  private:
    struct Client {
        std::string received, pending;
        bool welcomed = false, denied = false, hangUp = false;
    };
    void run();
    void accept();
    void read(int fd, Client& client);
    void answer(Client& client, const std::string& line);
    void drop(int fd);

    void topUp(Client& client);

    CheckToken check_;
    const bool flood_;
    std::uint64_t floodLines_ = 0;  // the hub's thread only
    int listenFd_ = -1, wakeFd_ = -1, port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> welcomed_{0};
    std::map<int, Client> clients_;  // by socket; the hub's thread only
    std::thread thread_;
};

}  // namespace qv::serve
