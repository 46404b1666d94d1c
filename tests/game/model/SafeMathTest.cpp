/*
 * Checks that float division, float-to-integer conversion and 64-bit counting give a defined
 * result at their edges: zero for a zero divisor or a NaN, the nearest limit for a value out of
 * range. The tests are independent of each other.
 */
#include "model/SafeMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

TEST(SafeMathTest, AZeroDivisorOrANaNQuotientGivesZero) {
    EXPECT_EQ(SafeMath::Div(5.0f, 0.0f), 0.0f);
    EXPECT_EQ(SafeMath::Div(0.0f, 0.0f), 0.0f);
    EXPECT_EQ(SafeMath::Div(std::nanf(""), 2.0f), 0.0f);
    EXPECT_EQ(SafeMath::Div(6.0f, 4.0f), 1.5f);
}

TEST(SafeMathTest, ConversionsTruncateTowardZeroAndSaturate) {
    struct Case {
        float value;
        int64_t asLong;
        int asInt;
    };
    // -2.9 tells truncation from rounding down, which would give -3.
    for (const Case c :
         {Case{2.9f, 2, 2}, Case{-2.9f, -2, -2}, Case{1e30f, kMax, std::numeric_limits<int>::max()},
          Case{-1e30f, kMin, std::numeric_limits<int>::min()}, Case{std::nanf(""), 0, 0},
          Case{INFINITY, kMax, std::numeric_limits<int>::max()}}) {
        EXPECT_EQ(SafeMath::ToLong(c.value), c.asLong) << c.value;
        EXPECT_EQ(SafeMath::ToInt(c.value), c.asInt) << c.value;
    }
}

TEST(SafeMathTest, CountsSaturateAtTheSixtyFourBitLimits) {
    EXPECT_EQ(SafeMath::Add(kMax - 1, 5), kMax);
    EXPECT_EQ(SafeMath::Add(kMin + 1, -5), kMin);
    EXPECT_EQ(SafeMath::Add(3, -5), -2);
    // kMax / 2 * 3 is about one and a half times kMax; the sign of the product picks the limit.
    EXPECT_EQ(SafeMath::Mul(kMax / 2, 3), kMax);
    EXPECT_EQ(SafeMath::Mul(kMax / 2, -3), kMin);
    EXPECT_EQ(SafeMath::Mul(-4, 5), -20);
}

}  // namespace
