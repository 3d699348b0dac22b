#pragma once
// The day rules of the daily features (quests, the daily-reward calendar, the
// wheel's daily spin): how today relates to the last day a feature counted.
// Days are whole day numbers (days since 1970-01-01 in local time), so a gap
// of whole months or years is a gap like any other. Values in, values out; the
// standard library only.
//
// The clock may be moved by the player. The rules hold that a jump alone pays
// nothing and locks nothing out for longer than a day:
// - moved forward: the later day counts once, like a real wait of that long
//   (one new day, never one per skipped day; a skipped day breaks a streak);
// - moved back: not a new day. The earlier day becomes the last counted day
//   (`Settle`), so the day after it is a new day again: at most one day of
//   waiting, whatever the size of the jump.
#include <cstdint>
#include <optional>

namespace DayRules {

enum class DayStep {
  First,      // nothing counted yet
  Same,       // the last counted day is today
  Next,       // the last counted day was yesterday: a streak goes on
  Later,      // two or more days later: a new day, a streak starts again
  ClockBack,  // the last counted day lies after today: the clock went back
};

DayStep StepBetween(std::optional<int64_t> lastDay, int64_t today);

// Whether the daily things start again today (a new draw, a new claim).
bool IsNewDay(DayStep step);

// The last counted day to keep from now on: today after a move back, else
// the stored one (nothing when nothing was counted).
std::optional<int64_t> Settle(std::optional<int64_t> lastDay, int64_t today);

// A date stamp as stored (the integer YYYYMMDD, e.g. 20261225) and back.
// Stamps from 1 to 31 are the day of the month that older stores held; they
// carry no month, so `FromStamp` gives nothing for them (see `LegacyDay`).
// `FromStamp` checks the ranges only (month 1 to 12, day 1 to 31).
int32_t Stamp(int32_t year, int32_t month, int32_t day);
struct Ymd {
  int32_t year = 0, month = 0, day = 0;
};
std::optional<Ymd> FromStamp(int32_t stamp);
// The day of the month of an older stamp (1 to 31), or nothing.
std::optional<int32_t> LegacyDay(int32_t stamp);

}  // namespace DayRules
