#pragma once
// The game's fixed numbers, the sound catalogue and its persistent progress counters. Every
// counter is an int over the preference store (0 when absent); every write stores and flushes.
// Counters are changed as read, add one, write.
#include "game/core/SO_DataSound.h"

namespace glimmora {

class StaticField {
 public:
  StaticField() = delete;

  static constexpr int MaxChapter = 2;
  static constexpr int MaxLevelInChapter = 10;
  static constexpr int GemRewardAds = 600;
  static constexpr const char* kDataSoundPath = "SO_DATA/DataSound";

  // The sound catalogue, read from kDataSoundPath on the first call and held for the process
  // (a new game in the same process reads it again). Missing or unreadable: an empty catalogue,
  // so every sound stays silent, with one error line.
  static const SO_DataSound& so_DataSound();

  // Avatars finished and saved in free creation.
  static int LEVEl_DONE_AVATAR();
  static void LEVEl_DONE_AVATAR(int value);
  // Finished plays: free-creation saves plus story level results.
  static int COMPLETE_LEVEL();
  static void COMPLETE_LEVEL(int value);
  // Started plays: free-creation starts plus duel starts.
  static int TIME_START_GAME_LEVEL();
  static void TIME_START_GAME_LEVEL(int value);
  // Free-creation starts.
  static int LEVEL_CREATE_AVATAR();
  static void LEVEL_CREATE_AVATAR(int value);
  // 1 once the rating popup was offered after play / by the shop.
  static int RATING_LEVEL();
  static void RATING_LEVEL(int value);
  static int RATING_SHOP();
  static void RATING_SHOP(int value);
};

}  // namespace glimmora
