/*
 * Holds a fixed table of typed settings, fills it from `key = value` text and then from
 * command-line pairs, and hands the values out by key. The constructor builds one entry per spec;
 * loading and overriding both find an entry by key and pass the raw text to assign(), the one
 * place where text becomes a typed value. Getters go through typed(), which checks the key and its
 * type before the value is read. Problems while loading are collected as messages and the work
 * carries on with the next line or pair, so one run reports them together.
 */
#include "platform/base/settings.h"

#include <fmt/format.h>

#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/number_format.h"
#include "platform/base/text.h"

namespace qv {
namespace {

// These phrases are put after "is not a" and "is a" in messages, so they have to read well there.
const char* typeName(SettingType type) {
    switch (type) {
        case SettingType::String:
            return "text";
        case SettingType::Bool:
            return "bool (true or false)";
        case SettingType::Int:
            return "whole number";
        case SettingType::Float:
            return "number";
    }
    // Reached only when type holds a value outside the enumerators.
    return "?";
}

// Strips one outer pair of quotes and leaves inner ones alone: `"a "b""` becomes `a "b"`. The size
// test keeps a lone quote, which is both front and back, from counting as a pair. The result is a
// view into the argument.
std::string_view unquote(std::string_view value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        return value.substr(1, value.size() - 2);
    return value;
}

}  // namespace

// Each row gives the key, its type and whether it is secret. The order here is the order of
// describe() and of the missing-key messages. A key added here must also get a line in the
// settings file, even with an empty value, or loadText() reports it as missing.
std::vector<SettingSpec> standardSettingSpecs() {
    return {
        {"resource_url", SettingType::String, false},
        {"video_api_url", SettingType::String, false},
        {"video_api_key", SettingType::String, true},
        {"video_media_url", SettingType::String, false},
        {"music_dir", SettingType::String, false},
        {"debug_keys", SettingType::Bool, false},
        // Outside services: keys and ids are secret, addresses empty by default.
        {"analytics_app_key", SettingType::String, true},
        {"attribution_dev_key", SettingType::String, true},
        {"attribution_app_id", SettingType::String, true},
        {"crash_report_app_id", SettingType::String, true},
        {"ads_app_key", SettingType::String, true},
        {"ads_app_key_other", SettingType::String, true},
        {"ads_rewarded", SettingType::String, false},
        {"ads_banner", SettingType::String, false},
        {"remote_config_file", SettingType::String, false},
        {"remote_config_url", SettingType::String, false},
        // Pages the game links to: empty addresses open nothing.
        {"store_url", SettingType::String, false},
        {"share_link", SettingType::String, false},
        {"policy_storage_url", SettingType::String, false},
        {"privacy_token", SettingType::String, true},
        {"contact_token", SettingType::String, true},
        {"leaderboard_id", SettingType::String, true},
        {"console_mode_word", SettingType::String, true},
        {"console_lists_word", SettingType::String, true},
        {"ads_app_open", SettingType::String, false},
        {"promo_url", SettingType::String, false},
        {"shortcut_dir", SettingType::String, false},
        {"country_lookup_url", SettingType::String, false},
        {"game_server_scheme", SettingType::String, false},
        {"game_server_host", SettingType::String, false},
        {"game_server_port", SettingType::Int, false},
        {"game_server_key", SettingType::String, true},
        {"game_server_token_file", SettingType::String, false},
    };
}

// Gives each entry an empty, false or zero value of its declared type. The getters rely on the
// variant holding the alternative that matches spec.type, since std::get throws on any other; a
// new SettingType needs a case here and in assign().
Settings::Settings(std::vector<SettingSpec> specs) {
    entries_.reserve(specs.size());
    for (SettingSpec& spec : specs) {
        // spec is moved from here, so the code below reads entry.spec instead.
        Entry entry{std::move(spec), {}, {}};
        switch (entry.spec.type) {
            case SettingType::String:
                entry.value = std::string();
                break;
            case SettingType::Bool:
                entry.value = false;
                break;
            case SettingType::Int:
                entry.value = 0;
                break;
            case SettingType::Float:
                entry.value = 0.0f;
                break;
        }
        entries_.push_back(std::move(entry));
    }
}

std::vector<std::string> Settings::loadFile(const std::filesystem::path& file) {
    const auto text = readFileText(file);
    // An unreadable file gives this single message and leaves the entries as they were; the keys
    // are not also listed as missing.
    if (!text) return {fmt::format("{}: cannot read the settings file", file.string())};
    return loadText(*text, file.string());
}

std::vector<std::string> Settings::loadText(std::string_view text, std::string_view fileName) {
    std::vector<std::string> errors;
    // Runs parallel to entries_ and holds the line where each key was first seen. 0 means not
    // seen, which works because line numbers start at 1.
    std::vector<int> lineOfEntry(entries_.size(), 0);
    int lineNumber = 0;
    for (const std::string& rawLine : split(text, '\n')) {
        // Counted before blank and comment lines are skipped, so that messages name the real line.
        ++lineNumber;
        const std::string_view line = trim(rawLine);
        if (line.empty() || line.front() == '#') continue;
        const std::string where = fmt::format("{}:{}", fileName, lineNumber);
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            errors.push_back(fmt::format("{}: expected 'key = value'", where));
            continue;
        }
        const std::string_view key = trim(line.substr(0, equals));
        Entry* entry = find(key);
        if (!entry) {
            errors.push_back(fmt::format("{}: unknown key '{}'", where, key));
            continue;
        }
        // The entry's offset in the vector is its index in lineOfEntry; find() returns a pointer
        // into entries_, which is not resized after construction.
        int& firstLine = lineOfEntry[static_cast<std::size_t>(entry - entries_.data())];
        // The first line wins: a repeated key is reported and its value is not used. In
        // applyOverrides() a repeated key is allowed and the last valid pair wins.
        if (firstLine != 0) {
            errors.push_back(
                fmt::format("{}: key '{}' is set twice (first on line {})", where, key, firstLine));
            continue;
        }
        // Marked before the value is parsed, so a bad value is reported once and not again as a
        // missing key.
        firstLine = lineNumber;
        if (auto problem = assign(*entry, trim(line.substr(equals + 1)), where); !problem.empty())
            errors.push_back(fmt::format("{}: {}", where, problem));
    }
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (lineOfEntry[i] == 0)
            errors.push_back(
                fmt::format("{}: key '{}' is missing", fileName, entries_[i].spec.key));
    return errors;
}

