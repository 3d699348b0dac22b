#pragma once
// The daily-reward calendar: one claim a day, counted in consecutive days.
// The first claim is day 1; a claim on the day after the last one is the next
// day (8, 9, ... after a week: the rewards go round the week's list); a
// missed day starts again at day 1. The day rules (`DayRules`) decide what a
// moved clock does. Values in, values out; the standard library only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace CalendarRules {

// One day of the calendar's week: the coins and the picture of its reward.
struct CalendarDay {
  int32_t amount = 0;
  std::string picture;
};

// What the calendar keeps: the day number of the last claim (nothing before
// the first) and the calendar day it was (1, 2, ...).
struct State {
  std::optional<int64_t> lastClaim;
  int32_t streakDay = 0;
};

// Today's offer.
struct Offer {
  bool available = false;  // a claim can be made today
  int32_t day = 1;         // the calendar day of today's claim, or of the one made today
};
Offer OfferFor(const State& state, int64_t today);

// The state after today's claim (the state as it was when none is available).
State Claim(const State& state, int64_t today);

// The state to keep today: a last claim after today (the clock went back)
// becomes today's, so the next claim comes tomorrow.
State Settle(const State& state, int64_t today);

// The reward of calendar day `day` (1, 2, ...): the week's list read round;
// an empty list gives nothing.
CalendarDay RewardOf(const std::vector<CalendarDay>& week, int32_t day);

// The first calendar day of the week that holds `day` (1, 8, 15, ...).
int32_t WeekStart(int32_t day, int32_t weekLength);

}  // namespace CalendarRules
