// The daily missions' record: the day's draw, progress by mission id, the all-missions goal,
// the day's piece and a new draw whenever the local date moves on.
#include <fstream>
#include <string>

#include "engine/assets/AssetLoader.h"
#include "engine/platform/WallClock.h"
#include "game/avatar/DailyMissionManager.h"
#include "game/avatar/UnlockItemManager.h"
#include "tests/testkit/GameTest.h"
#include "tests/testkit/TempDir.h"

namespace glimmora {
namespace {

using enum TypeItem;

// Wraps a single piece, with -1 for no colour, in the bundle form that UnlockNewItem takes.
DataItemUnlock Bundle(TypeItem typeItem, int idItem) {
  DataItemUnlock bundle;
  bundle.ListItemsUnlock = {{typeItem, idItem, -1}};
  return bundle;
}

// One mission per pool, so every draw is known: save 1 avatar (easy), collect 30 diamonds
// (medium), save 2 avatars paying a piece (hard); the goal asks for all three.
class DailyMissionManagerTest : public testkit::GameTest {
 protected:
  DailyMissionManagerTest() {
    // Easy and hard share id 5, so one report of a saved avatar counts towards both; the medium
    // mission has id 3 to itself.
    Write("SO_DATA/DataDailyMission/Easy/save.json", R"({"id":5,"required":1,"rewardGem":20,"decription":"SAVE"})");
    Write("SO_DATA/DataDailyMission/Medium/gems.json", R"({"id":3,"required":30,"rewardGem":50,"decription":"GEMS"})");
    Write("SO_DATA/DataDailyMission/Hard/saves.json",
          R"({"id":5,"required":2,"rewardGem":90,"isDropItem":true,"decription":"SAVES"})");
    Write("SO_DATA/DataDailyMission/DataMissionDay.json", R"({"id":0,"required":3,"rewardGem":100,"decription":"ALL"})");
    // Here 12 stands for necklace and 16 for wings, so the day's piece is either necklace 8 or
    // wings 7.
    Write("SO_DATA/DataItemReward/DataItemsDailyMission.json",
          R"({"ListDataItemUnlock":[{"itemShow":{"typeItem":12,"idItem":8},"ListItemsUnlock":[{"typeItem":12,"idItem":8}]},
                                    {"itemShow":{"typeItem":16,"idItem":7},"ListItemsUnlock":[{"typeItem":16,"idItem":7}]}]})");
    host.Attach({}, {.assets = &assets});
    SetClock("2026-12-25T10:00:00");
    // Both daily pieces have their ids in these lists and so start out locked; the 6s belong to no
    // daily piece.
    UnlockItemManager::Instance()->dataIDReward.IDRewardDictionary = {{necklace, {6, 8}}, {wings, {6, 7}}};
  }
  ~DailyMissionManagerTest() override { WallClock::UseSystemClock(); }

  void Write(const std::string& path, const std::string& text) {
    // Writing to an existing path replaces the file, which lets a test swap one mission before
    // LoadData reads it.
    std::filesystem::create_directories((dir / path).parent_path());
    std::ofstream(dir / path) << text;
  }
  // The text is local time, because a new day begins at local midnight.
  static void SetClock(const char* local) { WallClock::StartAt(ParseLocalTime(local)->unixSeconds); }
  // The instance is fetched on each call, so the helpers still reach the right manager after
  // RestartGame.
  DailyMissionManager& Missions() { return *DailyMissionManager::Instance(); }
  DataDailyMission& Record() { return Missions().dataDailyMission; }
  // The manager as a new process finds it: read from the store.
  DailyMissionManager& Restarted() {
    RestartGame();
    // These ids were set by hand rather than loaded, so they are needed again before LoadData may
    // draw a piece.
    UnlockItemManager::Instance()->dataIDReward.IDRewardDictionary = {{necklace, {6, 8}}, {wings, {6, 7}}};
    Missions().LoadData(false);
    return Missions();
  }

  testkit::TempDir dir;
  AssetLoader assets{{dir.Path()}};
};

