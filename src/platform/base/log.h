#pragma once
// Process-wide log with levels. Lines go to standard error (or a test sink) as
// "[LEVEL] message". The game's own level threshold sits on top of this.

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace qv::log {

enum class Level { Debug = 1, Info = 2, Warn = 3, Error = 4 };

// Lines below the threshold are dropped. Default: Info.
void setThreshold(Level level);
Level threshold();

// Replaces the output (tests capture lines); an empty function restores stderr.
using Sink = std::function<void(Level, std::string_view)>;
void setSink(Sink sink);

void write(Level level, std::string_view message);

template <class... A>
void debug(fmt::format_string<A...> f, A&&... a) {
    if (threshold() <= Level::Debug) write(Level::Debug, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void info(fmt::format_string<A...> f, A&&... a) {
    if (threshold() <= Level::Info) write(Level::Info, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void warn(fmt::format_string<A...> f, A&&... a) {
    if (threshold() <= Level::Warn) write(Level::Warn, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void error(fmt::format_string<A...> f, A&&... a) {
    write(Level::Error, fmt::format(f, std::forward<A>(a)...));
}

}  // namespace qv::log
