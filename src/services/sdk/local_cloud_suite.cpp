/*
 * Stands in for a cloud service with local parts: events go to the event log, the user id comes
 * from a stored device id, download addresses are built from a setting, and remote values come
 * from a file or over HTTP. Remote values pass through two stages: fetchAsync fills fetched_, and
 * activate moves that set to active_, the one the getters read. A fetch alone therefore changes
 * nothing the game sees. The suite creates its parts once and hands out references and pointers
 * that it keeps owning.
 */
#include "services/sdk/local_cloud_suite.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/game_context.h"
#include "core/game_log.h"
#include "platform/base/clock.h"
#include "platform/base/files.h"
#include "platform/base/preferences.h"
#include "platform/base/random.h"
#include "platform/base/settings.h"
#include "platform/net/answer_limits.h"
#include "platform/net/http_client.h"
#include "platform/net/http_url.h"

namespace qv::game {
namespace {

// Accepts a number only when it uses up the whole text: "12" gives 12, while "12a", " 12", an
// empty text and a number too large for T give none. from_chars ignores the locale, so the decimal
// mark is always a point.
template <class T>
std::optional<T> parseWhole(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

class LocalCloudAnalytics final : public CloudAnalytics {
  public:
    void event(std::string_view name) override { EventLog::append("cloud_analytics", name); }
    void event(std::string_view name, const TextParams& params) override {
        EventLog::append("cloud_analytics", name, params);
    }
};

class LocalCloudAuth final : public CloudAuth {
  public:
    explicit LocalCloudAuth(std::string id) : id_(std::move(id)) {}
    std::string userId() const override { return id_; }

  private:
    std::string id_;
};

class LocalCloudStorage final : public CloudStorage {
  public:
    std::optional<std::string> downloadUrl(std::string_view path) const override {
        if (!GameContext::exists()) return std::nullopt;
        std::string base = GameContext::current().settings().getString("resource_url");
        if (base.empty()) return std::nullopt;
        // Exactly one slash is added when the base lacks it: "files" and "a.png" give
        // "files/a.png". The path itself is appended unchanged.
        if (base.back() != '/') base += '/';
        return base + std::string(path);
    }
};

}  // namespace

// ---- remote configuration

struct LocalRemoteConfig::Values {
    // The ordered form keeps the members in the order of the source, which is the order keys()
    // returns.
    nlohmann::ordered_json object;
    // The pointer leads into this object and is good only while this set of values lives;
    // activating a newer set destroys the old one.
    const nlohmann::ordered_json* find(std::string_view name) const {
        auto it = object.find(name);
        return it == object.end() ? nullptr : &*it;
    }
};

// Defined here, where Values is complete, because the unique_ptr members need the full type to
// delete it.
LocalRemoteConfig::LocalRemoteConfig() = default;
LocalRemoteConfig::~LocalRemoteConfig() = default;

// Changes only the status. Values fetched or activated earlier stay in use, and fetchTime keeps
// the time of the last success.
void LocalRemoteConfig::fail(std::string message) {
    info_.lastFetchStatus = RemoteFetchStatus::Failure;
    info_.failureReason = RemoteFetchFailure::Other;
    info_.failureMessage = std::move(message);
}

bool LocalRemoteConfig::acceptFetched(std::string_view text, std::string_view sourceName) {
    // With exceptions turned off, bad text comes back as a discarded value, which has to be tested
    // before any other use.
    nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(text, nullptr, false);
    if (parsed.is_discarded()) {
        fail(fmt::format("{}: not valid JSON", sourceName));
        return false;
    }
    if (!parsed.is_object()) {
        fail(fmt::format("{}: expected one JSON object of values", sourceName));
        return false;
    }
    // Replaces an earlier fetch that was not yet activated; the two sets are not merged.
    fetched_ = std::make_unique<Values>(Values{std::move(parsed)});
    info_.lastFetchStatus = RemoteFetchStatus::Success;
    info_.failureReason = RemoteFetchFailure::None;
    info_.failureMessage.clear();
    info_.fetchTime = GameContext::exists() ? GameContext::current().clock().now() : WallTime{};
    return true;
}

// The task may already be finished on return: the cache, the file and the error paths complete it
// at once, and only the HTTP path ends it later.
std::shared_ptr<RemoteFetchTask> LocalRemoteConfig::fetchAsync(double cacheExpirySeconds) {
    auto task = std::make_shared<RemoteFetchTask>();
    if (!GameContext::exists()) {
        task->finish(RemoteFetchTask::State::Cancelled);
        return task;
    }
    auto& context = GameContext::current();
    const WallTime now = context.clock().now();
    // Only a last fetch that succeeded counts as cached, and an expiry of zero or less always
    // fetches anew. With an expiry of 3600, values 900 seconds old are kept; at exactly 3600 they
    // are fetched again.
    if (cacheExpirySeconds > 0 && info_.lastFetchStatus == RemoteFetchStatus::Success &&
        now - info_.fetchTime < std::chrono::duration<double>(cacheExpirySeconds)) {
        task->finish(RemoteFetchTask::State::Completed);  // the cached values are fresh
        return task;
    }
    const Settings& settings = context.settings();
    const std::string file = settings.getString("remote_config_file");
    const std::string url = settings.getString("remote_config_url");
    // The file wins when both settings are given, and a file that cannot be read fails the fetch
    // without trying the address.
    if (!file.empty()) {
        std::filesystem::path path(file);
        if (path.is_relative()) path = context.dataDir() / path;
        const auto text = readFileText(path);
        if (!text)
            fail(fmt::format("{}: cannot read the remote configuration file", path.string()));
        const bool ok = text && acceptFetched(*text, path.string());
        task->finish(ok ? RemoteFetchTask::State::Completed : RemoteFetchTask::State::Faulted);
        return task;
    }
    if (url.empty()) {
        fail("no remote configuration source is set (remote_config_file, remote_config_url)");
        task->finish(RemoteFetchTask::State::Faulted);
        return task;
    }
    info_.lastFetchStatus = RemoteFetchStatus::Pending;
    // Messages carry this redacted form, never the address as configured.
    const std::string shown = redactUrl(url);
    std::weak_ptr<char> alive = alive_;
    HttpRequest request = HttpRequest::get(url);
    request.maxBodyBytes = answer_limit::kRemoteConfig;
    context.http().send(std::move(request), alive_, [this, alive, task, shown](HttpResponse r) {
        // Has to come before any use of members: this may be gone by the time the answer arrives.
        if (alive.expired()) return;
        if (!r.ok()) {
            fail(fmt::format("{}: {}", shown, r.message));
            task->finish(RemoteFetchTask::State::Faulted);
            return;
        }
        const bool ok = acceptFetched(r.body, shown);
        task->finish(ok ? RemoteFetchTask::State::Completed : RemoteFetchTask::State::Faulted);
    });
    return task;
}

// Returns false when nothing new was fetched since the last call, and the active values then stay
// as they are.
bool LocalRemoteConfig::activate() {
    if (!fetched_) return false;
    active_ = std::move(fetched_);
    return true;
}

std::optional<std::vector<std::string>> LocalRemoteConfig::keys() const {
    if (!active_) return std::nullopt;
    std::vector<std::string> names;
    for (const auto& item : active_->object.items()) names.push_back(item.key());
    return names;
}

// Values that are not strings come back as their JSON text: true gives "true", and a list gives
// "[1,2]".
std::optional<std::string> LocalRemoteConfig::getString(std::string_view name) const {
    const nlohmann::ordered_json* value = active_ ? active_->find(name) : nullptr;
    if (!value) return std::nullopt;
    if (value->is_string()) return value->get<std::string>();
    return value->dump();
}

// A string holding a number is converted, so "1.5" gives 1.5; booleans, lists, objects and null
// give none.
std::optional<double> LocalRemoteConfig::getDouble(std::string_view name) const {
    const nlohmann::ordered_json* value = active_ ? active_->find(name) : nullptr;
    if (!value) return std::nullopt;
    if (value->is_number()) return value->get<double>();
    if (value->is_string()) return parseWhole<double>(value->get<std::string>());
    return std::nullopt;
}

std::optional<std::int64_t> LocalRemoteConfig::getLong(std::string_view name) const {
    const nlohmann::ordered_json* value = active_ ? active_->find(name) : nullptr;
    if (!value) return std::nullopt;
    // Tested first because is_number_integer is true for unsigned values as well. The largest
    // unsigned value, 18446744073709551615, becomes -1.
    if (value->is_number_unsigned())
        return static_cast<std::int64_t>(value->get<std::uint64_t>());  // two's complement
    if (value->is_number_integer()) return value->get<std::int64_t>();
    if (value->is_number_float()) {
        const double d = value->get<double>();
        // Only whole numbers pass: 3.0 gives 3 and 3.5 gives none. The bound lies just under 2 to
        // the 63rd, about 9.223e18, since casting a larger double would be undefined.
        if (std::trunc(d) != d || std::abs(d) > 9.2e18) return std::nullopt;
        return static_cast<std::int64_t>(d);
    }
    if (value->is_string()) return parseWhole<std::int64_t>(value->get<std::string>());
    return std::nullopt;
}

RemoteConfigInfo LocalRemoteConfig::info() const {
    return info_;
}

// ---- the suite

struct LocalCloudSuite::Parts {
    LocalCloudAnalytics analytics;
    std::unique_ptr<LocalCloudAuth> auth;
    LocalCloudStorage storage;
};

LocalCloudSuite::LocalCloudSuite() : parts_(std::make_unique<Parts>()) {}
LocalCloudSuite::~LocalCloudSuite() = default;

CloudAnalytics& LocalCloudSuite::analytics() {
    return parts_->analytics;
}

// Created on first use, because the device id needs the preferences of a running GameContext.
// Later calls return the same object with the same id.
CloudAuth* LocalCloudSuite::defaultAuth() {
    if (!parts_->auth) parts_->auth = std::make_unique<LocalCloudAuth>("local-" + deviceId());
    return parts_->auth.get();
}

CloudStorage* LocalCloudSuite::defaultStorage() {
    return &parts_->storage;
}

std::string LocalCloudSuite::deviceId() {
    // One random id per install, kept in the preferences.
    constexpr const char* kKey = "cloud_device_id";
    Preferences& prefs = GameContext::current().preferences();
    std::string id = prefs.getString(kKey);
    if (id.empty()) {
        Random& random = GameContext::current().random();
        // Two 32-bit numbers, each padded to eight hex digits, make 16 characters: 26 and 255 give
        // "0000001a000000ff".
        id = fmt::format("{:08x}{:08x}", random.nextU32(), random.nextU32());
        prefs.setString(kKey, id);
    }
    return id;
}

}  // namespace qv::game
