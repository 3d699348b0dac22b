#include "progress/rules/CalendarRules.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using CalendarRules::State;

constexpr int64_t kDay = 20812;

// Claims on each of `days` in turn; returns the calendar day of each claim
// (0 where none was offered).
std::vector<int32_t> claimOn(State& s, const std::vector<int64_t>& days) {
  std::vector<int32_t> got;
  for (int64_t today : days) {
    s = CalendarRules::Settle(s, today);
    const CalendarRules::Offer offer = CalendarRules::OfferFor(s, today);
    got.push_back(offer.available ? offer.day : 0);
    s = CalendarRules::Claim(s, today);
  }
  return got;
}

TEST(CalendarRules, ConsecutiveDaysCountUpAndAMissedDayStartsAgainAtOne) {
  State s;
  EXPECT_EQ(claimOn(s, {kDay, kDay + 1, kDay + 2}), (std::vector<int32_t>{1, 2, 3}));
  // A second claim the same day is not offered; the offer names today's day.
  EXPECT_FALSE(CalendarRules::OfferFor(s, kDay + 2).available);
  EXPECT_EQ(CalendarRules::OfferFor(s, kDay + 2).day, 3);
  EXPECT_EQ(claimOn(s, {kDay + 4, kDay + 5}), (std::vector<int32_t>{1, 2}));
  // Past a week the days go on; the rewards go round the week.
  State week;
  std::vector<int64_t> nine;
  for (int i = 0; i < 9; ++i) nine.push_back(kDay + i);
  EXPECT_EQ(claimOn(week, nine).back(), 9);
}

TEST(CalendarRules, AMovedClockPaysNothingByItselfAndLocksOutForADayAtMost) {
  // Forward a month: one claim, day 1 (the streak is broken), then nothing
  // more that day.
  State s;
  claimOn(s, {kDay, kDay + 1});
  EXPECT_EQ(claimOn(s, {kDay + 31, kDay + 31}), (std::vector<int32_t>{1, 0}));
  // Back a year after a claim: nothing that day, the next day goes on with
  // the streak.
  State t;
  claimOn(t, {kDay + 365, kDay + 366});
  EXPECT_EQ(claimOn(t, {kDay, kDay, kDay + 1}), (std::vector<int32_t>{0, 0, 3}));
}

TEST(CalendarRules, RewardsGoRoundTheWeek) {
  const std::vector<CalendarRules::CalendarDay> week = {{100, "a"}, {200, "b"}, {300, "c"}};
  EXPECT_EQ(CalendarRules::RewardOf(week, 1).amount, 100);
  EXPECT_EQ(CalendarRules::RewardOf(week, 3).amount, 300);
  EXPECT_EQ(CalendarRules::RewardOf(week, 4).amount, 100);
  EXPECT_EQ(CalendarRules::RewardOf({}, 2).amount, 0);
  EXPECT_EQ(CalendarRules::WeekStart(7, 7), 1);
  EXPECT_EQ(CalendarRules::WeekStart(8, 7), 8);
  EXPECT_EQ(CalendarRules::WeekStart(16, 7), 15);
}

}  // namespace
