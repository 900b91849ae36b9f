/*
 * Produces local calendar time from the system clock or from a start second plus accumulated frame
 * time, with the choice held in one static FixedClock. Both routes pass Unix seconds through
 * localtime_r, so the time zone's rules apply equally. Parsing goes the other way through mktime
 * and accepts only text whose fields survive the round trip.
 */
#include "engine/platform/WallClock.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace glimmora {
namespace {

struct FixedClock {
  bool on = false;
  std::int64_t start = 0;  // unix seconds at StartAt
  double elapsed = 0;      // real seconds since
};

FixedClock& Clock() {
  static FixedClock clock;
  return clock;
}

// tm counts years from 1900 and months from 0, so tm_year 124 with tm_mon 1 is February 2024.
LocalTime FromTm(const std::tm& tm, std::int64_t unixSeconds) {
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, tm.tm_wday, unixSeconds};
}

// Reads exactly `digits` decimal digits at `pos`.
bool ReadDigits(std::string_view text, std::size_t pos, std::size_t digits, int& out) {
  if (pos + digits > text.size()) return false;
  for (std::size_t i = pos; i < pos + digits; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  // The result needs no check: the characters are known to be digits, and the two or four that
  // callers ask for fit an int.
  std::from_chars(text.data() + pos, text.data() + pos + digits, out);
  return true;
}

}  // namespace

LocalTime WallClock::Now() {
  const FixedClock& clock = Clock();
  if (!clock.on) return ToLocalTime(static_cast<std::int64_t>(std::time(nullptr)));
  // Only whole seconds show: start 1000 with 2.9 elapsed gives 1002. The fraction stays in
  // elapsed, so short frames still add up.
  return ToLocalTime(clock.start + static_cast<std::int64_t>(std::floor(clock.elapsed)));
}

// Replaces the whole state, so time gathered by an earlier fixed clock does not carry over.
void WallClock::StartAt(std::int64_t unixSeconds) { Clock() = {true, unixSeconds, 0}; }
void WallClock::UseSystemClock() { Clock() = {}; }
bool WallClock::Fixed() { return Clock().on; }

void WallClock::Advance(double realSeconds) {
  // Ignored on the system clock, which leaves elapsed at 0.
  if (Clock().on) Clock().elapsed += realSeconds;
}

LocalTime ToLocalTime(std::int64_t unixSeconds) {
  const std::time_t time = static_cast<std::time_t>(unixSeconds);
  std::tm tm{};
  localtime_r(&time, &tm);
  return FromTm(tm, unixSeconds);
}

std::optional<LocalTime> ParseLocalTime(std::string_view text) {
  // YYYY-MM-DDTHH:MM:SS: every separator at its place, digits everywhere else.
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
      text[16] != ':') {
    return std::nullopt;
  }
  LocalTime wanted;
  if (!ReadDigits(text, 0, 4, wanted.year) || !ReadDigits(text, 5, 2, wanted.month) ||
      !ReadDigits(text, 8, 2, wanted.day) || !ReadDigits(text, 11, 2, wanted.hour) ||
      !ReadDigits(text, 14, 2, wanted.minute) || !ReadDigits(text, 17, 2, wanted.second)) {
    return std::nullopt;
  }
  std::tm tm{};
  tm.tm_year = wanted.year - 1900;
  tm.tm_mon = wanted.month - 1;
  tm.tm_mday = wanted.day;
  tm.tm_hour = wanted.hour;
  tm.tm_min = wanted.minute;
  tm.tm_sec = wanted.second;
  tm.tm_isdst = -1;  // let the time zone say whether daylight saving applies
  const std::time_t time = std::mktime(&tm);
  if (time == static_cast<std::time_t>(-1)) return std::nullopt;
  // mktime moves out-of-range fields on (Feb 30 → Mar 1): such a moment does not exist.
  const LocalTime got = FromTm(tm, static_cast<std::int64_t>(time));
  // A time skipped by daylight saving comes back with different fields, and hour 24 rolls into the
  // next day, so both are refused here.
  if (got.year != wanted.year || got.month != wanted.month || got.day != wanted.day || got.hour != wanted.hour ||
      got.minute != wanted.minute || got.second != wanted.second) {
    return std::nullopt;
  }
  // Returns got, not wanted, because only got has the weekday and unixSeconds filled in.
  return got;
}

std::string FormatLocalTime(const LocalTime& time) {
  // Roomy enough for any field values: six ints of up to 11 characters, five separators and the
  // terminator make 72.
  char text[80];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", time.year, time.month, time.day, time.hour,
                time.minute, time.second);
  return text;
}

}  // namespace glimmora
