#pragma once
// Internal: the part of one transfer that the frame thread's handle, the client and
// the worker thread share. Everything here is atomic; the callbacks themselves live
// with the client on the frame thread and are never seen by the worker.

#include <atomic>
#include <cstdint>
#include <memory>

namespace qv::detail {

// Lets a handle nudge the worker out of its wait, e.g. to act on an abort.
class WorkerWaker {
  public:
    virtual ~WorkerWaker() = default;
    virtual void wake() = 0;
};

struct TransferState {
    explicit TransferState(std::uint64_t transferId) : id(transferId) {}

    const std::uint64_t id;
    std::atomic<bool> abortRequested{false};
    std::atomic<bool> finished{false};  // the completion ran or was dropped

    // Written by the worker as bytes arrive, read by handles and poll.
    std::atomic<std::int64_t> received{0};
    std::atomic<std::int64_t> expected{-1};  // body length of the answer; -1 while unknown
    std::atomic<std::int64_t> offset{0};     // where the body starts within the resource

    std::weak_ptr<WorkerWaker> waker;
};

}  // namespace qv::detail
