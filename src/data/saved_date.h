#pragma once
// Dates in the preferences. Every saved date is ISO 8601 text in UTC
// ("2024-05-01T18:30:00Z"): one form on every machine and in every locale, so
// writer and reader always agree. Text that cannot be read back (empty,
// damaged, or written in another form) gives the caller's default.
//
// Readings use the running game's Preferences and Clock.

#include <optional>
#include <string_view>

#include "platform/base/clock.h"

namespace qv::game {

// The earliest date the game stores or compares: 1900-01-01 00:00:00 UTC.
// "Never" for saved dates; any real date lies on a later day.
WallTime earliestDate();

// ISO text (as parseIsoDateTime reads it) within 1900..2200; nullopt otherwise.
std::optional<WallTime> parseSavedDate(std::string_view text);
// The stored date of key, or fallback when it is absent or unreadable.
WallTime readSavedDate(std::string_view key, WallTime fallback);
void writeSavedDate(std::string_view key, WallTime value);

// The game clock's current date.
WallTime gameNow();

}  // namespace qv::game
