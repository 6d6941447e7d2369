/*
 * Checks the conversions between text and numbers or bools. Parsing accepts a text only as a whole
 * and otherwise returns an empty result. Printing gives the shortest text that reads back as the
 * same value, which is tested on chosen numbers and then on many random bit patterns.
 */
#include "platform/base/number_format.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

#include "platform/base/random.h"

namespace qv {
namespace {

TEST(NumberFormat, ParsesWholeTextsOnly) {
    EXPECT_EQ(parseInt("42"), 42);
    EXPECT_EQ(parseInt("+7"), 7);
    EXPECT_EQ(parseInt("-2147483648"), std::numeric_limits<int>::min());
    EXPECT_EQ(parseInt64("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(parseFloat("1.5"), 1.5f);
    EXPECT_EQ(parseFloat("-2e-3"), -2e-3f);
    EXPECT_EQ(parseFloat(".5"), 0.5f);
    EXPECT_EQ(parseDouble("+0.1"), 0.1);
    // Infinity is accepted when written out, but "1e50" below is refused: a number too large for a
    // float is an error and does not turn into infinity.
    EXPECT_TRUE(std::isinf(*parseFloat("inf")));

    // One leading plus is allowed, two signs are not. The last entry is one more than the largest
    // int.
    for (const char* bad :
         {"", " 1", "1 ", "1x", "0x10", "+-1", "++1", "+", "-", "1,5", "2147483648"})
        EXPECT_FALSE(parseInt(bad)) << '"' << bad << '"';
    for (const char* bad : {"", "1,5", "1.5f", "e5", " 2", "1e50", "+-1"})
        EXPECT_FALSE(parseFloat(bad)) << '"' << bad << '"';
    EXPECT_FALSE(parseDouble("1e400"));
}

TEST(NumberFormat, BoolsInEveryAcceptedSpelling) {
    for (const char* yes : {"true", "TRUE", "Yes", "on", "1"})
        EXPECT_EQ(parseBool(yes), true) << yes;
    for (const char* no : {"false", "False", "NO", "off", "0"})
        EXPECT_EQ(parseBool(no), false) << no;
    for (const char* bad : {"", "2", "truee", " true", "y"}) EXPECT_FALSE(parseBool(bad)) << bad;
    EXPECT_EQ(formatBool(true), "true");
    EXPECT_EQ(formatBool(false), "false");
}

TEST(NumberFormat, PrintsShortestFormThatReadsBack) {
    EXPECT_EQ(formatFloat(0.1f), "0.1");
    EXPECT_EQ(formatFloat(1.0f), "1");
    EXPECT_EQ(formatFloat(-0.0f), "-0");
    EXPECT_EQ(formatFloat(1e20f), "1e+20");
    EXPECT_EQ(formatDouble(0.1), "0.1");
    EXPECT_EQ(formatDouble(1.0 / 3.0), "0.3333333333333333");
    EXPECT_EQ(formatInt(-12), "-12");
    EXPECT_EQ(formatInt64(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(formatFixed(2.5, 2), "2.50");
    EXPECT_EQ(formatFixed(-1.005, 0), "-1");
    // 1e300 has 301 digits before the point; the point and 3 decimals make 305, so the output
    // cannot rely on a small fixed buffer.
    EXPECT_EQ(formatFixed(1e300, 3).size(), 305u);

    // Every finite float, picked from random bit patterns, reads back exactly.
    Random random(99);
    for (int i = 0; i < 20000; ++i) {
        const float f = std::bit_cast<float>(random.nextU32());
        // Infinities and NaNs are skipped; a NaN would fail an equality test even after a perfect
        // round trip.
        if (!std::isfinite(f)) continue;
        const auto back = parseFloat(formatFloat(f));
        ASSERT_TRUE(back) << formatFloat(f);
        // Bits are compared because == treats 0 and -0 as equal and would miss a lost sign.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(*back), std::bit_cast<std::uint32_t>(f));
        // The two draws may be evaluated in either order, which does not matter since both halves
        // are random.
        const double d =
            std::bit_cast<double>((std::uint64_t{random.nextU32()} << 32) | random.nextU32());
        if (!std::isfinite(d)) continue;
        ASSERT_EQ(parseDouble(formatDouble(d)), d) << formatDouble(d);
    }
}

}  // namespace
}  // namespace qv
