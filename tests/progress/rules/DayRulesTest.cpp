#include "progress/rules/DayRules.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using DayRules::DayStep;

// Day numbers: 2026-12-25 is 20812, 2027-01-25 is 20843.
constexpr int64_t kChristmas = 20812;
constexpr int64_t kMonthLater = 20843;

TEST(DayRules, TodayAgainstTheLastCountedDayAndWhatAMovedClockSettlesTo) {
  struct Case {
    std::optional<int64_t> last;
    int64_t today;
    DayStep step;
    bool newDay;
    std::optional<int64_t> settled;
  };
  const Case cases[] = {
      {std::nullopt, kChristmas, DayStep::First, true, std::nullopt},
      {kChristmas, kChristmas, DayStep::Same, false, kChristmas},
      {kChristmas, kChristmas + 1, DayStep::Next, true, kChristmas},
      {kChristmas, kChristmas + 2, DayStep::Later, true, kChristmas},
      // The same day of the month a whole month later is a new day.
      {kChristmas, kMonthLater, DayStep::Later, true, kChristmas},
      // A clock moved a year forward counts one new day, like a year's wait.
      {kChristmas, kChristmas + 365, DayStep::Later, true, kChristmas},
      // Moved back, by a day or by a year: no new day; the earlier day is
      // kept as counted, so the next one comes a day later.
      {kChristmas, kChristmas - 1, DayStep::ClockBack, false, kChristmas - 1},
      {kChristmas + 365, kChristmas, DayStep::ClockBack, false, kChristmas},
  };
  for (const Case& c : cases) {
    const DayStep step = DayRules::StepBetween(c.last, c.today);
    EXPECT_EQ(step, c.step) << c.last.value_or(-1) << " -> " << c.today;
    EXPECT_EQ(DayRules::IsNewDay(step), c.newDay) << c.last.value_or(-1) << " -> " << c.today;
    EXPECT_EQ(DayRules::Settle(c.last, c.today), c.settled) << c.last.value_or(-1) << " -> " << c.today;
  }
  // After a move back is settled, the next day is a new day again.
  const auto settled = DayRules::Settle(kChristmas + 365, kChristmas);
  EXPECT_TRUE(DayRules::IsNewDay(DayRules::StepBetween(settled, kChristmas + 1)));
}

TEST(DayRules, StampsHoldTheWholeDateAndTellOlderDaysOfTheMonthApart) {
  EXPECT_EQ(DayRules::Stamp(2026, 12, 25), 20261225);
  const auto d = DayRules::FromStamp(20270125);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->year, 2027);
  EXPECT_EQ(d->month, 1);
  EXPECT_EQ(d->day, 25);
  for (int32_t bad : {0, 25, -20261225, 20261325, 20261200, 20261232})
    EXPECT_FALSE(DayRules::FromStamp(bad)) << bad;
  EXPECT_EQ(DayRules::LegacyDay(25), 25);
  EXPECT_FALSE(DayRules::LegacyDay(20261225));
  EXPECT_FALSE(DayRules::LegacyDay(0));
}

}  // namespace
