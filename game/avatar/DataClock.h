#pragma once
// The stored form of the countdown records: {"dataItems":[{"idItemByName":"#hair_12",
// "second":14400,"timeDisable":1700000000}, ...]}.
#include <vector>

#include "engine/io/Json.h"
#include "game/avatar/DataItemClock.h"

namespace glimmora {

struct DataClock {
  std::vector<DataItemClock> dataItems;
};
GLIMMORA_RECORD(DataClock, dataItems)

}  // namespace glimmora
