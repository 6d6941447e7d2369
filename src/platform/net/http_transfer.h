#pragma once
// A handle on one transfer sent through HttpClient. Copies share the transfer; a
// default one refers to none. Dropping every handle does not stop the transfer.

#include <cstdint>
#include <memory>
#include <optional>

namespace qv {

namespace detail {
struct TransferState;
}

struct HttpProgress {
    std::int64_t received = 0;             // body bytes so far
    std::optional<std::int64_t> expected;  // body length, when the server announced it
    std::int64_t offset = 0;               // body start within the resource (resumes)

    // Share of the whole resource on disk or in memory, counting a resumed start:
    // (offset + received) / (offset + expected); 0 while the length is unknown.
    float fraction() const;
};

class HttpTransfer {
  public:
    HttpTransfer() = default;
    explicit HttpTransfer(std::shared_ptr<detail::TransferState> state);

    explicit operator bool() const { return state_ != nullptr; }
    std::uint64_t id() const;

    // Stops the transfer. Safe at any time from the frame thread, also from inside a
    // callback: unless the completion already ran, it runs once, at a later poll, and
    // reports Aborted. A file keeps the bytes it received.
    void abort();

    // True once the completion ran or was dropped (owner gone, client closed).
    bool finished() const;

    // The latest figures from the worker; may be ahead of what callbacks have seen.
    HttpProgress progress() const;

  private:
    std::shared_ptr<detail::TransferState> state_;
};

}  // namespace qv
