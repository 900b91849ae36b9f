#pragma once
// The level being played and its authored assets: the global level number, the replay counter,
// the level asset, and the dialogue scene on screen.
#include <optional>
#include <string>

#include "game/avatar/SO_DataLevel.h"
#include "game/core/SingletonDontDestroy.h"

namespace glimmora {

class IStoryBase;

class StoryLevelManager : public SingletonDontDestroy<StoryLevelManager> {
 public:
  IStoryBase* iStory = nullptr;  // the scene on screen, or none

  // The global number of the level being played: chapter 2 level 3 is 13.
  static int LevelStory();
  // How many times the level being played has had its dialogue started ("ReplayLevel" + the
  // global number); every write flushes.
  static int ReplayLevel();
  static void ReplayLevel(int value);

  // "SO_DATA/DataLevel/Chapter<c>/Level<l>" for the level being played.
  static std::string LevelAssetPath();
  // The level being played as authored. Missing or unreadable: one error line, the player is
  // taken back to the level map, and none.
  static std::optional<SO_DataLevel> LoadLevelAsset();
  // "Prefabs/Story/Chapter<c>/<c>_<l>": a level's dialogue scene template (numbers from 1).
  static std::string StoryPath(int chapter, int level);

  // Replaces the scene on screen with the one of chapter index `_levelChapter` (from 0) and level
  // number `_index` (from 1), under the story level screen. A missing template: one error line
  // and the player is taken back to the level map.
  void LoadStory(int _levelChapter, int _index);
  // Removes the scene on screen, if any.
  void DestroyCurrentStory();
};

}  // namespace glimmora
