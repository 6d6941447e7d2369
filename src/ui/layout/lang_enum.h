#pragma once
// The languages a per-language layout can be for. The names are the language
// ids of the localization table.

#include <optional>
#include <string_view>

namespace qv::game {

enum class LangEnum {
    English = 0,
    Arabic = 1,
    ChineseSimplified = 2,
    ChineseTraditional = 3,
    French = 4,
    German = 5,
    Indonesian = 6,
    Italian = 7,
    Japanese = 8,
    Korean = 9,
    Portuguese = 10,
    Russian = 11,
    Spanish = 12,
    Thai = 13,
    Vietnamese = 14,
    All = 15
};

std::string_view langName(LangEnum lang);
std::optional<LangEnum> langFromName(std::string_view name);

}  // namespace qv::game
