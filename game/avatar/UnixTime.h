#pragma once
// Whole seconds since 1970-01-01 00:00:00 UTC, read from the game's wall clock so a fixed clock
// (--clock, scenarios) moves countdowns too.
#include <cstdint>

namespace glimmora {

class UnixTime {
 public:
  UnixTime() = delete;

  // 64-bit so the value stays right after 2038.
  static std::int64_t GetUnixTime();
};

}  // namespace glimmora
