#pragma once
// The whole screen tree with a story level of our own (chapter 1 level 1, whose reward is
// hair 12) in a folder looked up before the content, and helpers that open and work the
// reward chest as a player's taps would.
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/Network.h"
#include "game/story/ChapterPanel.h"
#include "game/story/RewardUnlockPanel.h"
#include "game/story/StoryLevelPanel.h"
#include "tests/game/scene/ScreensTest.h"
#include "tests/testkit/TempDir.h"

namespace glimmora::testkit {

class ChestScreensTest : public ScreensTest {
 protected:
  ChestScreensTest() {
    const std::filesystem::path level = levels / "SO_DATA/DataLevel/Chapter1/Level1.json";
    std::filesystem::create_directories(level.parent_path());
    std::ofstream(level) << R"({"nameBot": "Kate", "pointBot": 120, "dataItemUnlock": {"spriteShow": "",
        "itemShow": {"typeItem": 1, "idItem": 12, "idColor": -1},
        "ListItemsUnlock": [{"typeItem": 1, "idItem": 12, "idColor": -1}]}})";
    AssetLoader::SetMain(&withLevels);
    SetNetworkReachableOverride(true);
    ChapterPanel::levelChapter = 1;
    StoryLevelPanel::levelStory = 1;
    FinishLoading();
  }
  ~ChestScreensTest() override { AssetLoader::SetMain(&assets); }

  RewardUnlockPanel& Panel() { return *tree->FindComponent<RewardUnlockPanel>(true); }
  Node& Chest(const std::string& path) { return At("RewardUnlockPanel/chest/" + path); }
  // Opens the chest for `stars` and waits until its rewards have landed.
  void OpenChest(int stars) {
    Panel().Show(stars);
    Seconds(3.5);
  }
  void Collect(const std::string& reward) { Tap(Chest(reward + "/buttonGet")); }
  bool Shown(const std::string& path) { return At(path).Visible(); }

  TempDir levels;
  AssetLoader withLevels{{levels.Path(), GLIMMORA_TEST_BAKED_DIR, GLIMMORA_TEST_CONTENT_DIR}};
};

}  // namespace glimmora::testkit
