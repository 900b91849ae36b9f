/*
 * Keeps one record of the day's missions, goal and piece reward in memory and writes it to the
 * preferences after a change. LoadData either reads the stored record or has RandomlyMission build
 * a new one, then dates it today. UpdateMission and CheckCompleteDailyMission first pass through
 * CheckNewDay, so they may replace the whole record before doing their own work. LoadData has to
 * run first: CheckNewDay looks at the record in memory, and one without today's date is drawn anew
 * over the stored progress.
 */
#include "game/avatar/DailyMissionManager.h"

#include <vector>

#include "engine/assets/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/io/PrefsStore.h"
#include "game/avatar/UnlockItemManager.h"
#include "game/core/CalendarDate.h"
#include "game/core/StoredText.h"

namespace glimmora {
namespace {

// One playable mission of the pool at `folder`, drawn uniformly; none (logged) for an empty pool.
std::optional<SO_DailyMission> DrawFromPool(const char* folder) {
  std::vector<SO_DailyMission> pool;
  for (auto& [name, mission] : AssetLoader::Main().LoadAllRecords<SO_DailyMission>(folder)) {
    // A mission that fails its check is left out before the draw, so it does not lower the chances
    // of the others.
    if (const std::string problem = GlimmoraRecordCheck(mission); !problem.empty()) {
      Log::Error(std::string("Daily mission ") + folder + "/" + name + " left out: " + problem);
      continue;
    }
    pool.push_back(std::move(mission));
  }
  if (pool.empty()) {
    Log::Error(std::string("No daily missions at ") + folder + ": that row stays empty today");
    return std::nullopt;
  }
  // The empty pool has returned above, so there is at least one entry to pick.
  return pool[static_cast<std::size_t>(Random::Range(0, static_cast<int>(pool.size())))];
}

}  // namespace

void DailyMissionManager::OnCreate() {
  if (auto items = AssetLoader::Main().LoadRecord<SO_DataItemReward>(kItemsDailyMissionPath)) {
    dataItemsDailyMission = std::move(*items);
  } else {
    Log::Error(std::string("No daily mission pieces at ") + kItemsDailyMissionPath + ": the hard row pays diamonds");
  }
}

std::string DailyMissionManager::DayText(const LocalTime& time) { return CalendarDate::Of(time).Format(); }

bool DailyMissionManager::IsNewDay() {
  const std::string today = DayText(WallClock::Now());
  PrefsStore& prefs = PrefsStore::Main();
  const bool known = prefs.HasKey(KEY_DATA_SAVE_DAY);
  // With no date stored yet, today stands in for it and the answer is false. LoadData still draws
  // on a first run, because it finds no stored missions.
  const std::string stored = known ? prefs.GetString(KEY_DATA_SAVE_DAY) : today;
  prefs.SetString(KEY_DATA_SAVE_DAY, today);
  prefs.Flush();
  // Today is already stored by now, so a second call on the same date returns false.
  return stored != today;
}

void DailyMissionManager::LoadData(bool isNewDay) {
  // Called on its own line, not inside the condition below, where a true `isNewDay` would skip it
  // and leave the old date stored.
  const bool newDay = IsNewDay();
  std::optional<DataDailyMission> stored = isNewDay || newDay ? std::nullopt : ReadStored();
  if (stored) {
    dataDailyMission = std::move(*stored);
  } else {
    // Emptied first, because RandomlyMission appends its missions to the list.
    dataDailyMission = {};
    RandomlyMission();
  }
  dataDailyMission.dayMission = DayText(WallClock::Now());
  SaveData();
}

std::optional<DataDailyMission> DailyMissionManager::ReadStored() const {
  const PrefsStore& prefs = PrefsStore::Main();
  if (!prefs.HasKey(KEY_DATA_DAILY_MISSION)) return std::nullopt;
  const std::string text = prefs.GetString(KEY_DATA_DAILY_MISSION);
  JsonResult<DataDailyMission> read = FromJson<DataDailyMission>(text);
  // Fewer than three missions are accepted, since an empty pool leaves its row out of the draw;
  // four or more are refused.
  if (read && read.Value().DataMissions.size() <= kMissionCount) return std::move(read.Value());
  const std::string reason = read ? "more than three missions" : read.Error();
  const std::string keptUnder = KeepUnreadableText(KEY_DATA_DAILY_MISSION_UNREADABLE, text);
  Log::Error(std::string(KEY_DATA_DAILY_MISSION) + ": the stored missions cannot be read (" + reason +
             "); they are kept under " + keptUnder + " and today's missions are drawn anew");
  return std::nullopt;
}

void DailyMissionManager::RandomlyMission() {
  easyMission = DrawFromPool(kEasyPath);
  mediumMission = DrawFromPool(kMediumPath);
  hardMission = DrawFromPool(kHardPath);
  // The order easy, medium, hard becomes the order of the stored list, with no gap for a pool that
  // gave nothing.
  for (const auto* mission : {&easyMission, &mediumMission, &hardMission}) {
    if (*mission) dataDailyMission.DataMissions.push_back(DataMissionItem::From(**mission));
  }
  if (auto goal = AssetLoader::Main().LoadRecord<SO_DailyMission>(kDayMissionPath)) {
    dataDailyMission.DataDayMission = DataMissionItem::From(*goal);
  } else {
    Log::Error(std::string("No all-missions goal at ") + kDayMissionPath + ": it asks for every mission and pays nothing");
    dataDailyMission.DataDayMission = {};
    dataDailyMission.DataDayMission.required = kMissionCount;
  }
  // An empty reward is stored when no candidate piece is left.
  dataDailyMission.DataItemUnlock = RandomItemsDaily().value_or(DataItemUnlock{});
}

std::optional<DataItemUnlock> DailyMissionManager::RandomItemsDaily() {
  MISSION_COMPLETE_IN_DAY(0);
  const UnlockItemManager* unlocks = UnlockItemManager::Instance();
  std::vector<const DataItemUnlock*> candidates;
  for (const DataItemUnlock& entry : dataItemsDailyMission.ListDataItemUnlock) {
    // Entries without pieces are passed over, as the test below needs a first piece.
    if (entry.ListItemsUnlock.empty()) continue;
    const DataItemCharacter& first = entry.ListItemsUnlock.front();
    // The first piece decides for the whole entry, even if later ones are unlocked. Without an
    // unlock manager, each entry that has pieces is a candidate.
    if (!unlocks || !unlocks->CheckItemIsUnlock(first.typeItem, first.idItem)) candidates.push_back(&entry);
  }
  if (candidates.empty()) return std::nullopt;
  return *candidates[static_cast<std::size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
}

bool DailyMissionManager::CheckNewDay() {
  // The dates are compared as text for equality only, so a clock set back to an earlier day also
  // starts a new draw.
  if (dataDailyMission.dayMission == DayText(WallClock::Now())) return false;
  LoadData(true);
  return true;
}

void DailyMissionManager::UpdateMission(int idMission, int amount) {
  // Has to come before the loop, because a new draw replaces the missions the loop walks over and
  // the goal's count.
  CheckNewDay();
  bool changed = false;
  DataMissionItem& goal = dataDailyMission.DataDayMission;
  for (DataMissionItem& mission : dataDailyMission.DataMissions) {
    // Passing over reached missions makes each one advance the goal once. With 3 required and 2
    // counted, an amount of 1 unlocks the mission and adds 1 to the goal; later reports leave both
    // alone.
    if (mission.id != idMission || mission.unlocked) continue;
    // Stored counts are the player's data: a huge one saturates rather than wrapping round.
    mission.count = SaturatingAdd(mission.count, amount);
    changed = true;
    if (mission.count >= mission.required) {
      mission.unlocked = true;
      goal.count = SaturatingAdd(goal.count, 1);
      if (goal.count >= goal.required) goal.unlocked = true;
    }
  }
  if (changed) SaveData();
}

bool DailyMissionManager::CheckCompleteDailyMission() {
  CheckNewDay();
  // Reached and not yet claimed; a reward already received no longer counts.
  const auto claimable = [](const DataMissionItem& mission) { return mission.unlocked && !mission.received; };
  if (claimable(dataDailyMission.DataDayMission)) return true;
  for (const DataMissionItem& mission : dataDailyMission.DataMissions) {
    if (claimable(mission)) return true;
  }
  return false;
}

void DailyMissionManager::SaveData() {
  PrefsStore& prefs = PrefsStore::Main();
  prefs.SetString(KEY_DATA_DAILY_MISSION, ToJson(dataDailyMission));
  prefs.Flush();
}

int DailyMissionManager::MISSION_COMPLETE_IN_DAY() const {
  return PrefsStore::Main().GetInt(KEY_MISSION_COMPLETE_IN_DAY, 0);
}

void DailyMissionManager::MISSION_COMPLETE_IN_DAY(int value) {
  PrefsStore& prefs = PrefsStore::Main();
  prefs.SetInt(KEY_MISSION_COMPLETE_IN_DAY, value);
  prefs.Flush();
}

}  // namespace glimmora
