#pragma once
// Command-line options of the game: --data-dir DIR, --set KEY=VALUE (repeatable),
// --help and --version. The scripted driver adds its own on top.

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qv {

struct AppOptions {
    std::string dataDir;                                        // empty: the user's data folder
    std::vector<std::pair<std::string, std::string>> settings;  // --set, in order
    bool help = false;
    bool version = false;
};

// Parses argv[first..argc). Unrecognised words are an error unless `rest`
// is given, which then receives them in order (the driver's own options).
std::optional<AppOptions> parseAppOptions(int argc, const char* const* argv, std::string& error,
                                          std::vector<std::string>* rest = nullptr);

std::string appUsage(const std::string& program);

}  // namespace qv
