#pragma once
// The game's configuration: one documented file (content/settings.ini) of
// `key = value` lines gives every key its default, and `--set KEY=VALUE` pairs
// from the command line override them. Which keys exist, their types and
// whether they are secret is declared in code (standardSettingSpecs()); the file
// holds the values. Problems come back as messages naming the key and the file
// and line (or "--set"); nothing throws or exits.
//
// File syntax: blank lines and lines starting with '#' are ignored; otherwise
// `key = value`, surrounding spaces trimmed. A value may be put in double quotes
// to keep spaces or a leading '#'. There are no comments after a value (URLs may
// hold '#').

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qv {

enum class SettingType { String, Bool, Int, Float };

struct SettingSpec {
    std::string key;
    SettingType type = SettingType::String;
    bool secret = false;  // never shown by describe() or the log: "(set)" instead
};

// resource_url, video_api_url, video_api_key (secret), music_dir, debug_keys,
// the outside services' keys (secret), behaviours and addresses, and the
// pages the game links to.
std::vector<SettingSpec> standardSettingSpecs();

class Settings {
  public:
    explicit Settings(std::vector<SettingSpec> specs = standardSettingSpecs());

    // Reads the defaults. A key the file leaves out is an error too.
    // Returns the errors; empty when all is well.
    std::vector<std::string> loadFile(const std::filesystem::path& file);
    std::vector<std::string> loadText(std::string_view text, std::string_view fileName);
    // Applies KEY=VALUE pairs in order.
    std::vector<std::string> applyOverrides(std::span<const std::string> pairs);
    // loadFile, then applyOverrides.
    std::vector<std::string> load(const std::filesystem::path& file,
                                  std::span<const std::string> overrides);

    bool isKnown(std::string_view key) const;
    // A key that is unknown or of another type logs an error and reads as
    // empty, false or zero.
    std::string getString(std::string_view key) const;
    bool getBool(std::string_view key) const;
    int getInt(std::string_view key) const;
    float getFloat(std::string_view key) const;

    // music_dir, or the user's music folder when it is empty.
    std::filesystem::path musicDir() const;

    // "key = value"; a secret shows "(set)" or "(not set)".
    std::string describe(std::string_view key) const;
    // Every key, one line each, in declaration order.
    std::string describe() const;
    // Writes describe() to the log at information level.
    void logAll() const;

  private:
    using Value = std::variant<std::string, bool, int, float>;
    struct Entry {
        SettingSpec spec;
        Value value;
        std::string origin;  // where the value came from, e.g. "settings.ini:12"
    };

    Entry* find(std::string_view key);
    const Entry* find(std::string_view key) const;
    const Entry* typed(std::string_view key, SettingType type) const;
    // Parses text as the entry's type; an error message (without its location) on failure.
    std::string assign(Entry& entry, std::string_view text, std::string origin);

    std::vector<Entry> entries_;
};

}  // namespace qv
