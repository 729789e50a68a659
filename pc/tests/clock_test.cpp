/*
 * Feeds texts to ParseClockMoment, which gives microseconds since 1970 or no value, and starts a
 * virtual clock from one of the results. The table covers both separators, a blank and a T, the
 * first and last accepted years, 1980 and 2099, and near misses such as a trailing blank.
 */
#include <gtest/gtest.h>

#include "clock.h"

namespace pc {
namespace {

struct Moment {
  const char* text;
  bool valid;
  int64_t seconds;  // since 1970-01-01 00:00 when valid
};

class ClockMoment : public ::testing::TestWithParam<Moment> {};

TEST_P(ClockMoment, ParsesOnlyRealMoments) {
  const Moment& m = GetParam();
  std::optional<int64_t> us = ParseClockMoment(m.text);
  // Stops here on a mismatch, so the value is not read from an empty optional below.
  ASSERT_EQ(us.has_value(), m.valid) << m.text;
  if (m.valid) EXPECT_EQ(*us, m.seconds * 1000000) << m.text;
}

INSTANTIATE_TEST_SUITE_P(Texts, ClockMoment, ::testing::Values(
    Moment{"2026-03-02 09:30:00", true, VirtualClock::kDefaultStart / 1000000},
    Moment{"2026-03-02T09:30:00", true, VirtualClock::kDefaultStart / 1000000},
    Moment{"1980-01-01 00:00:00", true, 315532800},
    Moment{"2000-02-29 12:00:00", true, 951825600},
    Moment{"2099-12-31 23:59:59", true, 4102444799},
    Moment{"2023-02-29 10:00:00", false, 0},  // not a leap year
    Moment{"2100-02-28 00:00:00", false, 0},  // past the PC clock's years
    Moment{"1979-12-31 23:59:59", false, 0},
    Moment{"2026-13-01 00:00:00", false, 0},
    Moment{"2026-04-31 00:00:00", false, 0},
    Moment{"2026-03-02 24:00:00", false, 0},
    Moment{"2026-03-02 09:60:00", false, 0},
    Moment{"2026-03-02 09:30", false, 0},
    Moment{"2026-03-02 09:30:00 ", false, 0},
    Moment{"2026-03-02_09:30:00", false, 0},
    Moment{"", false, 0}));

// The moment becomes the DOS date a program reads.
TEST(ClockMoment, StartsAVirtualClock) {
  VirtualClock clock(*ParseClockMoment("2024-02-29 23:59:59"));
  // One second carries through every field, and 2024 being a leap year the day after 28 February
  // was the 29th.
  clock.advance(1000000);
  EXPECT_EQ(clock.now_us(), *ParseClockMoment("2024-03-01 00:00:00"));
}

}  // namespace
}  // namespace pc
