#pragma once
// A connection kept open to a server, carrying lines of text both ways.
// "http://host:port" is a plain TCP connection, "https://host:port" the same
// inside TLS. A thread of its own connects, reads and writes; the frame thread
// sends lines and calls poll() once a frame, where the callbacks run.
//
//   socket.open("http://127.0.0.1:7352", owner, onLine, onClosed);
//   socket.sendLine("HELLO ...");
//   ... each frame: socket.poll();
//   socket.close();  // at once; the thread ends on its own
//
// A line is sent and received without its "\n"; received lines longer than
// 64 KiB end the connection. At most 1 MiB of received lines wait for poll()
// (the thread reads no more until they are taken) and one poll() hands over
// at most 256 of them, so a server that floods lines costs neither memory nor
// long frames. onClosed runs once: after close(), when the
// server hangs up, or when the connection cannot be made (the text says why).

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace qv {

class LineSocket {
  public:
    using LineFn = std::function<void(const std::string& line)>;
    using ClosedFn = std::function<void(const std::string& why)>;

    LineSocket();
    // Closes the connection and waits for its thread.
    ~LineSocket();
    LineSocket(const LineSocket&) = delete;
    LineSocket& operator=(const LineSocket&) = delete;

    // Starts connecting to url. Callbacks are dropped once the owner has
    // gone. A socket opens once.
    void open(std::string url, std::weak_ptr<void> owner, LineFn onLine, ClosedFn onClosed);
    // Queues a line; lines sent before the connection is made wait for it.
    void sendLine(std::string line);
    // Ends the connection without waiting for it.
    void close();
    // Connected and not yet closed.
    bool isOpen() const { return connected_ && !ended_; }
    // Runs the callbacks due on this thread.
    void poll();

  private:
    void run(std::string url);
    void serve(void* curl, int fd);
    void wake();
    void finish(std::string why);

    std::thread thread_;
    int wakeFd_ = -1;  // an eventfd that ends the thread's wait
    std::atomic<bool> closing_{false}, connected_{false}, ended_{false};

    std::mutex lock_;
    std::deque<std::string> outgoing_;  // guarded by lock_
    std::deque<std::string> incoming_;  // guarded by lock_
    std::size_t queuedBytes_ = 0;       // guarded by lock_; of incoming_, with line ends
    std::string endReason_;             // guarded by lock_; set once ended_
    bool endReported_ = false;          // frame thread only

    std::weak_ptr<void> owner_;
    LineFn onLine_;
    ClosedFn onClosed_;
};

}  // namespace qv
