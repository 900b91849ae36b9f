// The result screen: stars from the two totals, what it records (best stars, the chapter's next
// level, the star total, the play counters and events) before any reward, its next button's
// label, the rating offer and the H key.
#include <string>

#include "engine/platform/Keyboard.h"
#include "game/core/GameManager.h"
#include "game/core/RxManager.h"
#include "game/core/StaticField.h"
#include "game/home/RatePanel.h"
#include "game/home/TextLocalized.h"
#include "game/story/DataChapterLevel.h"
#include "game/story/RewardUnlockPanel.h"
#include "tests/game/story/DuelScreensTest.h"

namespace glimmora {
namespace {

// Checks the star rule by itself and then the result screen that applies it. The screen tests skip
// the duel and hand two totals to the panel, which records stars, next level, counters and events
// as it is shown. The chest follows after the stars, and the bottom buttons wait for
// DoneUnlockReward, which the tests publish themselves instead of collecting rewards. The star
// total decides whether the first-win rule applies, so tests that need a result by points set it
// beforehand.
TEST(GetStarWin, FromTheTotalsWithTheFirstWinAlwaysThreeStars) {
  auto prefs = PrefsStore::InMemory();
  // The store is a local of this test, so it is taken off as the main one before it is destroyed
  // at the end.
  PrefsStore::SetMain(prefs.get());
  struct Case {
    int stars;
    float player, rival;
    int expected;
  };
  // Below 3 stars in total the result is three stars, even for 0 against 1. From 3 on the totals
  // decide. Against 120, a player with 119 gets none, a tie or a lead of 9 gives one star, leads
  // of 10 and 29 give two and a lead of 30 gives three.
  for (const Case c : {Case{0, 10, 200, 3}, Case{2, 0, 1, 3}, Case{3, 119, 120, 0}, Case{3, 120, 120, 1},
                       Case{3, 129, 120, 1}, Case{3, 130, 120, 2}, Case{3, 149, 120, 2}, Case{3, 150, 120, 3},
                       Case{28, 160, 170, 0}}) {
    DataGem::STAR(c.stars);
    EXPECT_EQ(RewardPanel::GetStarWin(c.player, c.rival), c.expected)
        << c.player << " against " << c.rival << " with " << c.stars << " stars";
  }
  PrefsStore::SetMain(nullptr);
}

class ResultScreen : public testkit::DuelScreensTest {
 protected:
  ResultScreen() { FinishLoading(); }

