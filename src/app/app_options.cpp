/*
 * Turns the command line into an AppOptions in one left-to-right pass, and builds the usage text.
 * A failure returns nullopt and leaves its message in error, which success never touches. Parsing
 * goes on after --help or --version, so a bad word later in the line still fails the whole parse.
 */
#include "app/app_options.h"

#include <string_view>

namespace qv {

std::optional<AppOptions> parseAppOptions(int argc, const char* const* argv, std::string& error,
                                          std::vector<std::string>* rest) {
    AppOptions options;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Takes the following word whatever it looks like and moves i past it, so "--data-dir
        // --help" sets dataDir to "--help" and leaves help false.
        auto value = [&](std::string_view name) -> std::optional<std::string> {
            if (i + 1 >= argc) {
                error = std::string(name) + " needs a value";
                return std::nullopt;
            }
            return std::string(argv[++i]);
        };
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--data-dir") {
            auto v = value(arg);
            if (!v) return std::nullopt;
            options.dataDir = *v;
        } else if (arg == "--set") {
            auto v = value(arg);
            if (!v) return std::nullopt;
            auto eq = v->find('=');
            // Only the first '=' splits: "a=b=c" gives "a" and "b=c", and "a=" gives an empty
            // value, while "=b" is refused for its empty key.
            if (eq == std::string::npos || eq == 0) {
                error = "--set takes KEY=VALUE, not '" + *v + "'";
                return std::nullopt;
            }
            options.settings.emplace_back(v->substr(0, eq), v->substr(eq + 1));
        } else if (rest) {
            rest->emplace_back(arg);
        } else {
            error = "unknown option '" + std::string(arg) + "'";
            return std::nullopt;
        }
    }
    return options;
}

std::string appUsage(const std::string& program) {
    return "Usage: " + program +
           " [options]\n"
           "  --data-dir DIR     keep progress and downloads in DIR (default: the user's data "
           "folder)\n"
           "  --set KEY=VALUE    override a setting of settings.ini (repeatable)\n"
           "  --help             show this text\n"
           "  --version          show the version\n";
}

}  // namespace qv
