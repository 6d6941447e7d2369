#pragma once
// The remote-configuration side of the cloud suite: a fetch brings values
// from the server, an activation makes the fetched values the active ones,
// and the game reads active values by name. A fetch is a task that the game
// polls each frame; its continuation runs when it finishes (on the frame
// thread for the local backend, on any thread for others).

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/clock.h"

namespace qv::game {

enum class RemoteFetchStatus { Success, Failure, Pending };
enum class RemoteFetchFailure { None, Throttled, Other };

class RemoteFetchTask {
  public:
    enum class State { Running, Completed, Cancelled, Faulted };

    State state() const { return state_.load(); }
    bool finished() const { return state() != State::Running; }
    // Runs once the task finishes (at once when it already has).
    void onFinished(std::function<void(const RemoteFetchTask&)> continuation);
    // Called by the service; the first call wins.
    void finish(State state);

  private:
    std::atomic<State> state_{State::Running};
    std::mutex lock_;
    std::function<void(const RemoteFetchTask&)> continuation_;
};

// What the service knows about its last fetch.
struct RemoteConfigInfo {
    RemoteFetchStatus lastFetchStatus = RemoteFetchStatus::Pending;
    RemoteFetchFailure failureReason = RemoteFetchFailure::None;
    std::string failureMessage;  // names the source and what went wrong
    WallTime throttledEndTime{};
    WallTime fetchTime{};  // of the last successful fetch
};

class RemoteConfigService {
  public:
    virtual ~RemoteConfigService() = default;

    // Fetches unless a successful fetch is younger than cacheExpirySeconds
    // (0: always fetch).
    virtual std::shared_ptr<RemoteFetchTask> fetchAsync(double cacheExpirySeconds) = 0;
    // The last fetched values become the active ones; false when there were none.
    virtual bool activate() = 0;
    // The names of the active values; none while nothing was ever activated.
    virtual std::optional<std::vector<std::string>> keys() const = 0;
    // An active value read as text, as a number or as a whole number; none when
    // the name has no value or the value does not read so.
    virtual std::optional<std::string> getString(std::string_view name) const = 0;
    virtual std::optional<double> getDouble(std::string_view name) const = 0;
    virtual std::optional<std::int64_t> getLong(std::string_view name) const = 0;
    virtual RemoteConfigInfo info() const = 0;
};

}  // namespace qv::game
