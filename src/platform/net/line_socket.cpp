/*
 * Carries text lines over a connection that libcurl opens and a dedicated thread then serves.
 * sendLine() and the thread's reads meet in two queues under lock_, and poll() runs the callbacks
 * on its caller's thread. The thread sleeps without a time limit, so whatever it must react to,
 * such as a new outgoing line, a close or room in the full receive queue, has to be followed by
 * wake(). The end is recorded once by finish() and reported by poll() after the last received
 * line.
 */
#include "platform/net/line_socket.h"

#include <curl/curl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>
#include <iterator>
#include <vector>

namespace qv {
namespace {

constexpr std::size_t kLongestLine = 64 * 1024;  // bytes
// Received lines waiting for poll(), in bytes: past this the thread stops
// reading, so a server that floods lines is held back by the connection
// itself instead of filling the game's memory.
constexpr std::size_t kMostQueued = 1024 * 1024;
// Lines handed to the callback in one poll(): a flood costs no long frame;
// the rest wait for the next.
constexpr std::size_t kLinesPerPoll = 256;
constexpr long kConnectTimeoutMs = 5000;

// Aborts a connection attempt once the socket is closed.
int abortWhenClosing(void* closing, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // A non-zero result makes libcurl give up the transfer, so close() does not have to wait for
    // the connect time-out.
    return static_cast<std::atomic<bool>*>(closing)->load() ? 1 : 0;
}

}  // namespace

// The eventfd adds up wakes until they are read, so one sent while the thread is busy is kept for
// its next wait.
LineSocket::LineSocket() : wakeFd_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

LineSocket::~LineSocket() {
    close();
    // The thread waits on wakeFd_, so it must have ended before the descriptor is closed.
    if (thread_.joinable()) thread_.join();
    if (wakeFd_ >= 0) ::close(wakeFd_);
}

void LineSocket::open(std::string url, std::weak_ptr<void> owner, LineFn onLine,
                      ClosedFn onClosed) {
    // thread_ stays joinable after its function has returned, and closing_ is never reset, so a
    // second open() does nothing, nor does one after close().
    if (thread_.joinable() || closing_) return;
    owner_ = std::move(owner);
    onLine_ = std::move(onLine);
    onClosed_ = std::move(onClosed);
    thread_ = std::thread([this, url = std::move(url)] { run(url); });
}

void LineSocket::sendLine(std::string line) {
    {
        std::lock_guard guard(lock_);
        outgoing_.push_back(std::move(line) + "\n");
    }
    wake();
}

void LineSocket::close() {
    // The flag is set before the wake, so the woken thread finds it. Lines not sent by then are
    // dropped.
    closing_ = true;
    wake();
}

void LineSocket::wake() {
    const std::uint64_t one = 1;
    if (wakeFd_ >= 0) [[maybe_unused]]
        auto n = ::write(wakeFd_, &one, sizeof one);
}

void LineSocket::finish(std::string why) {
    std::lock_guard guard(lock_);
    if (ended_) return;
    endReason_ = std::move(why);
    ended_ = true;
}

void LineSocket::run(std::string url) {
    CURL* curl = curl_easy_init();
    if (!curl) return finish("cannot make a connection");
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // libcurl stops once the connection is made, including the TLS handshake for https, and leaves
    // the traffic to curl_easy_send and curl_easy_recv.
    curl_easy_setopt(curl, CURLOPT_CONNECT_ONLY, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, kConnectTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Without this, libcurl would not call the progress function and a close() during connecting
    // would go unnoticed.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, abortWhenClosing);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &closing_);
    const CURLcode made = curl_easy_perform(curl);
    curl_socket_t fd = CURL_SOCKET_BAD;
    if (made == CURLE_OK) curl_easy_getinfo(curl, CURLINFO_ACTIVESOCKET, &fd);
    // Tested first, so that an attempt cut short by close() is reported as closed and not with
    // libcurl's error text.
    if (closing_)
        finish("closed");
    else if (made != CURLE_OK || fd == CURL_SOCKET_BAD)
        finish(curl_easy_strerror(made));
    else {
        connected_ = true;
        serve(curl, fd);
    }
    curl_easy_cleanup(curl);
}

void LineSocket::serve(void* handle, int fd) {
    CURL* curl = static_cast<CURL*>(handle);
    std::string pending, received;
    char buffer[4096];
    while (!closing_) {
        // New lines are taken only when the previous batch is fully sent, which keeps them in
        // order.
        if (pending.empty()) {
            std::lock_guard guard(lock_);
            for (auto& line : outgoing_) pending += line;
            outgoing_.clear();
        }
        bool full = false;
        {
            std::lock_guard guard(lock_);
            full = queuedBytes_ >= kMostQueued;
        }
        pollfd waits[2] = {
            {fd, static_cast<short>((full ? 0 : POLLIN) | (pending.empty() ? 0 : POLLOUT)), 0},
            {wakeFd_, POLLIN, 0}};
        // TLS may hold bytes already read from the socket: try reading first.
        size_t got = 0;
        CURLcode r = full ? CURLE_AGAIN : curl_easy_recv(curl, buffer, sizeof buffer, &got);
        if (r == CURLE_AGAIN) {
            // A line queued after outgoing_ was emptied above is not missed: its wake leaves the
            // eventfd readable, and this wait returns at once.
            if (::poll(waits, 2, -1) < 0) continue;
            if (waits[1].revents & POLLIN) {
                std::uint64_t count = 0;
                // Reading sets the counter back to zero; left alone, it would end every later wait
                // immediately.
                [[maybe_unused]] auto n = ::read(wakeFd_, &count, sizeof count);
            }
        } else if (r != CURLE_OK || got == 0) {
            return finish(r == CURLE_OK ? "the server closed the connection"
                                        : curl_easy_strerror(r));
        } else {
            received.append(buffer, got);
            std::vector<std::string> lines;
            // Cuts off whole lines and keeps the rest for the next read: "AB\nCD" queues "AB" and
            // leaves "CD" until its line end arrives.
            for (std::size_t end; (end = received.find('\n')) != std::string::npos;) {
                lines.push_back(received.substr(0, end));
                received.erase(0, end + 1);
            }
            if (received.size() > kLongestLine) return finish("a line too long");
            std::lock_guard guard(lock_);
            for (auto& line : lines) {
                queuedBytes_ += line.size() + 1;
                incoming_.push_back(std::move(line));
            }
        }
        while (!pending.empty() && !closing_) {
            size_t sent = 0;
            r = curl_easy_send(curl, pending.data(), pending.size(), &sent);
            if (r == CURLE_AGAIN) break;
            if (r != CURLE_OK) return finish(curl_easy_strerror(r));
            // A send may take only part of the data; the rest stays at the front for the next try.
            pending.erase(0, sent);
        }
    }
    finish("closed");
}

void LineSocket::poll() {
    std::deque<std::string> lines;
    std::string why;
    bool ended = false;
    bool drained = false;
    {
        std::lock_guard guard(lock_);
        // With 300 lines waiting, this call takes 256 and the next one 44. The callbacks run after
        // the lock is released, so they can call sendLine() without a deadlock.
        if (incoming_.size() <= kLinesPerPoll) {
            lines.swap(incoming_);
        } else {
            const auto cut = incoming_.begin() + static_cast<std::ptrdiff_t>(kLinesPerPoll);
            lines.assign(std::make_move_iterator(incoming_.begin()), std::make_move_iterator(cut));
            incoming_.erase(incoming_.begin(), cut);
        }
        const bool wasFull = queuedBytes_ >= kMostQueued;
        for (const std::string& line : lines) queuedBytes_ -= line.size() + 1;
        // Only the call that brings the queue from full to below the limit needs to wake the
        // thread, which is not waiting for input while full.
        drained = wasFull && queuedBytes_ < kMostQueued;
        // The end is news only after the last line before it.
        ended = ended_ && !endReported_ && incoming_.empty();
        if (ended) why = endReason_;
    }
    if (drained) wake();  // the thread may read again
    const bool alive = !owner_.expired();
    for (const std::string& line : lines) {
        // Checked before each line, because a callback may itself release the owner.
        if (!alive || owner_.expired()) return;
        if (onLine_) onLine_(line);
    }
    if (!ended) return;
    // Set before the callback, so a poll() made from inside it does not report the end twice.
    endReported_ = true;
    if (alive && !owner_.expired() && onClosed_) onClosed_(why);
}

}  // namespace qv
