#pragma once
// The story stars record (per chapter the next level, per level the best stars) and the level
// map of the chapter on screen. The record is read when the manager is created and written only
// by SaveData; the map views change it in place.
#include <string>

#include "game/core/SingletonDontDestroy.h"
#include "game/story/DataChapterLevel.h"

namespace glimmora {

class IChapterLevel;

class ChapterLevelManager : public SingletonDontDestroy<ChapterLevelManager> {
 public:
  static constexpr const char* KEY_DATA_CHAPTER_LEVEL = "KEY_DATA_CHAPTER_LEVEL";
  // Where stored text that cannot be read is kept.
  static constexpr const char* KEY_DATA_CHAPTER_LEVEL_UNREADABLE = "KEY_DATA_CHAPTER_LEVEL_UNREADABLE";

  DataChapterLevel data;
  IChapterLevel* iChapterLevel = nullptr;  // the map on screen, or none

  // "Prefabs/ChapterLevel/Chapter" + chapter (from 1): the chapter's level map template.
  static std::string ChapterLevelPath(int chapter);

  // The stored record, extended to the chapter and level counts; a fresh one when absent or
  // unreadable (unreadable text is kept under the backup key, with one error line).
  void LoadData();
  // Every chapter at level 1 with no stars; not stored.
  static DataChapterLevel CreateNewData();
  // Stores the record and flushes.
  void SaveData();
  // The level's entry (chapter and level numbers from 1, within the counts).
  DataItemLevel& LoadDataById(int chapterLevel, int storyLevel);

  // Replaces the map on screen with the chapter's (index from 0) under the level map screen,
  // shows it from the live record and starts the chapter's music. A missing template: one error
  // line and the level map screen closes, back onto the chapter screen.
  void LoadChapterLevel(int _level);
  // Removes the map on screen, if any.
  void DestroyCurrent();

 protected:
  void OnCreate() override { LoadData(); }
};

}  // namespace glimmora
