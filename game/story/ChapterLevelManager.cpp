/*
 * Owns the stars record in memory and swaps the level map that shows it. LoadChapterLevel removes
 * the old map, builds the new one under the panel and hands it a reference into the record. What
 * the map changes there reaches storage only through SaveData.
 */
#include "game/story/ChapterLevelManager.h"

#include "engine/core/Log.h"
#include "game/core/UIManager.h"
#include "game/home/AudioManager.h"
#include "game/story/ChapterLevelPanel.h"
#include "game/story/IChapterLevel.h"
#include "game/story/StoredStoryRecord.h"
#include "game/story/StoryTemplate.h"

namespace glimmora {

std::string ChapterLevelManager::ChapterLevelPath(int chapter) {
  return "Prefabs/ChapterLevel/Chapter" + std::to_string(chapter);
}

void ChapterLevelManager::LoadData() {
  data = LoadStoryRecord<DataChapterLevel>(KEY_DATA_CHAPTER_LEVEL, KEY_DATA_CHAPTER_LEVEL_UNREADABLE);
}

DataChapterLevel ChapterLevelManager::CreateNewData() { return FreshStoryRecord<DataChapterLevel>(); }

void ChapterLevelManager::SaveData() { SaveStoryRecord(KEY_DATA_CHAPTER_LEVEL, data); }

DataItemLevel& ChapterLevelManager::LoadDataById(int chapterLevel, int storyLevel) {
  // Both numbers drop by one to become indexes: chapter 2, level 5 is
  // dataLevels[1].dataItemLevels[4].
  return data.dataLevels[static_cast<std::size_t>(chapterLevel - 1)]
      .dataItemLevels[static_cast<std::size_t>(storyLevel - 1)];
}

void ChapterLevelManager::LoadChapterLevel(int _level) {
  DestroyCurrent();
  UIManager* ui = UIManager::Instance();
  ChapterLevelPanel* panel = ui ? ui->ChapterLevelPanel() : nullptr;
  // The sign is tested before the cast, as a negative index would turn into a huge unsigned one.
  const bool known = _level >= 0 && static_cast<std::size_t>(_level) < data.dataLevels.size();
  iChapterLevel = known ? InstantiateFirstChild<IChapterLevel>("ChapterLevelManager", ChapterLevelPath(_level + 1),
                                                                 panel ? &panel->GetNode() : nullptr)
                        : nullptr;
  if (!iChapterLevel) {
    // Back onto the chapter screen, which stays shown under the level map screen.
    if (!known) Log::Error("ChapterLevelManager: there is no chapter " + std::to_string(_level + 1));
    if (ui) ui->ActiveChapterLevelPanel(false);
    return;
  }
  // The map keeps a pointer to this entry, so the record must not be reloaded or resized while the
  // map is shown.
  iChapterLevel->SetData(data.dataLevels[static_cast<std::size_t>(_level)], _level);
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayMusicChapter(_level);
}

void ChapterLevelManager::DestroyCurrent() {
  if (!iChapterLevel) return;
  IChapterLevel* current = iChapterLevel;
  // Cleared before the destroy call, so nothing reached from there finds a map that is on its way
  // out.
  iChapterLevel = nullptr;
  current->ForceDestroyChapterLevel();
}

}  // namespace glimmora
