#pragma once
// How the two story records are stored. Reading: a missing key gives a fresh record; text that
// does not parse is kept under the record's backup key with one error line, and play goes on
// from a fresh record, so a player's progress can still be recovered. Whatever is read is then
// extended to the chapter and level counts with fresh entries; stored entries, also any beyond
// the counts, are all kept.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "engine/io/PrefsStore.h"
#include "game/core/StaticField.h"
#include "game/core/StoredText.h"
#include "game/story/DataChapterLevel.h"
#include "game/story/DataReward.h"

namespace glimmora {

// Grows `chapters` to the chapter count and each chapter's `levels` list to the level count.
template <class Chapter, class Level>
void FitToChapters(std::vector<Chapter>& chapters, std::vector<Level> Chapter::* levels) {
  if (chapters.size() < StaticField::MaxChapter) chapters.resize(StaticField::MaxChapter);
  for (Chapter& chapter : chapters) {
    std::vector<Level>& list = chapter.*levels;
    if (list.size() < StaticField::MaxLevelInChapter) list.resize(StaticField::MaxLevelInChapter);
  }
}
inline void FitToChapters(DataChapterLevel& record) { FitToChapters(record.dataLevels, &DataLevel::dataItemLevels); }
inline void FitToChapters(DataReward& record) { FitToChapters(record.dataChapters, &DataRewardChapter::dataLevels); }

// A record with fresh entries for every chapter and level.
template <class T>
T FreshStoryRecord() {
  T record;
  FitToChapters(record);
  return record;
}

template <class T>
T LoadStoryRecord(std::string_view key, std::string_view backupKey) {
  const PrefsStore& prefs = PrefsStore::Main();
  if (!prefs.HasKey(key)) return FreshStoryRecord<T>();
  const std::string text = prefs.GetString(key);
  JsonResult<T> read = FromJson<T>(text);
  if (!read) {
    const std::string keptUnder = KeepUnreadableText(backupKey, text);
    Log::Error(std::string(key) + ": the stored story record cannot be read (" + read.Error() +
               "); it is kept under " + keptUnder + " and play starts from a fresh record");
    return FreshStoryRecord<T>();
  }
  FitToChapters(read.Value());
  return std::move(read.Value());
}

// Writes `record` under `key` and flushes.
template <class T>
void SaveStoryRecord(std::string_view key, const T& record) {
  PrefsStore& prefs = PrefsStore::Main();
  prefs.SetString(key, ToJson(record));
  prefs.Flush();
}

}  // namespace glimmora
