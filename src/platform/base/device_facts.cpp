/*
 * Derives language, country, processor name and memory size from environment variables and the
 * text of /proc files. The parsing functions take plain text and touch no system state, so each
 * can be run on made-up input; detect() does the reading and feeds them. Language and country come
 * from the same locale string, which splitLocale takes apart. Input that is missing or not
 * understood ends in a default value, not an error.
 */
#include "platform/base/device_facts.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/base/number_format.h"
#include "platform/base/text.h"

namespace qv {
namespace {

// The size is written out: removing a name without lowering it would leave an empty entry at the
// end, and isLanguageName("") would then hold.
constexpr std::array<std::string_view, 46> kLanguageNames = {
    "Afrikaans",
    "Arabic",
    "Basque",
    "Belarusian",
    "Bulgarian",
    "Catalan",
    "Chinese",
    "Czech",
    "Danish",
    "Dutch",
    "English",
    "Estonian",
    "Faroese",
    "Finnish",
    "French",
    "German",
    "Greek",
    "Hebrew",
    "Hungarian",
    "Icelandic",
    "Indonesian",
    "Italian",
    "Japanese",
    "Korean",
    "Latvian",
    "Lithuanian",
    "Norwegian",
    "Polish",
    "Portuguese",
    "Romanian",
    "Russian",
    "SerboCroatian",
    "Slovak",
    "Slovenian",
    "Spanish",
    "Swedish",
    "Thai",
    "Turkish",
    "Ukrainian",
    "Vietnamese",
    "ChineseSimplified",
    "ChineseTraditional",
    "Hindi",
    "Unknown",
    "Malay",
    "Filipino",
};

// ISO 639 language codes (with the old aliases still found in locales).
constexpr std::pair<std::string_view, std::string_view> kLanguageByCode[] = {
    {"af", "Afrikaans"},     {"ar", "Arabic"},        {"eu", "Basque"},
    {"be", "Belarusian"},    {"bg", "Bulgarian"},     {"ca", "Catalan"},
    {"cs", "Czech"},         {"da", "Danish"},        {"nl", "Dutch"},
    {"en", "English"},       {"et", "Estonian"},      {"fo", "Faroese"},
    {"fi", "Finnish"},       {"fr", "French"},        {"de", "German"},
    {"el", "Greek"},         {"he", "Hebrew"},        {"iw", "Hebrew"},
    {"hu", "Hungarian"},     {"is", "Icelandic"},     {"id", "Indonesian"},
    {"in", "Indonesian"},    {"it", "Italian"},       {"ja", "Japanese"},
    {"ko", "Korean"},        {"lv", "Latvian"},       {"lt", "Lithuanian"},
    {"nb", "Norwegian"},     {"nn", "Norwegian"},     {"no", "Norwegian"},
    {"pl", "Polish"},        {"pt", "Portuguese"},    {"ro", "Romanian"},
    {"ru", "Russian"},       {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"},
    {"bs", "SerboCroatian"}, {"sh", "SerboCroatian"}, {"sk", "Slovak"},
    {"sl", "Slovenian"},     {"es", "Spanish"},       {"sv", "Swedish"},
    {"th", "Thai"},          {"tr", "Turkish"},       {"uk", "Ukrainian"},
    {"vi", "Vietnamese"},    {"hi", "Hindi"},         {"ms", "Malay"},
    {"fil", "Filipino"},     {"tl", "Filipino"},
};

// The parts are case-folded here, so the comparisons in languageFromLocale can be exact.
struct LocaleParts {
    std::string language;   // lower case
    std::string territory;  // upper case, may be empty
    std::string modifier;
};

// "ll[_TT][.codeset][@modifier]"
LocaleParts splitLocale(std::string_view locale) {
    LocaleParts parts;
    // Cut from the back: the modifier goes first, then the codeset, so neither can end up in the
    // territory.
    if (const auto at = locale.find('@'); at != std::string_view::npos) {
        parts.modifier = toLowerAscii(locale.substr(at + 1));
        locale = locale.substr(0, at);
    }
    locale = locale.substr(0, locale.find('.'));
    const auto underscore = locale.find_first_of("_-");
    parts.language = toLowerAscii(locale.substr(0, underscore));
    if (underscore != std::string_view::npos) {
        // A script may sit between language and territory ("zh_Hant_TW").
        for (const std::string& piece : split(locale.substr(underscore + 1), '_')) {
            // A four-letter piece is taken as the script and kept in modifier, unless an @modifier
            // already fills it. "zh_Hant_TW" gives language "zh", modifier "hant" and territory
            // "TW".
            if (piece.size() == 4 && parts.modifier.empty()) parts.modifier = toLowerAscii(piece);
            // Pieces of other lengths are ignored: "es_419" has no territory, so its country falls
            // back to "US".
            if (piece.size() == 2) parts.territory = toUpperAscii(piece);
        }
    }
    return parts;
}

// A variable that is set but empty counts as unset, and the next one is tried. With none set the
// result is empty, which leads to "English" and "US".
std::string localeOf(const EnvLookup& env) {
    for (std::string_view name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (auto value = env(name); value && !value->empty()) return *value;
    return {};
}

// The text after "key<spaces>:" on the first line whose key matches.
std::string_view procValue(std::string_view text, std::string_view key) {
    // The result is a view into text and lives only as long as it does. A last line without a
    // newline sets start past the end, which stops the loop.
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Only the first colon splits the line, so the value may hold colons itself.
        const auto colon = line.find(':');
        if (colon != std::string_view::npos && trim(line.substr(0, colon)) == key)
            return trim(line.substr(colon + 1));
    }
    return {};
}

}  // namespace

std::span<const std::string_view> languageNames() {
    return kLanguageNames;
}

bool isLanguageName(std::string_view name) {
    return std::find(kLanguageNames.begin(), kLanguageNames.end(), name) != kLanguageNames.end();
}

std::string languageFromLocale(std::string_view locale) {
    const LocaleParts parts = splitLocale(locale);
    // Chinese is settled before the table, because the script or territory decides between two
    // names. A bare "zh" counts as simplified.
    if (parts.language == "zh") {
        const bool traditional = parts.modifier == "hant" || parts.territory == "TW" ||
                                 parts.territory == "HK" || parts.territory == "MO";
        return traditional ? "ChineseTraditional" : "ChineseSimplified";
    }
    for (const auto& [code, name] : kLanguageByCode)
        if (parts.language == code) return std::string(name);
    // "C" and "POSIX" arrive here as well, since their lower-case forms match no code.
    return "English";
}

std::string countryFromLocale(std::string_view locale) {
    std::string territory = splitLocale(locale).territory;
    return territory.empty() ? "US" : territory;
}

std::string cpuNameFromCpuInfo(std::string_view cpuInfo) {
    // Processor architectures label this line differently. Each key is searched through the whole
    // text before the next, so a "model name" further down wins over an earlier "Hardware". A key
    // with an empty value is passed over.
    for (std::string_view key : {"model name", "Hardware", "Processor", "cpu model"})
        if (auto value = procValue(cpuInfo, key); !value.empty()) return std::string(value);
    return {};
}

int memoryMbFromMemInfo(std::string_view memInfo) {
    std::string_view value = procValue(memInfo, "MemTotal");  // "16318012 kB"
    // Drops the unit, which the number parser should not see. 16318012 kB then gives 16318012 /
    // 1024 = 15935 MiB, rounded down.
    value = value.substr(0, value.find(' '));
    const auto kib = parseInt64(value);
    return kib ? static_cast<int>(*kib / 1024) : 0;
}

DeviceFacts DeviceFacts::detect() {
    return detect(systemEnvironment());
}

// Only the locale comes from env; the /proc files are read from the real machine in either
// overload. An unreadable file counts as empty text and yields an empty name or 0. The remaining
// fields keep their defaults.
DeviceFacts DeviceFacts::detect(const EnvLookup& env) {
    DeviceFacts facts;
    const std::string locale = localeOf(env);
    facts.language = languageFromLocale(locale);
    facts.countryCode = countryFromLocale(locale);
    facts.cpuName = cpuNameFromCpuInfo(readFileText("/proc/cpuinfo").value_or(""));
    facts.memoryMb = memoryMbFromMemInfo(readFileText("/proc/meminfo").value_or(""));
    return facts;
}

}  // namespace qv
