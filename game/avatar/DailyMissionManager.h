#pragma once
// The daily missions: each local day one mission is drawn from each authored pool (easy,
// medium, hard), with the all-missions goal and, for the hard row, a piece the player has not
// unlocked yet. Game events report progress by mission id; a mission whose count reaches its
// requirement becomes claimable and advances the goal. The record is drawn anew when the local
// date changes: at start, and whenever the manager is used on a later date than the draw's, so
// play after midnight always counts into the new day's missions.
//
// The manager sits with the other records, below the editor and the story, so the buy popup,
// the save screen and the result screens can report to it.
#include <optional>
#include <string>

#include "engine/platform/WallClock.h"
#include "game/avatar/DataDailyMission.h"
#include "game/avatar/SO_DataItemReward.h"
#include "game/core/SingletonDontDestroy.h"

namespace glimmora {

class DailyMissionManager : public SingletonDontDestroy<DailyMissionManager> {
 public:
  static constexpr const char* KEY_DATA_DAILY_MISSION = "KEY_DATA_DAILY_MISSION";
  static constexpr const char* KEY_DATA_SAVE_DAY = "KEY_DATA_SAVE_DAY";
  static constexpr const char* KEY_MISSION_COMPLETE_IN_DAY = "MISSION_COMPLETE_IN_DAY";
  // Where a stored record that cannot be read is kept.
  static constexpr const char* KEY_DATA_DAILY_MISSION_UNREADABLE = "KEY_DATA_DAILY_MISSION_UNREADABLE";
  static constexpr const char* kEasyPath = "SO_DATA/DataDailyMission/Easy";
  static constexpr const char* kMediumPath = "SO_DATA/DataDailyMission/Medium";
  static constexpr const char* kHardPath = "SO_DATA/DataDailyMission/Hard";
  static constexpr const char* kDayMissionPath = "SO_DATA/DataDailyMission/DataMissionDay";
  static constexpr const char* kItemsDailyMissionPath = "SO_DATA/DataItemReward/DataItemsDailyMission";
  static constexpr int kMissionCount = 3;

  // What the game reports, by mission id.
  static constexpr int kPieceByVideo = 1;   // a piece taken for a video in the buy popup
  static constexpr int kThreeStars = 2;     // a story level won with three stars
  static constexpr int kLevelDiamonds = 3;  // a level's diamonds collected (the base amount)
  static constexpr int kLevelPlayed = 4;    // a story level's result shown
  static constexpr int kAvatarSaved = 5;    // an avatar saved in free creation

  std::optional<SO_DailyMission> easyMission, mediumMission, hardMission;  // the day's draws
  DataDailyMission dataDailyMission;
  SO_DataItemReward dataItemsDailyMission;  // authored: the candidate piece rewards

  // Runs the new-day test, then draws anew (when `isNewDay`, the test says so, or nothing is
  // stored or readable) or reads the stored record; dates it today and saves.
  void LoadData(bool isNewDay);
  // Adds `amount` to every mission of kind `idMission` not yet reached, after drawing anew if
  // the date has changed since the draw.
  void UpdateMission(int idMission, int amount);
  // Something can be claimed today: a reached mission or goal not yet claimed.
  bool CheckCompleteDailyMission();
  // Draws anew when today is not the record's date; true when it did.
  bool CheckNewDay();
  // Stores the record and flushes.
  void SaveData();
  // Stores today as the last checked date; true when a different date was stored before.
  bool IsNewDay();
  // A fresh record: one mission from each pool and the goal, with the day's piece.
  void RandomlyMission();
  // Resets the day's all-missions claims and draws the day's piece among the candidates whose
  // first piece is still locked; none when every candidate is unlocked.
  std::optional<DataItemUnlock> RandomItemsDaily();

  int MISSION_COMPLETE_IN_DAY() const;
  void MISSION_COMPLETE_IN_DAY(int value);

  // A local date as the record stores it (CalendarDate's "2026-12-25"): the same on every
  // device and in every language, so only a real change of date starts a new day.
  static std::string DayText(const LocalTime& time);

 protected:
  void OnCreate() override;

 private:
  // Reads the stored record; none (with the text kept aside) when it cannot be used.
  std::optional<DataDailyMission> ReadStored() const;
};

}  // namespace glimmora
