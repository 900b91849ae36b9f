// The seven-day reward's calendar: the stored first-play date, the day number on the game's
// local wall clock, each day's state and the home dot, and what a damaged store gives.
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/WallClock.h"
#include "game/core/GameManager.h"
#include "game/core/CalendarDate.h"
#include "game/home/DailyRewardManager.h"
#include "tests/testkit/GameTest.h"

namespace glimmora {
namespace {

using enum DailyRewardStatus;

void SetClock(const char* localMoment) {
  const std::optional<LocalTime> time = ParseLocalTime(localMoment);
  ASSERT_TRUE(time) << localMoment;
  WallClock::StartAt(time->unixSeconds);
}

TEST(CalendarDate, ReadsOnlyRealDatesInTheStoredForm) {
  struct Case {
    const char* text;
    bool valid;
  };
  const Case cases[] = {
      {"2026-03-10", true},  {"2024-02-29", true},  {"2000-02-29", true},  {"0001-01-01", true},
      {"2023-02-29", false}, {"1900-02-29", false}, {"2026-04-31", false}, {"2026-13-01", false},
      {"2026-00-10", false}, {"2026-3-10", false},  {"10/03/2026", false}, {"2026-03-10 00:00:00", false},
      {"", false},           {"2026-03-1x", false}, {"+026-03-10", false},
  };
  for (const Case& c : cases) {
    const std::optional<CalendarDate> date = CalendarDate::Parse(c.text);
    EXPECT_EQ(date.has_value(), c.valid) << c.text;
    if (date) {
      EXPECT_EQ(date->Format(), c.text);
    }
  }
}

TEST(CalendarDate, CountsWholeDaysAcrossMonthsYearsAndLeapDays) {
  EXPECT_EQ((CalendarDate{1970, 1, 1}.DayNumber()), 0);
  EXPECT_EQ((CalendarDate{1969, 12, 31}.DayNumber()), -1);
  EXPECT_EQ((CalendarDate{2000, 3, 1}.DayNumber() - CalendarDate{2000, 2, 28}.DayNumber()), 2);
  EXPECT_EQ((CalendarDate{1900, 3, 1}.DayNumber() - CalendarDate{1900, 2, 28}.DayNumber()), 1);
  EXPECT_EQ((CalendarDate{2027, 1, 2}.DayNumber() - CalendarDate{2026, 12, 28}.DayNumber()), 5);
  EXPECT_EQ((CalendarDate{2025, 1, 1}.DayNumber() - CalendarDate{2024, 1, 1}.DayNumber()), 366);
}

class DailyRewardCalendar : public testkit::GameTest {
 protected:
  ~DailyRewardCalendar() override { WallClock::UseSystemClock(); }