std::vector<std::string> Settings::applyOverrides(std::span<const std::string> pairs) {
    std::vector<std::string> errors;
    for (const std::string& pair : pairs) {
        // As in the file, the first '=' ends the key, and later ones belong to the value.
        const std::size_t equals = pair.find('=');
        const std::string_view key =
            trim(std::string_view(pair).substr(0, equals == std::string::npos ? 0 : equals));
        if (equals == std::string::npos || key.empty()) {
            // The text is not shown: it may be a secret typed without its key.
            errors.emplace_back("--set: expected KEY=VALUE");
            continue;
        }
        Entry* entry = find(key);
        if (!entry) {
            errors.push_back(fmt::format("--set: unknown key '{}'", key));
            continue;
        }
        const std::string_view value = trim(std::string_view(pair).substr(equals + 1));
        if (auto problem = assign(*entry, value, "--set"); !problem.empty())
            errors.push_back(fmt::format("--set: {}", problem));
    }
    return errors;
}

std::vector<std::string> Settings::load(const std::filesystem::path& file,
                                        std::span<const std::string> overrides) {
    // The file must come first: assign() replaces whatever value is there, so the other order
    // would let the file undo the overrides.
    std::vector<std::string> errors = loadFile(file);
    for (std::string& error : applyOverrides(overrides)) errors.push_back(std::move(error));
    return errors;
}