TEST_F(DailyMissionManagerTest, FirstStartStoresTheDayAndDrawsOneMissionOfEachPool) {
  EXPECT_FALSE(Missions().IsNewDay());  // no day stored yet: not a new day
  // The key is deleted so that LoadData still meets a first start, even if the check above stored
  // the day.
  prefs->DeleteKey(DailyMissionManager::KEY_DATA_SAVE_DAY);
  Missions().LoadData(false);
  EXPECT_EQ(prefs->GetString(DailyMissionManager::KEY_DATA_SAVE_DAY), "2026-12-25");
  ASSERT_EQ(Record().DataMissions.size(), 3u);
  // Rows come in pool order: easy, medium, hard.
  EXPECT_EQ(Record().DataMissions[0].decription, "SAVE");
  EXPECT_EQ(Record().DataMissions[1].decription, "GEMS");
  EXPECT_EQ(Record().DataMissions[2].decription, "SAVES");
  EXPECT_EQ(Record().DataDayMission.required, 3);
  EXPECT_EQ(Record().dayMission, "2026-12-25");
  // One of the two bundles is drawn, and either one holds a single piece.
  EXPECT_EQ(Record().DataItemUnlock.ListItemsUnlock.size(), 1u);
  EXPECT_TRUE(prefs->HasKey(DailyMissionManager::KEY_DATA_DAILY_MISSION));
}

TEST_F(DailyMissionManagerTest, ProgressCompletesMissionsAndTheGoalAndTheDotWaitsForEveryClaim) {
  Missions().LoadData(false);
  Missions().UpdateMission(DailyMissionManager::kAvatarSaved, 1);  // easy done, hard 1 of 2
  EXPECT_TRUE(Record().DataMissions[0].unlocked);
  EXPECT_EQ(Record().DataMissions[2].count, 1);
  EXPECT_FALSE(Record().DataMissions[2].unlocked);
  Missions().UpdateMission(DailyMissionManager::kAvatarSaved, 1);  // the reached easy one stays at 1
  EXPECT_EQ(Record().DataMissions[0].count, 1);
  EXPECT_TRUE(Record().DataMissions[2].unlocked);
  // 50 diamonds complete the 30-diamond mission in one report, past its requirement.
  Missions().UpdateMission(DailyMissionManager::kLevelDiamonds, 50);
  EXPECT_EQ(Record().DataMissions[1].count, 50);
  EXPECT_TRUE(Record().DataMissions[1].unlocked);
  // The goal counts completed missions, not reports: all three are done, so it stands at 3 of 3.
  EXPECT_EQ(Record().DataDayMission.count, 3);
  EXPECT_TRUE(Record().DataDayMission.unlocked);
  // A completed mission no longer counts, so it is reopened by hand. 50 + 2,147,483,600 is
  // 2,147,483,650, three past the largest 32-bit int, and the count must stop at the limit instead
  // of wrapping to a negative number.
  Record().DataMissions[1].unlocked = false;
  Missions().UpdateMission(DailyMissionManager::kLevelDiamonds, 2147483600);  // a stored count near the limit
  EXPECT_EQ(Record().DataMissions[1].count, 2147483647);

  // Here unlocked means reached and received means claimed. The dot stays on while something
  // reached is still unclaimed, and that includes the goal after the last mission.
  for (DataMissionItem& mission : Record().DataMissions) {
    EXPECT_TRUE(Missions().CheckCompleteDailyMission());
    mission.received = true;
  }
  EXPECT_TRUE(Missions().CheckCompleteDailyMission());  // the goal is still to claim
  Record().DataDayMission.received = true;
  EXPECT_FALSE(Missions().CheckCompleteDailyMission());
}

