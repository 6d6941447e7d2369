/*
 * Wraps std::from_chars and std::to_chars, which ignore the locale, in two templates that the
 * typed functions call. Parsing reports failure as nullopt; booleans are matched against fixed
 * word lists instead.
 */
#include "platform/base/number_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <system_error>

namespace qv {
namespace {

// Drops one leading '+', unless a sign follows it.
bool stripPlus(std::string_view& text) {
    // False means reject the text. from_chars takes '-' but not '+', so the plus is removed here;
    // "+5" becomes "5", while "+" and "+-5" fail. Without the sign check "+-5" would read as -5.
    if (text.empty() || text.front() != '+') return true;
    text.remove_prefix(1);
    return !text.empty() && text.front() != '-' && text.front() != '+';
}

template <class T>
std::optional<T> parseWhole(std::string_view text) {
    if (!stripPlus(text) || text.empty()) return std::nullopt;
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use: "12ab" yields 12 with ptr at 'a', so
    // the end must be compared as well.
    if (ec != std::errc{} || ptr != end) return std::nullopt;
    return value;
}

template <class T, class... Args>
std::string print(T value, Args... args) {
    // The largest double has 309 digits before the point; sign, point and 17 decimals make 328.
    std::array<char, 400> buffer{};  // room for any double in fixed form
    const auto [ptr, ec] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, args...);
    if (ec != std::errc{}) return {};
    return std::string(buffer.data(), ptr);
}

bool equalsAsciiLower(std::string_view text, std::string_view lower) {
    // Only text is folded, so lower must already be lowercase. Differing lengths compare unequal.
    return std::equal(text.begin(), text.end(), lower.begin(), lower.end(), [](char a, char b) {
        return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
    });
}

}  // namespace

std::optional<int> parseInt(std::string_view text) {
    return parseWhole<int>(text);
}
std::optional<std::int64_t> parseInt64(std::string_view text) {
    return parseWhole<std::int64_t>(text);
}
std::optional<float> parseFloat(std::string_view text) {
    return parseWhole<float>(text);
}
std::optional<double> parseDouble(std::string_view text) {
    return parseWhole<double>(text);
}

std::optional<bool> parseBool(std::string_view text) {
    for (std::string_view yes : {"true", "yes", "on", "1"})
        if (equalsAsciiLower(text, yes)) return true;
    for (std::string_view no : {"false", "no", "off", "0"})
        if (equalsAsciiLower(text, no)) return false;
    return std::nullopt;
}

std::string formatInt(int value) {
    return print(value);
}
std::string formatInt64(std::int64_t value) {
    return print(value);
}
std::string formatFloat(float value) {
    // Stays a float: widened to double, 0.1f would print as 0.10000000149011612.
    return print(value);
}
std::string formatDouble(double value) {
    return print(value);
}

std::string formatFixed(double value, int decimals) {
    // Out-of-range counts are clamped, so -1 prints no decimals and 20 prints 17.
    return print(value, std::chars_format::fixed, std::clamp(decimals, 0, 17));
}

std::string formatBool(bool value) {
    return value ? "true" : "false";
}

}  // namespace qv
