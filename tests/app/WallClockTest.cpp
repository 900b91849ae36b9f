/*
 * Checks the clock started at a fixed moment and moved by hand, its return to system time, and the
 * strict parsing of local times.
 */
#include "engine/platform/WallClock.h"

#include <gtest/gtest.h>

#include <ctime>

namespace glimmora {
namespace {

// The clock is shared by the whole process, so it is put back after each test, even one that stops
// early.
class WallClockTest : public ::testing::Test {
 protected:
  ~WallClockTest() override { WallClock::UseSystemClock(); }
};

TEST_F(WallClockTest, AFixedStartRunsWithTheRealTimeHandedToIt) {
  const std::optional<LocalTime> start = ParseLocalTime("2024-01-15T23:59:30");
  ASSERT_TRUE(start);
  EXPECT_EQ(start->weekday, 1);  // a Monday
  WallClock::StartAt(start->unixSeconds);
  EXPECT_TRUE(WallClock::Fixed());
  EXPECT_EQ(FormatLocalTime(WallClock::Now()), "2024-01-15T23:59:30");

  for (int i = 0; i < 45; ++i) WallClock::Advance(1.0 / 60.0);  // 0.75 s: still the same second
  EXPECT_EQ(WallClock::Now().second, 30);
  // 0.75 s + 59.5 s is 60.25 s, so the clock shows 60 whole seconds later, past midnight.
  WallClock::Advance(59.5);
  const LocalTime later = WallClock::Now();
  EXPECT_EQ(FormatLocalTime(later), "2024-01-16T00:00:30");
  EXPECT_EQ(later.weekday, 2);
  EXPECT_EQ(later.unixSeconds, start->unixSeconds + 60);

  WallClock::UseSystemClock();
  EXPECT_FALSE(WallClock::Fixed());
  // The second may change between the two readings.
  EXPECT_LE(std::abs(WallClock::Now().unixSeconds - static_cast<std::int64_t>(std::time(nullptr))), 1);
}

TEST_F(WallClockTest, ParsesOnlyExistingMomentsInTheExactForm) {
  EXPECT_TRUE(ParseLocalTime("2024-02-29T12:00:00"));  // a leap day
  for (const char* bad : {"2023-02-29T12:00:00", "2024-13-01T00:00:00", "2024-01-01T24:00:00",
                          "2024-01-01 00:00:00", "2024-1-01T00:00:00", "2024-01-01T00:00:0x", ""}) {
    EXPECT_FALSE(ParseLocalTime(bad)) << bad;
  }
}

}  // namespace
}  // namespace glimmora
