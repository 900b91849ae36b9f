#pragma once
// The asset of the level being played ("SO_DATA/DataLevel/Chapter<c>/Level<l>", from
// ChapterPanel::levelChapter and StoryLevelPanel::levelStory), read afresh on each call.
#include <optional>
#include <string>

#include "game/avatar/SO_DataLevel.h"

namespace glimmora {

class LevelPlayed {
 public:
  LevelPlayed() = delete;

  static std::string Path();
  // The asset, or none with one error line naming its path.
  static std::optional<SO_DataLevel> Load();
};

}  // namespace glimmora
