// What the story reports to the daily missions: every result shown counts a duel played, three
// stars also a three-star win, and the multiplier bar the level's base diamonds, declined or not.
#include <vector>

#include "game/avatar/DailyMissionManager.h"
#include "tests/game/story/ChestScreensTest.h"
#include "tests/game/story/DuelScreensTest.h"

namespace glimmora {
namespace {

// Today's missions replaced by `missions` (each counting to a high requirement, so none is reached).
std::vector<DataMissionItem>& KnownMissions(std::vector<int> ids) {
  std::vector<DataMissionItem>& missions = DailyMissionManager::Instance()->dataDailyMission.DataMissions;
  missions.clear();
  for (int id : ids) missions.push_back({.id = id, .required = 1000, .decription = "MISSION"});
  return missions;
}

class ResultMissions : public testkit::DuelScreensTest {
 protected:
  ResultMissions() { FinishLoading(); }
  void ShowResult(float player, float rival) {
    Result().Show(player, rival, std::make_shared<Outfit>(Duel().character->dataItemsDefault.data));
    Seconds(0.1);
  }
};

TEST_F(ResultMissions, EveryResultCountsAPlayedDuelAndThreeStarsAWin) {
  const std::vector<DataMissionItem>& missions =
      KnownMissions({DailyMissionManager::kLevelPlayed, DailyMissionManager::kThreeStars});
  ShowResult(125, 120);  // the first win: three stars
  EXPECT_EQ(missions[0].count, 1);
  EXPECT_EQ(missions[1].count, 1);
  ShowResult(100, 120);  // lost
  EXPECT_EQ(missions[0].count, 2);
  EXPECT_EQ(missions[1].count, 1);
}

class MultiplierMissions : public testkit::ChestScreensTest {};

TEST_F(MultiplierMissions, DecliningTheBarStillCountsTheLevelsBaseDiamonds) {
  const std::vector<DataMissionItem>& missions = KnownMissions({DailyMissionManager::kLevelDiamonds});
  OpenChest(1);  // 100 diamonds, no key, no piece
  Collect("reward_gem");
  Seconds(4.5);
  ASSERT_TRUE(Shown("RewardUnlockPanel/MuitipleCoin/buttonNothanks"));
  Tap(At("RewardUnlockPanel/MuitipleCoin/buttonNothanks"));
  Seconds(0.1);
  EXPECT_EQ(missions[0].count, 100);
}

}  // namespace
}  // namespace glimmora
