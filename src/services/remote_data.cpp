/*
 * Answers each key from a map of set values laid over a table of defaults. A new component reads
 * three keys from the preferences; LoadRemoteConfig starts a routine that fetches, lets
 * FetchComplete activate the result, merges the known keys and saves all of them. This state
 * belongs to the game context, so values outlast the component that loaded them and the getters
 * need no component. The type of a key's default fixes the type it can hold.
 */
#include "services/remote_data.h"

#include <charconv>
#include <map>

#include "core/game_context.h"
#include "core/game_log.h"
#include "platform/base/preferences.h"
#include "platform/scene/component_ref.h"
#include "platform/scene/world.h"
#include "services/sdk/service_backends.h"

namespace qv::game {
namespace {

// The type of the value matters as much as its content: SetValue refuses any other type, and
// MergeAllKeys chooses the service's getter by it.
struct KeyInfo {
    std::string_view name;
    RemoteData::Value value;
};

const std::array<KeyInfo, RemoteData::kKeyCount>& keyTable() {
    // The order must match the Key enum, because keyName and defaultValue index this table by the
    // enum's number. A new key goes to the same position in both, and kKeyCount grows with it.
    static const std::array<KeyInfo, RemoteData::kKeyCount> table{{
        {"Ad_Show_PlayTime", 90},
        {"Ad_Show_PlayCount", 1},
        {"Ad_Show_SwitchTab", 0},
        {"Ad_Show_BackMain", 0},
        {"Ad_Show_FirstAdiCount", 2},
        {"Xmas_Triple_Snowflake", 0},
        {"Xmas_Over_Time", std::string("2020_1_4_0_0_0")},
        {"Revive_Text", std::string("revive_last_checkpoint")},
        {"extra_revive", 1},
        {"freetrial_test", std::string("free_trial")},
        {"switcher_main", 1},
        {"switcher_settlement", 1},
        {"game_banner", std::string()},
    }};
    return table;
}

// The remote values of the running game: the keys that differ from their
// defaults, the count of merged keys and the last component made.
struct RemoteState {
    // A key may also be here with a value equal to its default, since SetValue does not compare
    // them; a key that is absent reads as its default.
    std::map<RemoteData::Key, RemoteData::Value> values;
    // A running total over all merges, not a number of distinct keys: merging the same five keys
    // twice gives 10.
    int num = 0;
    bool loaded = false;
    Ref<RemoteData> instance;
};

RemoteState& state() {
    return GameContext::current().statics<RemoteState>(typeid(RemoteState));
}

// The name a key is saved under in the preferences. Changing the prefix or a key's name leaves
// values saved earlier unread.
std::string mirrorKey(RemoteData::Key key) {
    return std::string(RemoteData::prefix) + std::string(RemoteData::keyName(key));
}

std::string describe(const RemoteData::Value& value) {
    if (const int* i = std::get_if<int>(&value)) return std::to_string(*i);
    if (const float* f = std::get_if<float>(&value)) return fmt::format("{}", *f);
    return std::get<std::string>(value);
}

RemoteFetchStatus lastStatus() {
    return ServiceBackends::Instance().cloudSuite().remoteConfig().info().lastFetchStatus;
}

}  // namespace

std::string_view RemoteData::keyName(Key key) {
    return keyTable()[static_cast<std::size_t>(key)].name;
}

std::optional<RemoteData::Key> RemoteData::keyFromName(std::string_view name) {
    // The match is exact and case-sensitive: "revive_text" does not find "Revive_Text".
    for (std::size_t i = 0; i < keyTable().size(); ++i)
        if (keyTable()[i].name == name) return static_cast<Key>(i);
    return std::nullopt;
}

RemoteData::Value RemoteData::defaultValue(Key key) {
    return keyTable()[static_cast<std::size_t>(key)].value;
}

std::array<RemoteData::Key, RemoteData::kKeyCount> RemoteData::allKeys() {
    std::array<Key, kKeyCount> keys{};
    // Relies on the enum running from 0 to kKeyCount - 1 without gaps.
    for (int i = 0; i < kKeyCount; ++i) keys[static_cast<std::size_t>(i)] = static_cast<Key>(i);
    return keys;
}

RemoteData* RemoteData::Instance() {
    return GameContext::exists() ? state().instance.get() : nullptr;
}

bool RemoteData::loaded() {
    return GameContext::exists() && state().loaded;
}

int RemoteData::num() {
    return GameContext::exists() ? state().num : 0;
}

RemoteData::Value RemoteData::current(Key key) {
    // Without a game context there is no state to ask, so the getters fall back to the defaults.
    if (!GameContext::exists()) return defaultValue(key);
    const auto& values = state().values;
    if (auto it = values.find(key); it != values.end()) return it->second;
    return defaultValue(key);
}

// Strict about the type: a float is not rounded but logged as an error and read as 0, whereas
// GetFloat does accept an int.
int RemoteData::GetInt(Key key) {
    const Value value = current(key);
    if (const int* number = std::get_if<int>(&value)) return *number;
    GameLog::Error("(RemoteData){} is not a whole number", keyName(key));
    return 0;
}

std::optional<std::string> RemoteData::GetString(Key key) {
    Value value = current(key);
    // current returned a copy, so moving the text out leaves the stored value intact.
    if (auto* text = std::get_if<std::string>(&value)) return std::move(*text);
    return std::nullopt;
}

float RemoteData::GetFloat(Key key) {
    const Value value = current(key);
    if (const float* f = std::get_if<float>(&value)) return *f;
    if (const int* i = std::get_if<int>(&value)) return static_cast<float>(*i);
    return 0;
}

// Reads two whole numbers around a bar: "3|10" gives {3, 10}. Each number must fill its side
// completely, so "3|10x", "1.5|2" and "3|" all give {0, 0}, as does a key that holds no string.
std::array<float, 2> RemoteData::GetFloatArray(Key key) {
    const std::string text = GetString(key).value_or("");
    const std::size_t bar = text.find('|');
    if (bar == std::string::npos) return {0, 0};
    int a = 0, b = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    const auto first = std::from_chars(begin, begin + bar, a);
    const auto second = std::from_chars(begin + bar + 1, end, b);
    if (first.ec != std::errc{} || first.ptr != begin + bar || second.ec != std::errc{} ||
        second.ptr != end)
        return {0, 0};
    return {static_cast<float>(a), static_cast<float>(b)};
}

bool RemoteData::SetValue(Key key, Value value) {
    // Keeps each key at the type of its default: an int for Revive_Text is refused and the old
    // value stays. This lets the other methods choose by the type of the current value.
    if (value.index() != defaultValue(key).index()) return false;
    state().values[key] = std::move(value);
    return true;
}

// SaveToPrefs writes every key, but only these three are read back; in a new game context the
// others hold their defaults until a merge. The current value is the fallback for a key that was
// never saved, and its type selects the preferences getter.
void RemoteData::LoadFromPrefs() {
    const Preferences& prefs = GameContext::current().preferences();
    for (Key key : {Key::switcher_main, Key::switcher_settlement, Key::game_banner}) {
        const Value value = current(key);
        const std::string mirror = mirrorKey(key);
        if (const int* i = std::get_if<int>(&value))
            SetValue(key, prefs.getInt(mirror, *i));
        else if (const float* f = std::get_if<float>(&value))
            SetValue(key, prefs.getFloat(mirror, *f));
        else
            SetValue(key, prefs.getString(mirror, std::get<std::string>(value)));
    }
}

void RemoteData::SaveToPrefs() {
    Preferences& prefs = GameContext::current().preferences();
    for (Key key : allKeys()) {
        const Value value = current(key);
        const std::string mirror = mirrorKey(key);
        if (const int* i = std::get_if<int>(&value))
            prefs.setInt(mirror, *i);
        else if (const float* f = std::get_if<float>(&value))
            prefs.setFloat(mirror, *f);
        else
            prefs.setString(mirror, std::get<std::string>(value));
    }
    prefs.flush();
}

void RemoteData::LoadRemoteConfig() {
    // The budget is set here and not in FetchDataAsync, because MergeAllKeys starts that routine
    // again; a reset there would let the refetching go on without end.
    refetchesLeft_ = kMaxRefetches;
    // On an inactive component nothing is fetched, and this call does not mark loading as over.
    if (isActiveAndEnabled()) startRoutine(*this, FetchDataAsync());
}

Routine RemoteData::FetchDataAsync() {
    GameLog::Debug("(RemoteData)Fetching data...");
    auto task = ServiceBackends::Instance().cloudSuite().remoteConfig().fetchAsync(0);
    // FetchComplete is static, so the callback holds no pointer to a component that may be gone
    // when the fetch ends.
    task->onFinished(&RemoteData::FetchComplete);
    // Tested once a frame (a plain loop: no capturing temporary in the await).
    while (!task->finished()) co_await nextFrame();
    // The merge comes before the save so that fetched values reach the preferences. This also runs
    // after a failed fetch; if the service has no keys, the save just writes the current values.
    MergeAllKeys();
    SaveToPrefs();
}

void RemoteData::FetchComplete(const RemoteFetchTask& task) {
    using State = RemoteFetchTask::State;
    GameLog::Info(task.state() == State::Cancelled ? "(RemoteData)Fetch canceled."
                  : task.state() == State::Faulted ? "(RemoteData)Fetch encountered an error."
                                                   : "(RemoteData)Fetch completed successfully!");
    RemoteConfigService& service = ServiceBackends::Instance().cloudSuite().remoteConfig();
    const RemoteConfigInfo info = service.info();
    // The message above goes by the state of the task, the handling here by the service's own
    // status; only Success activates the fetched values.
    switch (info.lastFetchStatus) {
        case RemoteFetchStatus::Pending:
            GameLog::Info("(RemoteData)Latest Fetch call still pending.");
            break;
        case RemoteFetchStatus::Failure:
            if (info.failureReason == RemoteFetchFailure::Throttled)
                GameLog::Info("(RemoteData)Fetch throttled until {}",
                              formatIsoDateTime(info.throttledEndTime));
            else
                GameLog::Warn("(RemoteData)Fetch failed: {}", info.failureMessage);
            break;
        case RemoteFetchStatus::Success:
            service.activate();
            GameLog::Info("(RemoteData)Remote data loaded and ready (last fetch time {}).",
                          formatIsoDateTime(info.fetchTime));
            break;
    }
    // Reached from every case, so loaded() tells that a fetch has ended, not that it succeeded or
    // that its values were merged.
    EndLoad();
}

void RemoteData::EndLoad() {
    state().loaded = true;
}

void RemoteData::MergeAllKeys() {
    RemoteConfigService& service = ServiceBackends::Instance().cloudSuite().remoteConfig();
    const auto names = service.keys();
    if (!names || names->empty()) {
        // A pending fetch may still bring values; one that failed will not.
        if (refetchesLeft_ > 0 && lastStatus() != RemoteFetchStatus::Failure &&
            isActiveAndEnabled()) {
            // Counted down for every restart, so at most kMaxRefetches further fetches follow the
            // first one.
            --refetchesLeft_;
            startRoutine(*this, FetchDataAsync());
        } else {
            GameLog::Info("(RemoteData)No remote values; the current ones stay.");
        }
        return;
    }
    RemoteState& s = state();
    for (const std::string& name : *names) {
        const auto key = keyFromName(name);
        std::optional<Value> read;
        if (key) {
            // Used only for its type, which selects the getter. A whole number beyond 32 bits
            // wraps: 4294967301 arrives as 5.
            const Value kind = current(*key);
            if (std::holds_alternative<std::string>(kind)) {
                if (auto text = service.getString(name)) read = std::move(*text);
            } else if (std::holds_alternative<float>(kind)) {
                if (auto d = service.getDouble(name)) read = static_cast<float>(*d);
            } else if (auto whole = service.getLong(name)) {
                // Only the low 32 bits of a larger number are kept.
                read = static_cast<int>(static_cast<std::uint32_t>(*whole));
            }
        }
        // An unknown name or an unreadable value is skipped; the walk goes on.
        if (!read) {
            GameLog::Info("(RemoteData)Invalid key: {}", name);
            continue;
        }
        // A value was read only if the name was known, so key is set here, and it was read as the
        // key's own type, so SetValue accepts it.
        SetValue(*key, *read);
        ++s.num;
        GameLog::Debug("(RemoteData){} = {}", name, describe(*read));
    }
}

void RemoteData::onCreate() {
    state().instance = Ref<RemoteData>(this);
    // A further component reloads the three saved keys too, replacing values set since the last
    // save.
    LoadFromPrefs();
}

void RemoteData::onDestroy() {
    if (!GameContext::exists()) return;
    RemoteState& s = state();
    // Only the registered component clears the entry, so a newer one stays registered; the values
    // themselves remain.
    if (s.instance.get() == this) s.instance = {};
}

std::unique_ptr<Component> RemoteData::clone() const {
    // The copy needs no values of its own, as they are kept in the game context.
    return std::make_unique<RemoteData>();
}

}  // namespace qv::game