// Parses into a temporary first and touches the entry only on success, so a failed override leaves
// the file's value and origin in place. Callers trim before calling; the quotes come off after
// that, which is how quoted spaces survive.
std::string Settings::assign(Entry& entry, std::string_view text, std::string origin) {
    text = unquote(text);
    std::optional<Value> value;
    switch (entry.spec.type) {
        case SettingType::String:
            value = std::string(text);
            break;
        case SettingType::Bool:
            if (auto b = parseBool(text)) value = *b;
            break;
        case SettingType::Int:
            if (auto i = parseInt(text)) value = *i;
            break;
        case SettingType::Float:
            if (auto f = parseFloat(text)) value = *f;
            break;
    }
    if (!value) {
        // The message may end up in a log, so the text of a secret is left out of it.
        const std::string shown = entry.spec.secret ? "the value" : fmt::format("'{}'", text);
        return fmt::format("{}: {} is not a {}", entry.spec.key, shown, typeName(entry.spec.type));
    }
    entry.value = std::move(*value);
    entry.origin = std::move(origin);
    return {};
}

// Exact, case-sensitive match by linear scan; null when no entry has the key.
Settings::Entry* Settings::find(std::string_view key) {
    for (Entry& entry : entries_)
        if (entry.spec.key == key) return &entry;
    return nullptr;
}

const Settings::Entry* Settings::find(std::string_view key) const {
    for (const Entry& entry : entries_)
        if (entry.spec.key == key) return &entry;
    return nullptr;
}

// Common gate of the typed getters: null after logging when the key is unknown or declared with
// another type. There is no conversion between types, so getFloat() on an Int setting logs and
// gives 0.
const Settings::Entry* Settings::typed(std::string_view key, SettingType type) const {
    const Entry* entry = find(key);
    if (!entry) {
        log::error("Settings: no setting named '{}'", key);
        return nullptr;
    }
    if (entry->spec.type != type) {
        log::error("Settings: '{}' is a {}, not a {}", key, typeName(entry->spec.type),
                   typeName(type));
        return nullptr;
    }
    return entry;
}

bool Settings::isKnown(std::string_view key) const {
    return find(key) != nullptr;
}

std::string Settings::getString(std::string_view key) const {
    const Entry* entry = typed(key, SettingType::String);
    return entry ? std::get<std::string>(entry->value) : std::string();
}

bool Settings::getBool(std::string_view key) const {
    const Entry* entry = typed(key, SettingType::Bool);
    return entry && std::get<bool>(entry->value);
}

int Settings::getInt(std::string_view key) const {
    const Entry* entry = typed(key, SettingType::Int);
    return entry ? std::get<int>(entry->value) : 0;
}

float Settings::getFloat(std::string_view key) const {
    const Entry* entry = typed(key, SettingType::Float);
    return entry ? std::get<float>(entry->value) : 0.0f;
}

// The setting also reads as empty before anything is loaded, so the user's folder is the answer
// then too.
std::filesystem::path Settings::musicDir() const {
    const std::string folder = getString("music_dir");
    return folder.empty() ? userMusicDir() : std::filesystem::path(folder);
}

// Uses find() and not typed(), so an unknown key is described without an error in the log.
std::string Settings::describe(std::string_view key) const {
    const Entry* entry = find(key);
    if (!entry) return fmt::format("{} (unknown)", key);
    // if constexpr leaves one return for each alternative of the variant, so a new alternative
    // needs its own line here.
    std::string shown = std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>) return v;
            if constexpr (std::is_same_v<T, bool>) return formatBool(v);
            if constexpr (std::is_same_v<T, int>) return formatInt(v);
            if constexpr (std::is_same_v<T, float>) return formatFloat(v);
        },
        entry->value);
    // The real value is built first because its emptiness decides between the two texts; it is
    // replaced before it reaches the line.
    if (entry->spec.secret) shown = shown.empty() ? "(not set)" : "(set)";
    std::string line = fmt::format("{} = {}", entry->spec.key, shown);
    // Matches the origin string that applyOverrides() passes to assign(); the two must stay the
    // same.
    if (entry->origin == "--set") line += "  (--set)";
    return line;
}

std::string Settings::describe() const {
    std::string out;
    for (const Entry& entry : entries_) {
        out += describe(entry.spec.key);
        out += '\n';
    }
    return out;
}

// Logs one message per entry and goes through describe(), which keeps secrets hidden.
void Settings::logAll() const {
    for (const Entry& entry : entries_) log::info("Setting {}", describe(entry.spec.key));
}

}  // namespace qv
