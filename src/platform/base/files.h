#pragma once
// File helpers and the game's folders. Saved files are written to a temporary
// name beside the target, synced and renamed over it, so a crash leaves either
// the old file or the new one, never half of either.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The whole file; none when it is missing, a folder, unreadable or its path
// holds a NUL byte (logged with the path, but for a missing file). Never throws.
std::optional<std::vector<std::uint8_t>> readFileBytes(const std::filesystem::path& file);
std::optional<std::string> readFileText(const std::filesystem::path& file);

// Replaces file with the given contents atomically (see above). Failures (also
// a path that holds a NUL byte) are logged with the reason and return false;
// the old file, if any, is untouched.
bool writeFileAtomic(const std::filesystem::path& file, std::string_view contents);
bool writeFileAtomic(const std::filesystem::path& file, std::span<const std::uint8_t> contents);
// Removes the temporaries that interrupted atomic writes left below folder
// ("<name>.tmp-<pid>-<n>"), except those of a process still running, which may
// be mid-write. Nothing else is touched. Returns how many were removed.
int removeStaleTemporaries(const std::filesystem::path& folder);

// Named apart from std::filesystem::exists, which argument lookup would also find.
bool pathExists(const std::filesystem::path& path);
// Creates the folder and its parents; true when it exists afterwards.
bool makeDirs(const std::filesystem::path& folder);
// Every regular file below root, sorted by path; empty when root is missing.
std::vector<std::filesystem::path> listFilesRecursive(const std::filesystem::path& root);
// True when the file is gone afterwards (also when it never existed).
bool removeFile(const std::filesystem::path& file);
// Renames, or copies and removes across file systems. Replaces an existing target.
bool moveFile(const std::filesystem::path& from, const std::filesystem::path& to);

// Environment lookup, injectable for tests.
using EnvLookup = std::function<std::optional<std::string>(std::string_view name)>;
EnvLookup systemEnvironment();

// The folder for preferences and saved files: explicitDir when not empty (the
// --data-dir option), else $XDG_DATA_HOME/quorvel, else ~/.local/share/quorvel.
// Only resolves the path; makeDirs creates it.
std::filesystem::path dataDir(const std::filesystem::path& explicitDir = {});
std::filesystem::path dataDir(const std::filesystem::path& explicitDir, const EnvLookup& env);

// The user's music folder: XDG_MUSIC_DIR from user-dirs.dirs in the config
// folder ($XDG_CONFIG_HOME or ~/.config), else ~/Music.
std::filesystem::path userMusicDir();
std::filesystem::path userMusicDir(const EnvLookup& env);

// A relative path that stays inside its root: not empty, not absolute, no empty
// parts ("a//b", "a/"), no "." or ".." parts, no backslashes, no NUL bytes.
bool isSafeRelativePath(std::string_view path);
// root / relative when relative is safe.
std::optional<std::filesystem::path> joinSafe(const std::filesystem::path& root,
                                              std::string_view relative);

}  // namespace qv
