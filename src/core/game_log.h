#pragma once
// The game's levelled log. Each line that passes the game's threshold goes at
// once to the platform log, prefixed with its level ("[WARN]--" and so on);
// nothing is kept. Debug and info lines use the platform's info stream, warnings
// its warning stream and errors its error stream, whatever the platform's own
// threshold. The threshold belongs to the running game: it starts at 0 (every
// level prints) and is forgotten with the game. Without a running game every
// line prints and setting the threshold has no effect.

#include <fmt/format.h>

#include <cstdint>
#include <exception>
#include <string_view>
#include <utility>

namespace qv::game {

enum class EDebugLevel : std::int32_t {
    Debug = 1,
    Info = 2,
    Warn = 3,
    Error = 4,
    Exception = 5,
};

class GameLog {
  public:
    GameLog() = delete;

    // The threshold: a line of level L prints when the threshold is at or below L.
    static EDebugLevel DebugLevel();
    static void SetDebugLevel(EDebugLevel level);

    // Message forms print the text as it stands (braces included).
    static void Debug(std::string_view message);
    static void Info(std::string_view message);
    static void Warn(std::string_view message);
    static void Error(std::string_view message);

    // Format forms ("{0} of {1}" or "{} of {}"): the text is formatted only when
    // the level passes, so a filtered call costs no formatting.
    template <class A0, class... A>
    static void Debug(fmt::format_string<A0, A...> format, A0&& a0, A&&... args) {
        if (passes(EDebugLevel::Debug))
            Debug(std::string_view(
                fmt::format(format, std::forward<A0>(a0), std::forward<A>(args)...)));
    }
    template <class A0, class... A>
    static void Info(fmt::format_string<A0, A...> format, A0&& a0, A&&... args) {
        if (passes(EDebugLevel::Info))
            Info(std::string_view(
                fmt::format(format, std::forward<A0>(a0), std::forward<A>(args)...)));
    }
    template <class A0, class... A>
    static void Warn(fmt::format_string<A0, A...> format, A0&& a0, A&&... args) {
        if (passes(EDebugLevel::Warn))
            Warn(std::string_view(
                fmt::format(format, std::forward<A0>(a0), std::forward<A>(args)...)));
    }
    template <class A0, class... A>
    static void Error(fmt::format_string<A0, A...> format, A0&& a0, A&&... args) {
        if (passes(EDebugLevel::Error))
            Error(std::string_view(
                fmt::format(format, std::forward<A0>(a0), std::forward<A>(args)...)));
    }

    // Exceptions are not logged here: their owners report them where they are caught.
    static void Exception(const std::exception& /*exception*/) {}

    // Whether a line of this level prints now.
    static bool passes(EDebugLevel level);
};

}  // namespace qv::game