TEST_F(DailyMissionManagerTest, ARestartKeepsTheDayAndALaterDateDrawsAnew) {
  Missions().LoadData(false);
  Missions().UpdateMission(DailyMissionManager::kAvatarSaved, 1);
  // With an argument this sets the day's counter; without one it reads it. The value is stored, so
  // it survives the restart below.
  Missions().MISSION_COMPLETE_IN_DAY(1);

  EXPECT_TRUE(Restarted().dataDailyMission.DataMissions[0].unlocked);
  EXPECT_EQ(Missions().MISSION_COMPLETE_IN_DAY(), 1);

  // A later date at load time brings a new draw with fresh progress and sets the day's counter
  // back to 0.
  SetClock("2026-12-26T08:00:00");
  EXPECT_FALSE(Restarted().dataDailyMission.DataMissions[0].unlocked);
  EXPECT_EQ(Record().dayMission, "2026-12-26");
  EXPECT_EQ(Missions().MISSION_COMPLETE_IN_DAY(), 0);
}

TEST_F(DailyMissionManagerTest, PlayAfterMidnightCountsIntoTheNewDaysMissions) {
  SetClock("2026-12-25T23:59:59");
  Missions().LoadData(false);
  Missions().UpdateMission(DailyMissionManager::kLevelDiamonds, 10);
  // The clock now reads 00:00:01 of the next day and LoadData is not called again, so
  // UpdateMission itself must notice the date and draw before it counts. Counting first would lose
  // the saved avatar along with the old missions.
  WallClock::Advance(2);
  Missions().UpdateMission(DailyMissionManager::kAvatarSaved, 1);
  EXPECT_EQ(Record().dayMission, "2026-12-26");
  EXPECT_EQ(Record().DataMissions[1].count, 0);  // yesterday's diamonds are gone with yesterday
  EXPECT_TRUE(Record().DataMissions[0].unlocked);
  EXPECT_EQ(prefs->GetString(DailyMissionManager::KEY_DATA_SAVE_DAY), "2026-12-26");
}

TEST_F(DailyMissionManagerTest, TheDaysPieceIsOneStillLockedOrNone) {
  UnlockItemManager& unlocks = *UnlockItemManager::Instance();
  unlocks.UnlockNewItem(Bundle(necklace, 8));
  // The draw is random, so one try proves little. If the unlocked necklace were still in an even
  // draw between the two, ten wings in a row would come up only once in 1,024 runs.
  for (int draw = 0; draw < 10; ++draw) {
    const std::optional<DataItemUnlock> piece = Missions().RandomItemsDaily();
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->ListItemsUnlock.front().typeItem, wings);
  }
  unlocks.UnlockNewItem(Bundle(wings, 7));
  // The counter is set to 2 to show a side effect: asking for a piece puts it back to 0, even when
  // none is left to give.
  Missions().MISSION_COMPLETE_IN_DAY(2);
  EXPECT_FALSE(Missions().RandomItemsDaily());
  EXPECT_EQ(Missions().MISSION_COMPLETE_IN_DAY(), 0);
}

TEST_F(DailyMissionManagerTest, UnreadableStoredMissionsAreKeptAsideAndTodaysDrawn) {
  // The stored day matches the clock, so the stored missions count as today's and must be read
  // rather than replaced by a new day's draw.
  prefs->SetString(DailyMissionManager::KEY_DATA_SAVE_DAY, "2026-12-25");
  prefs->SetString(DailyMissionManager::KEY_DATA_DAILY_MISSION, "{\"DataMissions\": 7");
  Missions().LoadData(false);
  EXPECT_EQ(Record().DataMissions.size(), 3u);
  // The raw text is kept under a second key, so storing the new draw does not destroy it.
  EXPECT_EQ(prefs->GetString(DailyMissionManager::KEY_DATA_DAILY_MISSION_UNREADABLE), "{\"DataMissions\": 7");
}

TEST_F(DailyMissionManagerTest, AnEmptyPoolOrABadMissionLeavesItsRowOut) {
  // A mission that requires 0 is rejected, which leaves the medium pool empty. The list then
  // closes up and hard moves from index 2 to 1, so code must not take a row's index for its pool.
  Write("SO_DATA/DataDailyMission/Medium/gems.json", R"({"id":3,"required":0,"rewardGem":50})");
  Missions().LoadData(false);
  ASSERT_EQ(Record().DataMissions.size(), 2u);
  EXPECT_EQ(Record().DataMissions[1].decription, "SAVES");
}

}  // namespace
}  // namespace glimmora
