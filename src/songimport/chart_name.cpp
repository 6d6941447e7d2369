/*
 * Filters a title into a file name and, when the result is empty or too long, marks it with a hash
 * of the whole unfiltered title.
 */
#include "songimport/chart_name.h"

#include <cstdint>

#include <fmt/format.h>

#include "platform/base/text.h"

namespace qv::game {
namespace {

constexpr std::size_t kMarkBytes = 9;  // "~" and eight hex digits

// FNV-1a over every byte of the title, NUL and control characters included.
std::uint32_t titleHash(std::string_view title) {
    std::uint32_t hash = 2166136261u;
    for (const char c : title) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

bool isControl(char32_t cp) {
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F);
}

}  // namespace

std::string ChartNameOf(std::string_view title) {
    std::string name;
    // decodeUtf8 moves pos forward, so the loop has no step of its own.
    for (std::size_t pos = 0; pos < title.size();) {
        const char32_t cp = decodeUtf8(title, pos);
        if (cp != U'/' && !isControl(cp)) appendUtf8(name, cp);
    }
    if (!name.empty() && name.size() <= kMaxChartNameBytes) return name;
    // A long name is cut to at most 223 - 9 = 214 bytes, then back past continuation bytes so no
    // character is split; an empty one stays at 0.
    std::size_t cut = std::min(name.size(), kMaxChartNameBytes - kMarkBytes);
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
    name.resize(cut);
    return name + fmt::format("~{:08x}", titleHash(title));
}

}  // namespace qv::game
