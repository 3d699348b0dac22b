#pragma once
// Today as the daily features store it (the date stamp YYYYMMDD) and count it
// (whole day numbers), from the player's calendar.
#include <cstdint>
#include <optional>

#include "engine/Calendar.h"
#include "progress/rules/DayRules.h"

namespace daystamps {

inline int64_t TodayNumber() { return engine::Calendar::today().dayNumber(); }

inline int32_t TodayStamp() {
  const engine::LocalDate d = engine::Calendar::today();
  return DayRules::Stamp(d.year, d.month, d.day);
}

// The day number of a stored stamp; nothing for 0 or a stamp that is no date.
inline std::optional<int64_t> DayOfStamp(int32_t stamp) {
  const std::optional<DayRules::Ymd> d = DayRules::FromStamp(stamp);
  if (!d) return std::nullopt;
  return engine::LocalDate{d->year, d->month, d->day}.dayNumber();
}

}  // namespace daystamps
