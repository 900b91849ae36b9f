#pragma once
// One piece's countdown: seconds left, and the Unix time at which they were last brought up to
// date, so the countdown also runs while the game is closed.
#include <cstdint>
#include <string>

#include "engine/io/Json.h"

namespace glimmora {

struct DataItemClock {
  std::string idItemByName;      // the piece's key, "#hair_12"
  float second = 14400;          // seconds left; a new countdown runs 4 hours
  std::int64_t timeDisable = 0;  // Unix seconds when `second` was last updated
};
GLIMMORA_RECORD(DataItemClock, idItemByName, second, timeDisable)

}  // namespace glimmora
