/*
 * Converts a calendar date to and from its ten-character text and to a day count in which
 * 1970-01-01 is 0. Parse lets through only days that exist, while Format and DayNumber use the
 * fields as they are.
 */
#include "game/core/CalendarDate.h"

#include <cstdio>

#include "engine/platform/WallClock.h"

namespace glimmora {
namespace {

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month has to be 1 to 12, since it indexes the table.
int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

// The value of `count` decimal digits at `text[at]`, or -1 when any is not a digit.
int Digits(std::string_view text, std::size_t at, std::size_t count) {
  int value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

CalendarDate CalendarDate::Of(const LocalTime& time) { return {time.year, time.month, time.day}; }

std::optional<CalendarDate> CalendarDate::Parse(std::string_view text) {
  // Fixing the length first guarantees that each position read below exists.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const int year = Digits(text, 0, 4);
  const int month = Digits(text, 5, 2);
  const int day = Digits(text, 8, 2);
  // The month is tested before DaysInMonth uses it as an index. The lower bounds also catch the -1
  // that Digits returns for a non-digit.
  if (year < 0 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
  return CalendarDate{year, month, day};
}

std::string CalendarDate::Format() const {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
  return text;
}

std::int64_t CalendarDate::DayNumber() const {
  // Counts from 1 March so the leap day ends its year (the civil-calendar day count).
  const std::int64_t y = month <= 2 ? year - 1 : year;
  // Division truncates toward zero, so 399 is taken off negative years to round down: year -1
  // gives -400 / 400 = -1.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yearOfEra = y - era * 400;
  // Days since 1 March: April gives (153 * 1 + 2) / 5 = 31, and January, as month 10, gives 306.
  const std::int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // An era of 400 years has 146097 days. For 1970-01-01, 4 * 146097 + 135080 is 719468, so the
  // result is 0.
  return era * 146097 + dayOfEra - 719468;
}

}  // namespace glimmora
