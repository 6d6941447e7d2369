/*
 * Cuts the configuration text into its seven values and reads the first time of a times line.
 * Parse checks only the number of lines; whether a time is usable shows when FirstTimeOf is called
 * on it.
 */
#include "services/push/push_config.h"

#include <charconv>
#include <vector>

namespace qv::game {
namespace {

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

std::optional<int> decimal(std::string_view s) {
    s = trimmed(s);
    int value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole text must be one number, so "5x" is refused because the parse stops before the
    // end.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<PushConfig> PushConfig::Parse(std::string_view text) {
    std::vector<std::string> values;
    // Blank lines count as values, but a newline at the very end adds none: six lines with a
    // closing newline still give six values and so none. Text after the seventh line is ignored.
    while (values.size() < 7 && !text.empty()) {
        const std::size_t eol = text.find('\n');
        std::string_view line = text.substr(0, eol);
        // The value ends at the first tab; a label or comment may follow.
        line = line.substr(0, line.find('\t'));
        // For files with CRLF line ends; where a tab follows the value, the carriage return has
        // already gone with the label.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        values.emplace_back(line);
        if (eol == std::string_view::npos) break;
        text.remove_prefix(eol + 1);
    }
    if (values.size() < 7) return std::nullopt;
    return PushConfig{values[0], values[1], values[2], values[3], values[4], values[5], values[6]};
}

std::optional<TimeOfDay> FirstTimeOf(std::string_view times) {
    const std::string_view first = times.substr(0, times.find(','));
    const std::size_t colon = first.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const auto hour = decimal(first.substr(0, colon));
    const auto minute = decimal(first.substr(colon + 1));
    if (!hour || !minute || *hour < 0 || *hour > 23 || *minute < 0 || *minute > 59)
        return std::nullopt;
    return TimeOfDay{*hour, *minute};
}

}  // namespace qv::game
