/*
 * Pins the generator's exact output for given seeds and checks that its integer and float helpers
 * respect their bounds. Fixed seeds make the statistical checks repeatable, so a failure comes
 * from changed code and not from chance.
 */
#include "platform/base/random.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>

namespace qv {
namespace {

TEST(Random, SequenceIsFixedForASeed) {
    // Reference values from an independent implementation of the same generator:
    // any change here breaks recorded runs and replays.
    Random zero(0);
    for (std::uint32_t expected : {0xdec9045du, 0x9a089d75u, 0xab77d362u, 0xc3e16405u, 0x5c95a8dau})
        EXPECT_EQ(zero.nextU32(), expected);
    Random answer(42);
    for (std::uint32_t expected : {0x69e85a2au, 0xf843fad0u, 0x0105185fu, 0x8a1f1ea6u, 0xa66be2a9u})
        EXPECT_EQ(answer.nextU32(), expected);
    // Also pins how raw output is mapped to a range, which could change while nextU32 stays the
    // same.
    Random digits(7);
    for (int expected : {4, 3, 6, 8, 4, 2, 7, 0, 1, 3}) EXPECT_EQ(digits.range(0, 10), expected);

    answer.reseed(42);
    EXPECT_EQ(answer.nextU32(), 0x69e85a2au);
}

TEST(Random, RangesStayInBoundsAndCoverThem) {
    Random random(123);
    // One bucket for each value from -3 to 3: adding 3 turns -3 into index 0 and 3 into index 6,
    // and 70000 draws over 7 buckets average 10000.
    std::array<int, 7> counts{};
    for (int i = 0; i < 70000; ++i) {
        const int v = random.range(-3, 4);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 4);
        ++counts[static_cast<std::size_t>(v + 3)];
    }
    for (int count : counts) EXPECT_NEAR(count, 10000, 600);  // about 6 sigma

    for (int i = 0; i < 10000; ++i) {
        const int inclusive = random.rangeInclusive(1, 3);
        ASSERT_TRUE(inclusive >= 1 && inclusive <= 3);
        const float f = random.float01();
        ASSERT_TRUE(f >= 0.0f && f < 1.0f);
        const float g = random.rangeF(-2.5f, 0.5f);
        ASSERT_TRUE(g >= -2.5f && g < 0.5f);
    }
    // Degenerate and extreme ranges.
    EXPECT_EQ(random.range(5, 5), 5);
    // A reversed range gives back its first argument.
    EXPECT_EQ(random.range(5, 1), 5);
    EXPECT_EQ(random.rangeInclusive(9, 9), 9);
    EXPECT_EQ(random.rangeF(2.0f, 2.0f), 2.0f);
    bool negative = false, positive = false;
    // The full int span holds 2^32 values, so its width does not fit in 32 bits.
    for (int i = 0; i < 100; ++i) {
        const int v = random.rangeInclusive(INT_MIN, INT_MAX);
        negative |= v < 0;
        positive |= v > 0;
        const int w = random.range(INT_MIN, INT_MAX);
        ASSERT_LT(w, INT_MAX);
    }
    EXPECT_TRUE(negative && positive);
}

}  // namespace
}  // namespace qv
