/*
 * Converts between civil dates and day numbers, and tells the current date and time from either
 * the system clock or a fixed moment. The fixed moment is one process-wide record without a lock;
 * while it is on, today and wallSeconds both read it, so they agree with each other.
 */
#include "engine/Calendar.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace engine {

namespace {

struct Fixed {
  bool on = false;
  int64_t seconds = 0;
  int32_t offset = 0;
};

Fixed& fixed() {
  static Fixed f;
  return f;
}

// Rounds towards minus infinity, where C++ division rounds towards zero: -1 / 86400 is 0 with a
// remainder, so the result becomes -1, the day before the epoch.
int64_t floorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

int32_t daysInMonth(int32_t year, int32_t month) {
  static constexpr int32_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

// Days from civil (H. Hinnant's algorithm, public domain description).
int64_t LocalDate::dayNumber() const {
  // Years are counted from March, which puts the leap day at the very end. For 1970-01-01 this
  // gives y = 1969, era 4, yoe 369, mp 10, doy 306 and doe 135080; 4 * 146097 + 135080 - 719468 =
  // 0.
  const int64_t y = int64_t(year) - (month <= 2 ? 1 : 0);
  const int64_t era = floorDiv(y, 400);
  const int64_t yoe = y - era * 400;
  const int64_t mp = (month + 9) % 12;
  const int64_t doy = (153 * mp + 2) / 5 + day - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

LocalDate LocalDate::fromDayNumber(int64_t days) {
  const int64_t z = days + 719468;
  const int64_t era = floorDiv(z, 146097);
  const int64_t doe = z - era * 146097;
  // Takes out the leap days before dividing, so the last day of an era stays in year 399: (146096
  // - 100 + 4 - 1) / 365 = 399.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int32_t d = int32_t(doy - (153 * mp + 2) / 5 + 1);
  const int32_t m = int32_t(mp < 10 ? mp + 3 : mp - 9);
  const int64_t y = yoe + era * 400 + (m <= 2 ? 1 : 0);
  return LocalDate{int32_t(y), m, d};
}

std::string LocalDate::iso() const {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", int(year), int(month), int(day));
  return buf;
}

std::optional<LocalDate> LocalDate::parse(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const auto number = [&](std::size_t at, std::size_t len) -> std::optional<int32_t> {
    int32_t v = 0;
    for (std::size_t i = at; i < at + len; ++i)
      if (text[i] < '0' || text[i] > '9') return std::nullopt;
    std::from_chars(text.data() + at, text.data() + at + len, v);
    return v;
  };
  const auto y = number(0, 4), m = number(5, 2), d = number(8, 2);
  // The month is checked before daysInMonth, which uses it as a table index.
  if (!y || !m || !d || *m < 1 || *m > 12 || *d < 1 || *d > daysInMonth(*y, *m)) return std::nullopt;
  return LocalDate{*y, *m, *d};
}

LocalDate Calendar::today() {
  // The offset is added before the division into days: second 0 with an offset of -3600 falls on
  // day -1, 1969-12-31.
  if (fixed().on) return LocalDate::fromDayNumber(floorDiv(fixed().seconds + fixed().offset, 86400));
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return LocalDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

int64_t Calendar::wallSeconds() {
  if (fixed().on) return fixed().seconds;
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

void Calendar::setFixed(int64_t epochSeconds, int32_t utcOffsetSeconds) {
  fixed() = Fixed{true, epochSeconds, utcOffsetSeconds};
}

void Calendar::advance(int64_t seconds) {
  // A running system clock is first frozen at its current second, so that there is a fixed moment
  // to move.
  if (!fixed().on) setFixed(wallSeconds());
  fixed().seconds += seconds;
}

void Calendar::useSystemClock() { fixed() = Fixed{}; }

bool Calendar::isFixed() { return fixed().on; }

}  // namespace engine
