/*
 * Checks a clock that tests drive by hand, the running system clock, and the parsing and printing
 * of ISO dates. The manual clock keeps a count of seconds and a date that move together on an
 * advance, while setting the date moves the date alone. Dates go through text both ways, so a
 * mistake in parsing or in printing shows up in the same comparison.
 */
#include "platform/base/clock.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(ManualClock, AdvancesSecondsAndDateTogetherAndNeverBackwards) {
    const WallTime start = *parseIsoDateTime("2024-12-31T23:59:30Z");
    ManualClock clock(10.0, start);
    clock.advance(45.5);
    // The count goes from 10.0 to 55.5 and the date from 23:59:30 to 00:00:15.5 of the next year,
    // which prints as 00:00:15Z because the text holds whole seconds.
    clock.advance(-100.0);  // ignored: seconds are monotonic
    EXPECT_DOUBLE_EQ(clock.seconds(), 55.5);
    EXPECT_EQ(formatIsoDateTime(clock.now()), "2025-01-01T00:00:15Z");

    clock.setDate(*parseIsoDateTime("2020-02-29"));
    EXPECT_EQ(toUtcCivil(clock.now()), (CivilTime{2020, 2, 29, 0, 0, 0}));
    EXPECT_DOUBLE_EQ(clock.seconds(), 55.5);  // setting the date leaves the seconds alone
}

TEST(SystemClock, SecondsAreMonotonic) {
    SystemClock clock;
    double last = clock.seconds();
    for (int i = 0; i < 1000; ++i) {
        const double now = clock.seconds();
        // Equal readings are allowed, since two calls can fall within one tick.
        ASSERT_GE(now, last);
        last = now;
    }
}

TEST(IsoDateTime, ParsesTheAcceptedFormsAndRefusesTheRest) {
    struct Case {
        const char* text;
        const char* expected;  // null: refused
    };
    const Case cases[] = {
        {"2024-03-05", "2024-03-05T00:00:00Z"},
        {"2024-03-05T07:08", "2024-03-05T07:08:00Z"},
        {"2024-03-05 07:08:09", "2024-03-05T07:08:09Z"},
        {"2024-03-05T07:08:09Z", "2024-03-05T07:08:09Z"},
        {"1969-12-31T23:59:59Z", "1969-12-31T23:59:59Z"},
        {"2023-02-29", nullptr},
        {"2024-13-01", nullptr},
        {"2024-01-01T24:00", nullptr},
        {"2024-1-01", nullptr},
        {"2024-01-01T10", nullptr},
        {"2024-01-01x", nullptr},
        {"1900-01-01", "1900-01-01T00:00:00Z"},
        {"2261-12-31", "2261-12-31T00:00:00Z"},
        {"0000-01-01", nullptr},  // before the clock's range: it would wrap
        {"9999-12-31", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        const auto parsed = parseIsoDateTime(c.text);
        if (c.expected) {
            // An ASSERT, because the next line dereferences the result and an empty one has no
            // value to print.
            ASSERT_TRUE(parsed) << c.text;
            EXPECT_EQ(formatIsoDateTime(*parsed), c.expected) << c.text;
        } else {
            EXPECT_FALSE(parsed) << c.text;
        }
    }
}

}  // namespace
}  // namespace qv
