#pragma once
// The player's key-value store: prefs.sqlite in the data folder, one table
// prefs(key TEXT PRIMARY KEY, value). Reads come from a memory cache filled at
// open; writes change the cache at once and are committed by a background
// thread shortly after (well within 0.25 s), all pending changes in one
// transaction. flush() commits synchronously; the game calls it at pause and
// quit, and the destructor calls it too.
//
// Durability: the store runs in write-ahead-log mode. A commit is kept by the
// system once written, so killing the process at any moment leaves a readable
// store that holds every commit made before; background commits do not wait for
// the medium, and flush() syncs to it, so that a lost machine keeps everything
// up to the last flush. A damaged file is moved aside under a new name and a
// fresh store started; it is never written over.
//
// Types stay as they were set: an int is stored as an integer, a float as a real,
// text as text. Reading a value as another kind converts it (text is parsed, a
// float read as an int is truncated) and falls back to the default when it
// cannot. Safe to use from any thread.

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/clock.h"

namespace qv {

class Preferences {
  public:
    static constexpr const char* kFileName = "prefs.sqlite";

    struct Options {
        // How long changes gather before the background commit, at most 0.25 s.
        std::chrono::milliseconds commitDelay{100};
        // Dates the name of a damaged file set aside; the system clock when null.
        const Clock* clock = nullptr;
    };

    // Opens folder/prefs.sqlite, creating the folder and the store as needed.
    // When the store cannot be opened at all, the preferences live in memory
    // only (persistent() is false) and the reason is logged.
    explicit Preferences(const std::filesystem::path& folder);
    Preferences(const std::filesystem::path& folder, Options options);
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    bool hasKey(std::string_view key) const;

    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);
    void deleteKey(std::string_view key);
    void deleteAll();

    // Commits every pending change and returns once it and every earlier commit
    // are on the medium. False when it could not be written (the changes stay
    // pending and are retried).
    bool flush();

    const std::filesystem::path& file() const;
    bool persistent() const;
    // Why the latest commit failed (a full disk, say); none once one succeeds.
    std::optional<std::string> saveFault() const;
    // Where a damaged store found at open was moved, if one was.
    const std::optional<std::filesystem::path>& setAsideFile() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace qv
