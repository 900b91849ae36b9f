#pragma once
// The game's local wall clock, for the calendar features (daily rewards, missions). It reads the
// system clock, unless it has been started at a fixed local moment (the app's --clock option, a
// scenario's clock command): it then shows that moment plus the real time the game has run
// since, as the app hands each frame's real time to Advance. Main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace glimmora {

// A moment in local time, broken down, with the same moment in seconds since 1970 (UTC).
struct LocalTime {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0, minute = 0, second = 0;
  int weekday = 4;  // 0 = Sunday
  std::int64_t unixSeconds = 0;
};

class WallClock {
 public:
  static LocalTime Now();
  // Fixes the clock at `unixSeconds` from now on; Advance moves it on.
  static void StartAt(std::int64_t unixSeconds);
  // Back to the system clock.
  static void UseSystemClock();
  // True while the clock was started at a fixed moment.
  static bool Fixed();
  // Adds one frame's real seconds to a fixed clock (nothing to do on the system clock).
  static void Advance(double realSeconds);
};

// The local time of a moment.
LocalTime ToLocalTime(std::int64_t unixSeconds);
// "YYYY-MM-DDTHH:MM:SS" as local time; none when it is not that form or names no such moment
// ("2024-02-30T10:00:00", or a time skipped by a daylight-saving change).
std::optional<LocalTime> ParseLocalTime(std::string_view text);
// The same form back.
std::string FormatLocalTime(const LocalTime& time);

}  // namespace glimmora
