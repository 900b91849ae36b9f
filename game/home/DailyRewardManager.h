#pragma once
// The seven-day reward's record and calendar. Day 1 is the local date the game first ran, day 2
// the next date, and so on; the calendar never restarts. Today's reward is free, a past day not
// yet claimed can still be claimed by video, a day not reached cannot be touched. A device clock
// set before the first day gives a negative day number: every day is then out of reach, until
// the clock is right again.
//
// A claimed day stays claimed whatever the clock says, so no day is ever claimed twice.
#include <string>

#include "game/core/SingletonDontDestroy.h"
#include "game/core/CalendarDate.h"
#include "game/home/DataDailyReward.h"

namespace glimmora {

class DailyRewardManager : public SingletonDontDestroy<DailyRewardManager> {
 public:
  static constexpr int kDays = 7;
  static constexpr const char* KEY_DATA_DAILY_REWARD = "KEY_DATA_DAILY_REWARD";
  static constexpr const char* KEY_DATA_TIME_FIRST_PLAY = "KEY_DATA_DAY_FIRST_PLAY";
  // Where a stored record or date that cannot be read is kept, so it can still be recovered.
  static constexpr const char* KEY_DATA_DAILY_REWARD_UNREADABLE = "KEY_DATA_DAILY_REWARD_UNREADABLE";
  static constexpr const char* KEY_DATA_DAY_FIRST_PLAY_UNREADABLE = "KEY_DATA_DAY_FIRST_PLAY_UNREADABLE";

  DataDailyReward data;          // shared by reference with the popup
  std::string dayFirstPlay;      // the stored first-play date, "YYYY-MM-DD"
  CalendarDate dateFirstPlay{};  // the same, read

  // Reads the record (a fresh one when absent or unreadable), gives it its seven days, stores
  // it, then establishes the first-play date.
  void LoadData();
  // Stores the record and flushes.
  void SaveData();
  // Reads the stored first-play date, or makes today the first day and stores it.
  void GetDayFirstPlay();
  // Today's day number from 0 (the first day of play); negative when the clock is earlier.
  int GetDayCurrent() const;
  // Whether today has a free reward not yet claimed (the home dot and the claim button).
  bool CheckNotiDailyReward() const;
  // What day `index` (0-based) is today: claimed stays claimed, else it follows the date.
  DailyRewardStatus StatusOf(int index) const;
  // Whether day `index` can be claimed now: it is today or a missed day, not claimed yet.
  bool CanClaim(int index) const;
  // Marks day `index` claimed and stores the record.
  void Claim(int index);
};

}  // namespace glimmora
