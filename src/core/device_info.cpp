/*
 * Answers device questions from the running game's context: memory comes from its device facts,
 * the data folder from its paths and the weekday from its clock, so those calls need a live
 * GameContext. The number markup and the time stamp shift work from their arguments alone.
 */
#include "core/device_info.h"

#include <fmt/format.h>

#include <chrono>

#include "core/game_context.h"
#include "core/utils.h"
#include "platform/base/device_facts.h"

namespace qv::game {
namespace GlobalFunc {

float MemoryLevelOf(int memoryMb) {
    const float gb = static_cast<float>(memoryMb) / 1024.0f;
    // The int cast cuts instead of rounding: 2000 MB is 1.953 GB, becomes 19 tenths and gives 1.9.
    return static_cast<float>(static_cast<int>(gb * 10.0f)) / 10.0f;
}

float GetMemoryLevel() {
    return MemoryLevelOf(GameContext::current().device().memoryMb);
}

int GetProcessorFrequency() {
    return 0;
}

bool InternetReachability() {
    return Utils::NetAvailable();
}

bool IsWifi() {
    return Utils::IsWifi();
}

std::string GetPersisentPath() {
    return "file://" + GameContext::current().dataDir().string();
}

int GetWeekDay() {
    const CivilTime t = toLocalCivil(GameContext::current().clock().now());
    // Sakamoto's rule for the day of the week of a Gregorian date.
    static constexpr int kMonthOffset[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    // January and February count as months of the year before, so a leap day ends its year:
    // 2024-02-29 uses y = 2023, the sum is 2545 and the remainder 4, Thursday.
    const int y = t.month < 3 ? t.year - 1 : t.year;
    return (y + y / 4 - y / 100 + y / 400 + kMonthOffset[t.month - 1] + t.day) % 7;
}

std::string ConvertNumber(int number) {
    if (number == 0) return "<sprite=0>";
    std::string digits = std::to_string(number);
    std::string tags;
    for (char c : digits)
        if (c >= '0' && c <= '9') tags += fmt::format("<sprite={}>", c - '0');
    return fmt::format("<color=#ffffff>{}</color>", tags);
}

}  // namespace GlobalFunc

namespace Global {

WallTime JSLongToDataTime(long long longTime) {
    const WallTime utc{std::chrono::milliseconds(longTime)};
    // The offset is read at the stamp's own instant, not at the present one.
    const CivilTime local = toLocalCivil(utc);
    const CivilTime universal = toUtcCivil(utc);
    // The offset is the difference of the two readings of one instant; its
    // minutes are dropped (toward zero, as -3:30 gives -3 hours).
    const auto asMinutes = [](const CivilTime& t) {
        // Whole days must count, since the two readings can fall on different dates: 01:00 local
        // against 23:00 UTC the day before is +2 hours, not -22.
        const auto days = std::chrono::sys_days(std::chrono::year_month_day(
            std::chrono::year(t.year), std::chrono::month(static_cast<unsigned>(t.month)),
            std::chrono::day(static_cast<unsigned>(t.day))));
        return (days.time_since_epoch().count() * 24LL + t.hour) * 60LL + t.minute;
    };
    const long long offsetHours = (asMinutes(local) - asMinutes(universal)) / 60;
    return utc + std::chrono::hours(offsetHours);
}

}  // namespace Global
}  // namespace qv::game
