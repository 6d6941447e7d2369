/*
 * Converts between dates and their text in the preferences, and reads the game clock. Reading goes
 * through parseSavedDate, whose nullopt becomes the caller's fallback in readSavedDate.
 */
#include "data/saved_date.h"

#include <chrono>

#include "core/game_context.h"
#include "platform/base/preferences.h"

namespace qv::game {
namespace {

using namespace std::chrono;

constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2200;  // well inside what a WallTime holds

}  // namespace

WallTime earliestDate() {
    return WallTime{sys_days{year{kFirstYear} / January / 1}};
}

std::optional<WallTime> parseSavedDate(std::string_view text) {
    // Checked before parsing: a WallTime cannot hold every four-digit year.
    if (text.size() < 4) return std::nullopt;
    int y = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        // Builds the year digit by digit: "2024" gives 2, 20, 202, 2024.
        y = y * 10 + (text[i] - '0');
    }
    // Both bounds are included: a date in 2200 goes on to the parser, one in 2201 is refused like
    // damaged text.
    if (y < kFirstYear || y > kLastYear) return std::nullopt;
    return parseIsoDateTime(text);
}

WallTime readSavedDate(std::string_view key, WallTime fallback) {
    const std::string text = GameContext::current().preferences().getString(key);
    return parseSavedDate(text).value_or(fallback);
}

void writeSavedDate(std::string_view key, WallTime value) {
    GameContext::current().preferences().setString(key, formatIsoDateTime(value));
}

WallTime gameNow() {
    return GameContext::current().clock().now();
}

}  // namespace qv::game
