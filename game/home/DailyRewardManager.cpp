/*
 * Derives each reward day's state from two things: the number of dates since the first play, and
 * the stored claimed mark. LoadData has to run before any query, because it sizes the record and
 * sets dateFirstPlay. StatusOf holds the rule, and CheckNotiDailyReward and CanClaim only
 * interpret its answer.
 */
#include "game/home/DailyRewardManager.h"

#include "engine/core/Log.h"
#include "engine/io/PrefsStore.h"
#include "engine/platform/WallClock.h"
#include "game/core/GameManager.h"
#include "game/core/StoredText.h"

namespace glimmora {
namespace {

DataDailyReward ReadRecord() {
  const PrefsStore& prefs = PrefsStore::Main();
  const char* key = DailyRewardManager::KEY_DATA_DAILY_REWARD;
  if (!prefs.HasKey(key)) return {};
  const std::string text = prefs.GetString(key);
  JsonResult<DataDailyReward> read = FromJson<DataDailyReward>(text);
  if (read) return std::move(read.Value());
  // Has to happen before returning, because LoadData saves straight afterwards and overwrites the
  // same key.
  const std::string keptUnder = KeepUnreadableText(DailyRewardManager::KEY_DATA_DAILY_REWARD_UNREADABLE, text);
  Log::Error(std::string(key) + ": the stored seven-day reward cannot be read (" + read.Error() + "); it is kept under " +
             keptUnder + " and the days start unclaimed");
  return {};
}

// Counts local dates, not 24-hour spans: after a first run at 23:50, 00:10 is already the next
// day.
std::int64_t Today() { return CalendarDate::Of(WallClock::Now()).DayNumber(); }

}  // namespace

void DailyRewardManager::LoadData() {
  data = ReadRecord();
  // Only ever grows the list. Added entries start as undue, and existing ones keep their claimed
  // mark.
  if (data.dataItemDaily.size() < kDays) data.dataItemDaily.resize(kDays);
  SaveData();
  GetDayFirstPlay();
}

void DailyRewardManager::SaveData() {
  PrefsStore& prefs = PrefsStore::Main();
  prefs.SetString(KEY_DATA_DAILY_REWARD, ToJson(data));
  prefs.Flush();
}

void DailyRewardManager::GetDayFirstPlay() {
  PrefsStore& prefs = PrefsStore::Main();
  GameManager* game = GameManager::Instance();
  const bool played = game && game->FIRST_TIME_PLAY() != 0;
  // Both the flag and the key are needed. If either is missing, today becomes the first day.
  if (played && prefs.HasKey(KEY_DATA_TIME_FIRST_PLAY)) {
    dayFirstPlay = prefs.GetString(KEY_DATA_TIME_FIRST_PLAY);
    if (std::optional<CalendarDate> date = CalendarDate::Parse(dayFirstPlay)) {
      dateFirstPlay = *date;
      return;
    }
    // The unreadable text is set aside here, before the code below stores today's date under its
    // key.
    const std::string keptUnder = KeepUnreadableText(KEY_DATA_DAY_FIRST_PLAY_UNREADABLE, dayFirstPlay);
    Log::Error(std::string(KEY_DATA_TIME_FIRST_PLAY) + ": \"" + dayFirstPlay + "\" is not a date; it is kept under " +
               keptUnder + " and today counts as the first day (claimed days stay claimed)");
  }
  if (game) game->FIRST_TIME_PLAY(1);
  dateFirstPlay = CalendarDate::Of(WallClock::Now());
  dayFirstPlay = dateFirstPlay.Format();
  prefs.SetString(KEY_DATA_TIME_FIRST_PLAY, dayFirstPlay);
  prefs.Flush();
}

int DailyRewardManager::GetDayCurrent() const {
  const std::int64_t days = Today() - dateFirstPlay.DayNumber();
  // Far beyond the calendar either way means the same as just beyond it.
  if (days > kDays * 2) return kDays * 2;
  if (days < -1) return -1;
  // With kDays at 7 the value now lies between -1 and 14, so the narrowing loses nothing.
  return static_cast<int>(days);
}

bool DailyRewardManager::CheckNotiDailyReward() const {
  const int today = GetDayCurrent();
  return today >= 0 && today < kDays && StatusOf(today) == DailyRewardStatus::current;
}

// With today at 3 and nothing claimed, index 1 is unclaimed, 3 is current and 5 is undue. The
// claimed mark is tested before the date, so it wins even when the clock is set back.
DailyRewardStatus DailyRewardManager::StatusOf(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= data.dataItemDaily.size()) return DailyRewardStatus::undue;
  if (data.dataItemDaily[static_cast<std::size_t>(index)].status == DailyRewardStatus::claimed) return DailyRewardStatus::claimed;
  const int today = GetDayCurrent();
  if (today < 0 || index > today) return DailyRewardStatus::undue;
  return index == today ? DailyRewardStatus::current : DailyRewardStatus::unclaimed;
}

bool DailyRewardManager::CanClaim(int index) const {
  const DailyRewardStatus status = StatusOf(index);
  return status == DailyRewardStatus::current || status == DailyRewardStatus::unclaimed;
}

// Checks the index but not the date, so CanClaim has to be asked first.
void DailyRewardManager::Claim(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= data.dataItemDaily.size()) return;
  data.dataItemDaily[static_cast<std::size_t>(index)].status = DailyRewardStatus::claimed;
  SaveData();
}

}  // namespace glimmora