  // The result of totals `player` and `rival` on level `level` of chapter 1, shown and recorded.
  void ShowResult(int level, float player, float rival) {
    // Set before Show, because the panel records the result under the level held here.
    StoryLevelPanel::levelStory = level;
    Result().Show(player, rival, std::make_shared<Outfit>(Duel().character->dataItemsDefault.data));
    Seconds(0.1);
  }
  std::string NextLabel() { return Result().buttonNextLevel->GetNode().FindComponentInChildren<TextLocalized>(true)->LocalizationKey(); }
  // Writes an earlier result into the records in memory. The star total is kept apart and has to
  // be set to match, and currentLevel belongs to the whole chapter, so the last call decides it.
  void PlantStars(int level, int stars, int currentLevel) {
    ChapterLevelManager& records = *ChapterLevelManager::Instance();
    records.LoadDataById(1, level).claimedStar = stars;
    records.data.dataLevels[0].currentLevel = currentLevel;
  }
};

TEST_F(ResultScreen, AFirstWinRecordsThreeStarsTheNextLevelAndTheTotalAtOnce) {
  ShowResult(1, 125, 120);
  EXPECT_EQ(StarsOf(1, 1), 3);
  EXPECT_EQ(CurrentLevel(1), 2);
  EXPECT_EQ(DataGem::STAR(), 3);
  EXPECT_EQ(StaticField::COMPLETE_LEVEL(), 1);
  // Parses the stored text instead of asking the manager, which shows that the result is already
  // saved while the chest is still to come.
  const JsonResult<DataChapterLevel> stored = FromJson<DataChapterLevel>(prefs->GetString(ChapterLevelManager::KEY_DATA_CHAPTER_LEVEL));
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored.Value().dataLevels[0].dataItemLevels[0].claimedStar, 3) << "stored before any reward";
  EXPECT_EQ(stored.Value().dataLevels[0].currentLevel, 2);
  EXPECT_EQ(NextLabel(), "NEXT LEVEL");
  ASSERT_FALSE(analytics.Events().empty());
  EXPECT_EQ(CountEvents("Level_win"), 1);
  EXPECT_EQ(CountEvents("af_achieved_level"), 1);
  EXPECT_EQ(CountEvents("completed_level_1"), 1);
  EXPECT_EQ(CountEvents("win_level_0"), 1) << "no duel was started through the editor here";
}

TEST_F(ResultScreen, ALostDuelAdvancesNothingYetCountsAsAResult) {
  // Needed for a loss: with a total of 0 the first-win rule would turn 119 against 120 into three
  // stars.
  DataGem::STAR(3);
  PlantStars(1, 3, 2);
  ShowResult(2, 119, 120);
  EXPECT_EQ(NextLabel(), "TRY AGAIN");
  EXPECT_EQ(StarsOf(1, 2), 0);
  EXPECT_EQ(CurrentLevel(1), 2);
  EXPECT_EQ(DataGem::STAR(), 3);
  EXPECT_EQ(StaticField::COMPLETE_LEVEL(), 1);
  EXPECT_FALSE(Result().isWinning);
}

TEST_F(ResultScreen, StarsAreKeptAtTheirBestAndTheTotalIsTheSumOfBestResults) {
  // The sum of the results planted below: 3 + 1 + 2.
  DataGem::STAR(6);
  PlantStars(1, 3, 4);
  PlantStars(2, 1, 4);
  PlantStars(3, 2, 4);
  ShowResult(1, 129, 120);  // 1 star on a 3-star level
  EXPECT_EQ(StarsOf(1, 1), 3);
  EXPECT_EQ(DataGem::STAR(), 6);
  // Only the gain over the old best is added: 3 - 1 = 2, so 6 becomes 8.
  ShowResult(2, 150, 120);  // 3 stars on a 1-star level
  EXPECT_EQ(StarsOf(1, 2), 3);
  EXPECT_EQ(DataGem::STAR(), 8);
  ShowResult(3, 140, 120);  // the same 2 stars again
  EXPECT_EQ(StarsOf(1, 3), 2);
  EXPECT_EQ(DataGem::STAR(), 8);
  EXPECT_EQ(CurrentLevel(1), 4) << "replays never move the next level";
  // Level 4 is the chapter's current level, so this win, unlike the replays above, moves it on to
  // 5.
  ShowResult(4, 131, 120);
  EXPECT_EQ(CurrentLevel(1), 5);
}

TEST_F(ResultScreen, TheRatingIsOfferedAfterAWinFromLevelThreeOnceWhenEnabledAndNotRated) {
  GameManager::Instance()->RATING_GAME(true);
  ShowResult(2, 125, 120);
  RxManager::DoneUnlockReward.Publish(true);
  EXPECT_FALSE(Ui().RatePanel()->GetNode().ActiveSelf());
  EXPECT_EQ(StaticField::RATING_LEVEL(), 0);
  // The first win has raised the star total to 3, so this result goes by points: a lead of 5 is
  // one star, which is still a win.
  ShowResult(3, 125, 120);
  RxManager::DoneUnlockReward.Publish(true);
  EXPECT_TRUE(Ui().RatePanel()->GetNode().ActiveSelf());
  EXPECT_EQ(StaticField::RATING_LEVEL(), 1);
  EXPECT_TRUE(Result().UIBottom->ActiveSelf());
}

TEST_F(ResultScreen, TheHKeySetsTheStarTotalTo28WhileTheResultIsShown) {
  ShowResult(1, 125, 120);
  // The press has to come before the frame that runs next, as the panel reacts to it there. The
  // first win left the total at 3, so 28 can only come from the key.
  Keyboard::BeginFrame();
  Keyboard::Press("H");
  driver.Frames(1);
  Keyboard::BeginFrame();
  EXPECT_EQ(DataGem::STAR(), RewardPanel::kShortcutStars);
}

TEST_F(ResultScreen, TheBottomButtonsWaitForTheRewardsAndTheChestOpensAfterTheStars) {
  ShowResult(1, 125, 120);
  EXPECT_FALSE(Result().UIBottom->ActiveSelf());
  Seconds(3.0);  // 0.25 s, three stars 0.4 s apart, then 1 s
  // The waits add up to 2.45 s at the longest, so the chest is open by now.
  EXPECT_TRUE(Result().rewardUnlockPanel->Visible());
  // Stands for the end of the rewards; the buttons must appear within this call, with no frame in
  // between.
  RxManager::DoneUnlockReward.Publish(true);
  EXPECT_TRUE(Result().UIBottom->ActiveSelf());
}

}  // namespace
}  // namespace glimmora
