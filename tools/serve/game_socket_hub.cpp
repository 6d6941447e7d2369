/*
 * Serves line-based TCP clients from one thread built around poll. Each turn waits on the wake
 * descriptor, the listener and the clients, then reads what arrived, cuts it into lines, queues
 * the answers in the client's pending text and sends as much as the socket takes. The client table
 * belongs to that thread, and the destructor touches it only after joining. Clients are marked for
 * closing by flags and dropped at one place, at the end of their step in the loop.
 */
#include "game_socket_hub.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <string>
#include <vector>

namespace qv::serve {
namespace {

constexpr std::size_t kLongestLine = 64 * 1024;  // bytes; a longer one ends the connection

}  // namespace

GameSocketHub::GameSocketHub(CheckToken check, bool flood)
    : check_(std::move(check)), flood_(flood) {}

// Fills the queue only up to about 64 KB, so a client that stops reading holds back the flood
// instead of growing the queue.
void GameSocketHub::topUp(Client& client) {
    if (!flood_ || !client.welcomed) return;
    while (client.pending.size() < 64 * 1024)
        client.pending += "NEWS " + std::to_string(floodLines_++) + "\n";
}

GameSocketHub::~GameSocketHub() {
    // Set before the wake-up write, so the thread finds it true when poll returns. Sockets are
    // closed only after the join, when nothing else uses them.
    stopping_ = true;
    const std::uint64_t one = 1;
    if (wakeFd_ >= 0) [[maybe_unused]]
        auto n = ::write(wakeFd_, &one, sizeof one);
    if (thread_.joinable()) thread_.join();
    for (auto& [fd, client] : clients_) ::close(fd);
    if (listenFd_ >= 0) ::close(listenFd_);
    if (wakeFd_ >= 0) ::close(wakeFd_);
}

bool GameSocketHub::start() {
    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    wakeFd_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (listenFd_ < 0 || wakeFd_ < 0) return false;
    // The port is left zero, so the system picks a free one, and getsockname then tells which.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        ::listen(listenFd_, 16) != 0 ||
        ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        return false;
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { run(); });
    return true;
}

void GameSocketHub::run() {
    while (!stopping_) {
        // The wake descriptor and the listener hold places 0 and 1; clients start at 2.
        std::vector<pollfd> waits = {{wakeFd_, POLLIN, 0}, {listenFd_, POLLIN, 0}};
        for (auto& [fd, client] : clients_) {
            topUp(client);
            // Waiting for POLLOUT with nothing to send would make poll return at once, over and
            // over, as an idle socket is nearly always writable.
            waits.push_back(
                {fd, static_cast<short>(POLLIN | (client.pending.empty() ? 0 : POLLOUT)), 0});
        }
        if (::poll(waits.data(), waits.size(), -1) < 0) continue;
        // A client accepted here is not in this turn's list and is first polled on the next turn.
        if (waits[1].revents & POLLIN) accept();
        for (std::size_t i = 2; i < waits.size(); ++i) {
            const int fd = waits[i].fd;
            // Present for sure: a step drops only its own client, and each socket is listed once.
            Client& client = clients_.at(fd);
            if (waits[i].revents & (POLLIN | POLLHUP | POLLERR)) read(fd, client);
            if (!client.pending.empty() && !client.hangUp) {
                // Accepted sockets are in blocking mode, so MSG_DONTWAIT keeps one slow client
                // from stopping the rest. MSG_NOSIGNAL turns a closed peer into an error instead
                // of SIGPIPE.
                const ssize_t n = ::send(fd, client.pending.data(), client.pending.size(),
                                         MSG_NOSIGNAL | MSG_DONTWAIT);
                if (n > 0)
                    client.pending.erase(0, static_cast<std::size_t>(n));
                else if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
                    client.hangUp = true;
            }
            // A denied client hears why before the hub hangs up.
            if (client.hangUp || (client.denied && client.pending.empty())) drop(fd);
        }
    }
}

void GameSocketHub::accept() {
    const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd >= 0) clients_.emplace(fd, Client{});
}

void GameSocketHub::read(int fd, Client& client) {
    char buffer[4096];
    const ssize_t n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
    // Zero means the peer closed its side. Answers still queued are then discarded, since a client
    // marked hangUp is not sent to.
    if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) {
        client.hangUp = true;
        return;
    }
    if (n < 0) return;
    client.received.append(buffer, static_cast<std::size_t>(n));
    // One read may hold several lines or part of one: "PING\nPI" answers the first and keeps "PI"
    // for the next read.
    for (std::size_t end; (end = client.received.find('\n')) != std::string::npos;) {
        const std::string line = client.received.substr(0, end);
        client.received.erase(0, end + 1);
        answer(client, line);
    }
    // Measured after whole lines are taken out, so it limits the unfinished rest.
    if (client.received.size() > kLongestLine) client.hangUp = true;
}

// Only queues text; run sends it. The first line must be a HELLO with a valid token, or the client
// is denied and its later lines are ignored. Once welcomed, lines other than PING get no answer.
void GameSocketHub::answer(Client& client, const std::string& line) {
    if (client.denied) return;
    if (!client.welcomed) {
        const std::optional<std::string> user =
            line.starts_with("HELLO ") ? check_(line.substr(6)) : std::nullopt;
        if (!user) {
            client.pending += "DENIED\n";
            client.denied = true;
            return;
        }
        client.welcomed = true;
        ++welcomed_;
        client.pending += "WELCOME " + *user + "\n";
    } else if (line == "PING") {
        client.pending += "PONG\n";
    }
}

void GameSocketHub::drop(int fd) {
    auto it = clients_.find(fd);
    if (it == clients_.end()) return;
    // Keeps openSockets in step: only clients that were counted in are counted out.
    if (it->second.welcomed) --welcomed_;
    ::close(fd);
    clients_.erase(it);
}

}  // namespace qv::serve
