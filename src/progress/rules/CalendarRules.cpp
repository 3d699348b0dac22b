/*
 * Decides what a claim is worth from the last claim and today's day number. Claim asks OfferFor
 * instead of judging the days itself, so the day shown and the day stored agree.
 */
#include "progress/rules/CalendarRules.h"

#include <algorithm>

#include "progress/rules/DayRules.h"

namespace CalendarRules {

Offer OfferFor(const State& state, int64_t today) {
  const int32_t streak = std::max(state.streakDay, 1);
  switch (DayRules::StepBetween(state.lastClaim, today)) {
    case DayRules::DayStep::Same:
    case DayRules::DayStep::ClockBack:
      return {false, streak};
    case DayRules::DayStep::Next:
      return {true, std::max(state.streakDay, 0) + 1};
    case DayRules::DayStep::First:
    case DayRules::DayStep::Later:
      break;
  }
  return {true, 1};
}

State Claim(const State& state, int64_t today) {
  const Offer offer = OfferFor(state, today);
  if (!offer.available) return state;
  return {today, offer.day};
}

State Settle(const State& state, int64_t today) {
  State settled = state;
  settled.lastClaim = DayRules::Settle(state.lastClaim, today);
  return settled;
}

CalendarDay RewardOf(const std::vector<CalendarDay>& week, int32_t day) {
  if (week.empty()) return {};
  const int64_t n = int64_t(week.size());
  // Day 1 is index 0, hence the minus one: with seven entries, day 9 reads index 8 % 7 = 1.
  return week[size_t(((int64_t(std::max(day, 1)) - 1) % n))];
}

int32_t WeekStart(int32_t day, int32_t weekLength) {
  if (weekLength <= 0) return 1;
  // Integer division drops the place within the week: day 10 of 7 gives 9 / 7 * 7 + 1 = 8.
  return (std::max(day, 1) - 1) / weekLength * weekLength + 1;
}

}  // namespace CalendarRules
