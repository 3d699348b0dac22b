/*
 * Relates today to the last counted day by comparing day numbers, and splits stored date stamps.
 * Nothing is kept here: the caller must store what Settle returns.
 */
#include "progress/rules/DayRules.h"

namespace DayRules {

DayStep StepBetween(std::optional<int64_t> lastDay, int64_t today) {
  if (!lastDay) return DayStep::First;
  if (*lastDay == today) return DayStep::Same;
  if (*lastDay > today) return DayStep::ClockBack;
  // The checks above leave only a last day before today, so the difference is at least 1.
  return today - *lastDay == 1 ? DayStep::Next : DayStep::Later;
}

bool IsNewDay(DayStep step) { return step == DayStep::First || step == DayStep::Next || step == DayStep::Later; }

std::optional<int64_t> Settle(std::optional<int64_t> lastDay, int64_t today) {
  if (lastDay && *lastDay > today) return today;
  return lastDay;
}

int32_t Stamp(int32_t year, int32_t month, int32_t day) { return year * 10000 + month * 100 + day; }

std::optional<Ymd> FromStamp(int32_t stamp) {
  // 20261225 splits into 2026, 202612 % 100 = 12 and 25.
  const Ymd d{stamp / 10000, stamp / 100 % 100, stamp % 100};
  if (stamp <= 0 || d.year < 1 || d.month < 1 || d.month > 12 || d.day < 1 || d.day > 31) return std::nullopt;
  return d;
}

std::optional<int32_t> LegacyDay(int32_t stamp) {
  if (stamp >= 1 && stamp <= 31) return stamp;
  return std::nullopt;
}

}  // namespace DayRules
