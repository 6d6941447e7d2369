#pragma once
// The name an imported song goes by: its chart file (name + ".txt"), its
// analysis cache (name + ".analysis"), its saved record and its song id all
// follow it, so it is made once from the title or file name and then used
// as it is.

#include <cstddef>
#include <string>
#include <string_view>

namespace qv::game {

// Longest name in bytes: a file name may hold 255 bytes, and the name must
// leave room for the longest ending the game gives it (".analysis") plus the
// temporary ending of a safe write (".tmp-<pid>-<counter>", up to 23 bytes).
inline constexpr std::size_t kMaxChartNameBytes = 255 - 9 - 23;

// The title without "/" and control characters (malformed UTF-8 becomes
// U+FFFD). A longer name is cut at a character boundary and ends with "~"
// and eight hex digits of the whole title, so two long titles that differ
// only past the cut keep two charts. A title with nothing left gets that
// ending alone. Short titles without control characters keep the name
// they always had, so older songs find their charts and records.
std::string ChartNameOf(std::string_view title);

}  // namespace qv::game
