#pragma once
// The reminder configuration, "pushconfig.txt": seven lines, each a value
// before an optional tab and label. Line 2 holds the reminder times
// ("hh:mm" separated by ","); the first of them is the daily reminder.

#include <optional>
#include <string>
#include <string_view>

namespace qv::game {

struct PushConfig {
    std::string version;
    std::string pushtimeA;
    std::string pushtimeB;
    std::string pushtimeC;
    std::string PushA;
    std::string PushB;
    std::string PushC;

    // None when the text has fewer than seven lines.
    static std::optional<PushConfig> Parse(std::string_view text);
};

struct TimeOfDay {
    int hour = 0;    // 0..23
    int minute = 0;  // 0..59
};

// The first time of a times line ("21:05,09:00" gives 21:05); none unless it
// is two decimal integers around ":" that make a time of day.
std::optional<TimeOfDay> FirstTimeOf(std::string_view times);

}  // namespace qv::game