  DailyRewardManager& Load() {
    DailyRewardManager& manager = *DailyRewardManager::Instance();
    manager.LoadData();
    return manager;
  }
  static std::vector<DailyRewardStatus> Statuses(const DailyRewardManager& manager) {
    std::vector<DailyRewardStatus> statuses;
    for (int i = 0; i < DailyRewardManager::kDays; ++i) statuses.push_back(manager.StatusOf(i));
    return statuses;
  }
};

TEST_F(DailyRewardCalendar, FirstRunStoresTodayInOneFixedFormAndAFreshRecord) {
  SetClock("2026-03-10T23:59:30");
  DailyRewardManager& manager = Load();
  EXPECT_EQ(prefs->GetString(DailyRewardManager::KEY_DATA_TIME_FIRST_PLAY), "2026-03-10");
  EXPECT_EQ(GameManager::Instance()->FIRST_TIME_PLAY(), 1);
  EXPECT_EQ(prefs->GetString(DailyRewardManager::KEY_DATA_DAILY_REWARD),
            R"({"dataItemDaily":[{"status":3},{"status":3},{"status":3},{"status":3},{"status":3},{"status":3},{"status":3}]})");
  EXPECT_EQ(manager.GetDayCurrent(), 0);

  // Past midnight is the next day, and a later start reads the stored date back.
  WallClock::Advance(60);
  EXPECT_EQ(manager.GetDayCurrent(), 1);
  RestartGame();
  EXPECT_EQ(Load().GetDayCurrent(), 1);
  EXPECT_EQ(prefs->GetString(DailyRewardManager::KEY_DATA_TIME_FIRST_PLAY), "2026-03-10");
}

TEST_F(DailyRewardCalendar, EachDayFollowsTheDateAndTheDotOnlyTodaysFreeReward) {
  SetClock("2026-03-10T10:00:00");
  DailyRewardManager& manager = Load();
  struct Case {
    const char* now;
    std::vector<DailyRewardStatus> statuses;
    bool dot;
  };
  const Case cases[] = {
      {"2026-03-10T10:00:00", {current, undue, undue, undue, undue, undue, undue}, true},
      {"2026-03-12T08:00:00", {unclaimed, unclaimed, current, undue, undue, undue, undue}, true},
      {"2026-03-16T23:00:00", {unclaimed, unclaimed, unclaimed, unclaimed, unclaimed, unclaimed, current}, true},
      {"2026-03-17T00:00:00", std::vector<DailyRewardStatus>(7, unclaimed), false},
      {"2027-03-17T00:00:00", std::vector<DailyRewardStatus>(7, unclaimed), false},
      {"2026-03-09T23:59:59", std::vector<DailyRewardStatus>(7, undue), false},
      {"2020-01-01T12:00:00", std::vector<DailyRewardStatus>(7, undue), false},
  };
  for (const Case& c : cases) {
    SetClock(c.now);
    EXPECT_EQ(Statuses(manager), c.statuses) << c.now;
    EXPECT_EQ(manager.CheckNotiDailyReward(), c.dot) << c.now;
  }
}

TEST_F(DailyRewardCalendar, AClaimedDayStaysClaimedWhereverTheClockGoes) {
  SetClock("2026-03-10T10:00:00");
  DailyRewardManager& manager = Load();
  ASSERT_TRUE(manager.CanClaim(0));
  manager.Claim(0);
  EXPECT_FALSE(manager.CanClaim(0));
  EXPECT_FALSE(manager.CheckNotiDailyReward());
  EXPECT_FALSE(manager.CanClaim(1));  // tomorrow is out of reach today

  for (const char* now : {"2026-03-01T10:00:00", "2026-03-11T10:00:00", "2026-03-30T10:00:00", "2026-03-10T10:00:00"}) {
    SetClock(now);
    EXPECT_EQ(manager.StatusOf(0), claimed) << now;
    EXPECT_FALSE(manager.CanClaim(0)) << now;
  }
  RestartGame();
  EXPECT_EQ(Load().StatusOf(0), claimed);
}

TEST_F(DailyRewardCalendar, DamagedStoredTextIsKeptAsideAndPlayGoesOn) {
  SetClock("2026-03-12T10:00:00");
  prefs->SetString(DailyRewardManager::KEY_DATA_DAILY_REWARD, "{not json");
  prefs->SetString(DailyRewardManager::KEY_DATA_TIME_FIRST_PLAY, "10/03/2026 00:00:00");
  GameManager::Instance()->FIRST_TIME_PLAY(1);
  LogCapture log;
  DailyRewardManager& manager = Load();
  EXPECT_EQ(log.CountErrors(), 2);
  EXPECT_EQ(prefs->GetString(DailyRewardManager::KEY_DATA_DAILY_REWARD_UNREADABLE), "{not json");
  EXPECT_EQ(prefs->GetString(DailyRewardManager::KEY_DATA_DAY_FIRST_PLAY_UNREADABLE), "10/03/2026 00:00:00");
  EXPECT_EQ(prefs->GetString(DailyRewardManager::KEY_DATA_TIME_FIRST_PLAY), "2026-03-12");
  EXPECT_EQ(manager.data.dataItemDaily.size(), 7u);
  EXPECT_EQ(manager.StatusOf(0), current);
}

TEST_F(DailyRewardCalendar, AShortStoredRecordGetsItsSevenDaysAndKeepsItsClaims) {
  SetClock("2026-03-12T10:00:00");
  prefs->SetString(DailyRewardManager::KEY_DATA_DAILY_REWARD, R"({"dataItemDaily":[{"status":2},{"status":1}]})");
  prefs->SetString(DailyRewardManager::KEY_DATA_TIME_FIRST_PLAY, "2026-03-10");
  GameManager::Instance()->FIRST_TIME_PLAY(1);
  DailyRewardManager& manager = Load();
  EXPECT_EQ(Statuses(manager), (std::vector<DailyRewardStatus>{unclaimed, claimed, current, undue, undue, undue, undue}));
}

}  // namespace
}  // namespace glimmora
