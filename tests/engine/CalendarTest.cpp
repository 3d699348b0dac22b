/*
 * Checks the conversion between dates and day counts from 1970-01-01, the strict reading of ISO
 * dates, and a clock that can be fixed at a chosen instant and offset. The clock is static state
 * shared by the whole program, so a test that fixes it must hand it back to the system.
 */
#include "engine/Calendar.h"

#include <gtest/gtest.h>

namespace {

using engine::Calendar;
using engine::LocalDate;

TEST(Calendar, DayNumbersCountWholeDaysAcrossMonthsYearsAndLeapDays) {
  struct Case {
    LocalDate date;
    int64_t days;
  };
  // Days before 1970 are negative. 2000 has a 29 February, while 1900 and 2100 have none, so the
  // rows cover both century rules. Each row is checked in both directions.
  const Case cases[] = {
      {{1970, 1, 1}, 0},      {{1969, 12, 31}, -1},   {{2000, 2, 29}, 11016},
      {{2000, 3, 1}, 11017},  {{2026, 12, 25}, 20812}, {{2027, 1, 25}, 20843},
      {{2100, 3, 1}, 47541},  {{1900, 3, 1}, -25508},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.date.dayNumber(), c.days) << c.date.iso();
    EXPECT_EQ(LocalDate::fromDayNumber(c.days), c.date) << c.days;
  }
  // The same day of the month a month later is a new day.
  EXPECT_EQ((LocalDate{2027, 1, 25}.dayNumber() - LocalDate{2026, 12, 25}.dayNumber()), 31);
}

TEST(Calendar, ParsesOnlyRealDates) {
  EXPECT_EQ(LocalDate::parse("2024-02-29"), (LocalDate{2024, 2, 29}));
  EXPECT_EQ(LocalDate::parse("2026-12-25")->iso(), "2026-12-25");
  for (const char* bad : {"2023-02-29", "2026-13-01", "2026-00-10", "2026-04-31", "26-12-25", "2026/12/25",
                          "2026-12-2x", "", "2026-12-255"})
    EXPECT_FALSE(LocalDate::parse(bad).has_value()) << bad;
}

TEST(Calendar, AFixedClockGivesTheLocalDateOfItsOffsetAndMoves) {
  // 2026-12-25 23:30 UTC: still the 25th in UTC, already the 26th at +05:30.
  const int64_t t = LocalDate{2026, 12, 25}.dayNumber() * 86400 + 23 * 3600 + 30 * 60;
  Calendar::setFixed(t, 0);
  EXPECT_EQ(Calendar::today(), (LocalDate{2026, 12, 25}));
  EXPECT_EQ(Calendar::wallSeconds(), t);
  Calendar::setFixed(t, 5 * 3600 + 30 * 60);
  EXPECT_EQ(Calendar::today(), (LocalDate{2026, 12, 26}));
  // At +05:30 the fixed instant reads 05:00 on the 26th; a day less is 05:00 on the 25th. The
  // offset stays in force: in UTC it would be 23:30 on the 24th.
  Calendar::advance(-86400);
  EXPECT_EQ(Calendar::today(), (LocalDate{2026, 12, 25}));
  Calendar::useSystemClock();
  EXPECT_FALSE(Calendar::isFixed());
  EXPECT_GT(Calendar::today().year, 2000);
}

}  // namespace
