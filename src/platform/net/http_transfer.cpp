/*
 * Implements the caller's handle, which reads and signals one transfer through the shared state;
 * an empty handle counts as finished, with id 0 and blank progress.
 */
#include "platform/net/http_transfer.h"

#include "platform/net/transfer_state.h"

namespace qv {

// Measured against the whole resource: offset 600, expected 400 and received 100 give 700 / 1000 =
// 0.7. An unknown or zero total gives 0 and avoids the division.
float HttpProgress::fraction() const {
    if (!expected || offset + *expected <= 0) return 0.0f;
    return static_cast<float>(static_cast<double>(offset + received) /
                              static_cast<double>(offset + *expected));
}

HttpTransfer::HttpTransfer(std::shared_ptr<detail::TransferState> state)
    : state_(std::move(state)) {}

std::uint64_t HttpTransfer::id() const {
    return state_ ? state_->id : 0;
}

void HttpTransfer::abort() {
    if (!state_ || state_->finished.load()) return;
    // Set before the wake, so that the woken worker can find the request.
    state_->abortRequested.store(true);
    if (auto waker = state_->waker.lock()) waker->wake();
}

bool HttpTransfer::finished() const {
    return !state_ || state_->finished.load();
}

HttpProgress HttpTransfer::progress() const {
    HttpProgress p;
    if (!state_) return p;
    p.received = state_->received.load();
    std::int64_t expected = state_->expected.load();
    if (expected >= 0) p.expected = expected;
    p.offset = state_->offset.load();
    return p;
}

}  // namespace qv
