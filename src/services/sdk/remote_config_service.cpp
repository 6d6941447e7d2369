/*
 * Settles the race between adding a continuation and finishing the task: both sides test the state
 * under one lock, so a continuation is either stored in time for finish to take or run at once.
 */
#include "services/sdk/remote_config_service.h"

namespace qv::game {

void RemoteFetchTask::onFinished(std::function<void(const RemoteFetchTask&)> continuation) {
    {
        std::lock_guard guard(lock_);
        if (!finished()) {
            continuation_ = std::move(continuation);
            return;
        }
    }
    if (continuation) continuation(*this);
}

void RemoteFetchTask::finish(State state) {
    std::function<void(const RemoteFetchTask&)> continuation;
    {
        std::lock_guard guard(lock_);
        State expected = State::Running;
        if (!state_.compare_exchange_strong(expected, state)) return;
        continuation = std::move(continuation_);
    }
    // Runs outside the lock, so the continuation may call onFinished on this task without
    // deadlock.
    if (continuation) continuation(*this);
}

}  // namespace qv::game
