/*
 * Maps languages to their names and back through one table, where the position of a name is the
 * enum value.
 */
#include "ui/layout/lang_enum.h"

#include <array>

namespace qv::game {
namespace {

// Keep the order of LangEnum. A new language needs the size raised too; a slot without a name
// would be empty and match an empty search.
constexpr std::array<std::string_view, 16> kNames = {
    "English",  "Arabic", "ChineseSimplified", "ChineseTraditional",
    "French",   "German", "Indonesian",        "Italian",
    "Japanese", "Korean", "Portuguese",        "Russian",
    "Spanish",  "Thai",   "Vietnamese",        "All"};

}  // namespace

std::string_view langName(LangEnum lang) {
    // A negative value becomes a huge index and so also gives the empty name.
    auto i = static_cast<std::size_t>(lang);
    return i < kNames.size() ? kNames[i] : std::string_view{};
}

std::optional<LangEnum> langFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<LangEnum>(i);
    return std::nullopt;
}

}  // namespace qv::game
