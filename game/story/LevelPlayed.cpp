/*
 * Builds the asset path from the chapter and level now selected and loads the record, handing back
 * an empty optional when loading fails.
 */
#include "game/story/LevelPlayed.h"

#include "engine/assets/AssetLoader.h"
#include "engine/core/Log.h"
#include "game/story/ChapterPanel.h"
#include "game/story/StoryLevelPanel.h"

namespace glimmora {

std::string LevelPlayed::Path() {
  // Chapter 2, level 5 gives "SO_DATA/DataLevel/Chapter2/Level5".
  return "SO_DATA/DataLevel/Chapter" + std::to_string(ChapterPanel::levelChapter) + "/Level" +
         std::to_string(StoryLevelPanel::levelStory);
}

std::optional<SO_DataLevel> LevelPlayed::Load() {
  std::optional<SO_DataLevel> level = AssetLoader::Main().LoadRecord<SO_DataLevel>(Path());
  if (!level) Log::Error("No level asset at " + Path());
  return level;
}

}  // namespace glimmora
