#pragma once
// A local calendar date and the one text form it is stored in, "YYYY-MM-DD": digits only, the
// same on every device and in every language, so a stored date always reads back as itself.
// Day arithmetic counts whole calendar days, free of time zones and daylight-saving shifts.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace glimmora {

struct LocalTime;

struct CalendarDate {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31

  // The date of a local moment.
  static CalendarDate Of(const LocalTime& time);
  // The "YYYY-MM-DD" form of a real date (years 0 to 9999); none otherwise ("2024-02-30").
  static std::optional<CalendarDate> Parse(std::string_view text);
  std::string Format() const;
  // Days since 1970-01-01 (negative before it).
  std::int64_t DayNumber() const;
};

}  // namespace glimmora
