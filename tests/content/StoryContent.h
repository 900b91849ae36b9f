#pragma once
// What the story content tests share: the twenty levels and nine speaker outfits loaded through
// the game's asset loader from the baked art and the authored content, and the catalog the game
// builds from them.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetLoader.h"
#include "engine/core/PrefabLibrary.h"
#include "engine/ui/RectTransform.h"
#include "game/avatar/DataItemManager.h"
#include "game/avatar/SO_DataLevel.h"
#include "game/avatar/SO_DefaultItem.h"
#include "game/story/ChapterPanel.h"
#include "game/story/StoryLevelManager.h"
#include "game/story/StoryLevelPanel.h"
#include "tests/content/AvatarRow.h"
#include "tests/testkit/GameTest.h"

namespace glimmora::storytest {

constexpr int kChapters = 2, kLevelsPerChapter = 10;

// The speakers drawn with the avatar, each with an outfit at "SO_DATA/DataCharacter/<name>".
inline const std::array<std::string, 9> kSpeakers{"Lucy",   "Kate",  "Leila", "Nana",       "Singer",
                                                  "Cela",   "Annet", "Vivian", "StoreKeeper"};

struct LevelId {
  int chapter, level;
  int Global() const { return level + kLevelsPerChapter * (chapter - 1); }
  std::string Name() const { return std::to_string(chapter) + "." + std::to_string(level); }
};

inline std::vector<LevelId> AllLevels() {
  std::vector<LevelId> levels;
  for (int c = 1; c <= kChapters; ++c) {
    for (int l = 1; l <= kLevelsPerChapter; ++l) levels.push_back({c, l});
  }
  return levels;
}

// A fresh game reading the real content, with the catalog initialised as the loading screen
// does it.
class StoryContentTest : public testkit::GameTest {
 protected:
  StoryContentTest() {
    AssetLoader::SetMain(&arttest::Assets());
    PrefabLibrary::Register(DataItemManager::kButtonItemPath,
                            Prefab("Button_Item", [](Node& root) { root.AddComponent<RectTransform>(); }));
    catalog.Initializing();
  }
  ~StoryContentTest() override {
    ChapterPanel::levelChapter = StoryLevelPanel::levelStory = 1;
    tree.reset();
    AssetLoader::SetMain(nullptr);
  }

  // The level as the duel loads it while that level is being played.
  static std::optional<SO_DataLevel> LoadLevel(const LevelId& id) {
    ChapterPanel::levelChapter = id.chapter;
    StoryLevelPanel::levelStory = id.level;
    return StoryLevelManager::LoadLevelAsset();
  }
  static std::optional<SO_DefaultItem> LoadSpeaker(const std::string& name) {
    return AssetLoader::Main().LoadRecord<SO_DefaultItem>("SO_DATA/DataCharacter/" + name);
  }

  DataItemManager& catalog = *DataItemManager::Instance();
};

}  // namespace glimmora::storytest
