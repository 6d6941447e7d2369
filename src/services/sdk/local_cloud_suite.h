#pragma once
// The local cloud suite. Remote configuration comes from the file named by the
// setting remote_config_file (a relative path is read from the data folder) or,
// when that is empty, from the address remote_config_url (HTTP GET); with both
// empty every fetch fails and the game keeps its defaults. The source holds
// one JSON object whose members are the values:
//
//   {"switcher_main": 0, "Xmas_Over_Time": "2025_1_4_0_0_0"}
//
// A fetch that cannot read or parse its source fails with a message naming
// the source; the values last activated stay. The suite's analytics go to
// events.jsonl under "cloud_analytics"; storage addresses are resource_url
// followed by the path (none when resource_url is empty).

#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "services/sdk/cloud_suite_sdk.h"

namespace qv::game {

class LocalRemoteConfig final : public RemoteConfigService {
  public:
    LocalRemoteConfig();
    ~LocalRemoteConfig() override;

    std::shared_ptr<RemoteFetchTask> fetchAsync(double cacheExpirySeconds) override;
    bool activate() override;
    std::optional<std::vector<std::string>> keys() const override;
    std::optional<std::string> getString(std::string_view name) const override;
    std::optional<double> getDouble(std::string_view name) const override;
    std::optional<std::int64_t> getLong(std::string_view name) const override;
    RemoteConfigInfo info() const override;

    // Takes the values from text as a fetch would (for a source read already).
    // False, with info() saying why, when the text is not a JSON object.
    bool acceptFetched(std::string_view text, std::string_view sourceName);

  private:
    struct Values;
    void fail(std::string message);

    std::unique_ptr<Values> fetched_;  // none: nothing new since the last activation
    std::unique_ptr<Values> active_;   // none: never activated
    RemoteConfigInfo info_;
    std::shared_ptr<char> alive_ = std::make_shared<char>();  // owner of HTTP answers
};

class LocalCloudSuite final : public CloudSuiteSdk {
  public:
    LocalCloudSuite();
    ~LocalCloudSuite() override;

    RemoteConfigService& remoteConfig() override { return remoteConfig_; }
    CloudAnalytics& analytics() override;
    CloudAuth* defaultAuth() override;
    CloudStorage* defaultStorage() override;
    std::string advertisingId() override { return {}; }
    std::string deviceId() override;

  private:
    struct Parts;
    LocalRemoteConfig remoteConfig_;
    std::unique_ptr<Parts> parts_;
};

}  // namespace qv::game
