/*
 * Turns the current chapter and level numbers into storage keys and asset paths, and owns the
 * switch from one dialogue scene to the next. The numbers come from the static fields of
 * ChapterPanel and StoryLevelPanel, so these must be set before the level is asked for; LoadStory
 * takes its own numbers instead. A failed load sends the player back to the level map.
 */
#include "game/story/StoryLevelManager.h"

#include "engine/assets/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/io/PrefsStore.h"
#include "game/core/UIManager.h"
#include "game/story/ChapterPanel.h"
#include "game/story/IStoryBase.h"
#include "game/story/StoryLevelPanel.h"
#include "game/story/StoryTemplate.h"

namespace glimmora {
namespace {

std::string ReplayKey() { return "ReplayLevel" + std::to_string(StoryLevelManager::LevelStory()); }

void BackToLevelMap() {
  if (UIManager* ui = UIManager::Instance()) ui->BackToChapterLevelPanel();
}

}  // namespace

// Numbers stay unique while a chapter has at most 10 levels: an eleventh level of chapter 1 would
// share 11 with chapter 2 level 1.
int StoryLevelManager::LevelStory() { return StoryLevelPanel::levelStory + ChapterPanel::levelChapter * 10 - 10; }

int StoryLevelManager::ReplayLevel() { return PrefsStore::Main().GetInt(ReplayKey()); }

void StoryLevelManager::ReplayLevel(int value) {
  PrefsStore& prefs = PrefsStore::Main();
  prefs.SetInt(ReplayKey(), value);
  prefs.Flush();
}

std::string StoryLevelManager::LevelAssetPath() {
  return "SO_DATA/DataLevel/Chapter" + std::to_string(ChapterPanel::levelChapter) + "/Level" +
         std::to_string(StoryLevelPanel::levelStory);
}

std::optional<SO_DataLevel> StoryLevelManager::LoadLevelAsset() {
  const std::string path = LevelAssetPath();
  std::optional<SO_DataLevel> level = AssetLoader::Main().LoadRecord<SO_DataLevel>(path);
  if (!level) {
    Log::Error("StoryLevelManager: no level asset at " + path + ", back to the level map");
    // The map is already being opened here, so a caller that gets none has no need to do it again.
    BackToLevelMap();
  }
  return level;
}

std::string StoryLevelManager::StoryPath(int chapter, int level) {
  return "Prefabs/Story/Chapter" + std::to_string(chapter) + "/" + std::to_string(chapter) + "_" +
         std::to_string(level);
}

void StoryLevelManager::LoadStory(int _levelChapter, int _index) {
  DestroyCurrentStory();
  UIManager* ui = UIManager::Instance();
  glimmora::StoryLevelPanel* panel = ui ? ui->StoryLevelPanel() : nullptr;
  // LoadStory(0, 3) asks for "Prefabs/Story/Chapter1/1_3". Without a panel the parent is null,
  // which fails like a missing template.
  iStory = InstantiateFirstChild<IStoryBase>("StoryLevelManager", StoryPath(_levelChapter + 1, _index),
                                             panel ? &panel->GetNode() : nullptr);
  if (!iStory) BackToLevelMap();
}

void StoryLevelManager::DestroyCurrentStory() {
  if (!iStory) return;
  IStoryBase* current = iStory;
  // Cleared before the scene is destroyed, so iStory never points at a scene on its way out.
  iStory = nullptr;
  current->ForceDestroyCurStory();
}

}  // namespace glimmora
