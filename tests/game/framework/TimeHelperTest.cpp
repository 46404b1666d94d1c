/*
 * Checks that clock readings follow the scripted engine clock, and that formatting keeps only
 * minutes and seconds: 3725.9 is 1 h 2 min 5.9 s and reads "02:05", with hours and fraction
 * dropped.
 */
#include "framework/TimeHelper.h"

#include <gtest/gtest.h>

#include "support/EngineTest.h"

namespace {
class TimeHelperTest : public testing_support::EngineTest {};
}  // namespace

TEST_F(TimeHelperTest, ReadsTheDeviceClockThroughTheEngine) {
    mClock->SetNowMs(1703000000999);
    EXPECT_EQ(TimeHelper::ClientNow(), 1703000000999);
    EXPECT_EQ(TimeHelper::Now(), 1703000000999);
    EXPECT_EQ(TimeHelper::ClientNowSeconds(), 1703000000);
}

TEST_F(TimeHelperTest, TimeFormatCutsToWholeSecondsWithinTheHour) {
    EXPECT_EQ(TimeHelper::ToTimeFormat(3725.9), "02:05");
    EXPECT_EQ(TimeHelper::ToTimeFormat(59.99), "00:59");
    EXPECT_EQ(TimeHelper::ToTimeFormat(7200), "00:00");
}
