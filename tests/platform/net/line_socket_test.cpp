#include "platform/net/line_socket.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace qv {
namespace {

using namespace std::chrono_literals;

// A server on 127.0.0.1 that, once a client connects, writes numbered lines
// ("line 0", "line 1", ...) as fast as the connection takes them, up to
// `total`, and counts what it could write.
class FloodServer {
  public:
    explicit FloodServer(int total) : total_(total) {
        listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (listen_ < 0 ||
            ::bind(listen_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listen_, 1) != 0 ||
            ::getsockname(listen_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            ADD_FAILURE() << "the flood server cannot listen";
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { run(); });
    }
    ~FloodServer() {
        stop_ = true;
        thread_.join();
        ::close(listen_);
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    int linesWritten() const { return written_.load(); }

  private:
    void run() {
        pollfd waitForClient{listen_, POLLIN, 0};
        while (!stop_ && ::poll(&waitForClient, 1, 50) == 0) {
        }
        if (stop_) return;
        const int client = ::accept(listen_, nullptr, nullptr);
        if (client < 0) return;
        ::fcntl(client, F_SETFL, O_NONBLOCK);
        std::string pending;
        int next = 0;
        while (!stop_ && (next < total_ || !pending.empty())) {
            while (pending.size() < 64 * 1024 && next < total_)
                pending += "line " + std::to_string(next++) + "\n";
            const ssize_t n = ::send(client, pending.data(), pending.size(), MSG_NOSIGNAL);
            if (n > 0) {
                // Count whole lines that left.
                for (ssize_t i = 0; i < n; ++i)
                    if (pending[static_cast<std::size_t>(i)] == '\n') ++written_;
                pending.erase(0, static_cast<std::size_t>(n));
                continue;
            }
            if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) break;
            pollfd room{client, POLLOUT, 0};
            ::poll(&room, 1, 20);
        }
        while (!stop_) std::this_thread::sleep_for(10ms);
        ::close(client);
    }

    int total_;
    int listen_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> written_{0};
    std::thread thread_;
};

TEST(LineSocketTest, FloodOfLinesIsHeldBackAndArrivesWholeInPortions) {
    // 4 million lines, about 50 MB: far more than the socket may queue.
    constexpr int kTotal = 4'000'000;
    FloodServer server(kTotal);
    LineSocket socket;
    auto owner = std::make_shared<int>(0);
    std::vector<std::string> lines;
    std::string closed;
    socket.open(
        server.url(), owner, [&](const std::string& line) { lines.push_back(line); },
        [&](const std::string& why) { closed = why; });

    // Nobody polls for a while: the reading thread must stop taking lines.
    std::this_thread::sleep_for(1500ms);
    const int sentUnpolled = server.linesWritten();
    EXPECT_GT(sentUnpolled, 0);
    // 1 MiB of queued lines (about 80,000 of ~13 bytes) plus what the
    // connection's buffers hold; all 4 million would mean no limit at all.
    EXPECT_LT(sentUnpolled, 1'000'000) << "the socket read without bound";

    socket.poll();
    EXPECT_EQ(lines.size(), 256u) << "one poll hands over one portion";

    // Polling on, every line arrives, in order.
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (lines.size() < static_cast<std::size_t>(kTotal) &&
           std::chrono::steady_clock::now() < deadline)
        socket.poll();
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kTotal)) << closed;
    for (int i : {0, 1, 255, 256, 123456, kTotal - 1})
        EXPECT_EQ(lines[static_cast<std::size_t>(i)], "line " + std::to_string(i));
    EXPECT_TRUE(closed.empty()) << closed;
    socket.close();
}

}  // namespace
}  // namespace qv
