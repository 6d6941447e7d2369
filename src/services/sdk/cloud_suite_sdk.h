#pragma once
// The cloud suite: remote configuration, event analytics, authentication and
// storage. LocalCloudSuite is its local backend.

#include <optional>
#include <string>
#include <string_view>

#include "services/sdk/event_log.h"
#include "services/sdk/remote_config_service.h"

namespace qv::game {

class CloudAnalytics {
  public:
    virtual ~CloudAnalytics() = default;
    virtual void event(std::string_view name) = 0;
    virtual void event(std::string_view name, const TextParams& params) = 0;
};

class CloudAuth {
  public:
    virtual ~CloudAuth() = default;
    virtual std::string userId() const = 0;
};

class CloudStorage {
  public:
    virtual ~CloudStorage() = default;
    // The address a stored object downloads from; none when there is none.
    virtual std::optional<std::string> downloadUrl(std::string_view path) const = 0;
};

class CloudSuiteSdk {
  public:
    virtual ~CloudSuiteSdk() = default;
    virtual RemoteConfigService& remoteConfig() = 0;
    virtual CloudAnalytics& analytics() = 0;
    // None when the service cannot start.
    virtual CloudAuth* defaultAuth() = 0;
    virtual CloudStorage* defaultStorage() = 0;
    // The device's advertising identifier; empty when it has none.
    virtual std::string advertisingId() = 0;
    // A stable identifier of this install.
    virtual std::string deviceId() = 0;
};

}  // namespace qv::game
