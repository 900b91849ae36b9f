#pragma once
// The story stars record: per chapter the next level to play, per level the best stars won.
// Stored as JSON under ChapterLevelManager::KEY_DATA_CHAPTER_LEVEL.
#include <vector>

#include "engine/io/Json.h"

namespace glimmora {

struct DataItemLevel {
  int claimedStar = 0;  // best stars won on the level, 0 to 3; never decreases
};
GLIMMORA_RECORD(DataItemLevel, claimedStar)

struct DataLevel {
  std::vector<DataItemLevel> dataItemLevels;  // index = level number - 1
  int currentLevel = 1;  // the next level to play (from 1); every level below it is completed
};
GLIMMORA_RECORD(DataLevel, dataItemLevels, currentLevel)

struct DataChapterLevel {
  std::vector<DataLevel> dataLevels;  // index = chapter number - 1
};
GLIMMORA_RECORD(DataChapterLevel, dataLevels)

}  // namespace glimmora
