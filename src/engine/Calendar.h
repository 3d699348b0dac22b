#pragma once
// The player's calendar: today's local date and the wall-clock time. Day rules
// (a new day, consecutive days) read the date here; tests and simulated runs
// set a fixed moment instead of the system's clock.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A date of the proleptic Gregorian calendar.
struct LocalDate {
  int32_t year = 1970;
  int32_t month = 1;  // 1 to 12
  int32_t day = 1;    // 1 to 31

  auto operator<=>(const LocalDate&) const = default;

  // Days since 1970-01-01 (negative before): the difference of two dates is
  // the number of days between them, across months and years.
  int64_t dayNumber() const;
  static LocalDate fromDayNumber(int64_t days);
  // "2026-12-25".
  std::string iso() const;
  // Reads "YYYY-MM-DD"; nothing for any other text or an impossible date.
  static std::optional<LocalDate> parse(std::string_view text);
};

class Calendar {
 public:
  // Today in local time.
  static LocalDate today();
  // Seconds since 1970-01-01 00:00 UTC.
  static int64_t wallSeconds();
  // From now on the clock reads `epochSeconds` (plus `utcOffsetSeconds` for the
  // local date) until moved or released: for tests and simulated runs.
  static void setFixed(int64_t epochSeconds, int32_t utcOffsetSeconds = 0);
  static void advance(int64_t seconds);
  // Back to the system's clock and time zone.
  static void useSystemClock();
  static bool isFixed();
};

}  // namespace engine
