#pragma once
// Where a chapter's level buttons sit on its map, as authored at
// "Prefabs/ChapterLevel/Chapter<c>": one point per level, in canvas units on the 1080 × 1920 map
// (from its top left), in level order.
#include <vector>

#include "engine/io/Json.h"

namespace glimmora {

struct DataLevelPoint {
  float x = 0;
  float y = 0;
};
GLIMMORA_RECORD(DataLevelPoint, x, y)

struct DataLevelMap {
  std::vector<DataLevelPoint> levels;
};
GLIMMORA_RECORD(DataLevelMap, levels)

}  // namespace glimmora
