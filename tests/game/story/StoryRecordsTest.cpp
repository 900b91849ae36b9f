/*
 * Checks what story progress looks like in the preference store: a new player's records, short or
 * unreadable stored text, and the entries, paths and counters that follow from the level being
 * played. Stored text is put into prefs before a manager is asked for its data, so each test sees
 * how that text is taken in. The level being played is the pair of statics
 * ChapterPanel::levelChapter and StoryLevelPanel::levelStory, which the fixture sets back to 1
 * after each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "game/story/ChapterLevelManager.h"
#include "game/story/ChapterPanel.h"
#include "game/story/RewardUnlockManager.h"
#include "game/story/StoryLevelManager.h"
#include "game/story/StoryLevelPanel.h"
#include "tests/testkit/GameTest.h"

namespace glimmora {
namespace {

class StoryRecords : public testkit::GameTest {
 protected:
  // Both are statics that outlive the fixture's tree, so without this a test that plays chapter 2
  // would change the paths and numbers the next test sees.
  ~StoryRecords() override {
    ChapterPanel::levelChapter = 1;
    StoryLevelPanel::levelStory = 1;
  }
  ChapterLevelManager& Stars() { return *ChapterLevelManager::Instance(); }
  // Reads the store again on each call, unlike Stars(), so a test can change the stored text and
  // call this to have it taken in.
  RewardUnlockManager& Rewards() {
    RewardUnlockManager& rewards = *RewardUnlockManager::Instance();
    rewards.LoadData();
    return rewards;
  }
};

TEST_F(StoryRecords, AFreshPlayerHasEveryChapterAtLevelOneAndNothingStored) {
  ChapterLevelManager& stars = Stars();
  // Ids passed to LoadDataById count from 1, while dataLevels and dataItemLevels are indexed from
  // 0.
  EXPECT_EQ(stars.LoadDataById(1, 1).claimedStar, 0);
  EXPECT_EQ(stars.data.dataLevels[0].currentLevel, 1);
  EXPECT_EQ(stars.data.dataLevels[1].currentLevel, 1);
  Rewards();
  // Both managers have loaded by now, so this also shows that loading alone writes nothing.
  EXPECT_FALSE(prefs->HasKey(ChapterLevelManager::KEY_DATA_CHAPTER_LEVEL));
  EXPECT_FALSE(prefs->HasKey(RewardUnlockManager::KEY_DATA_REWARD));

  // Builds the lists for ten levels, with a comma before each entry but the first.
  std::string levels, flags;
  for (int i = 0; i < 10; ++i) {
    levels += std::string(i ? "," : "") + R"({"claimedStar":0})";
    flags += std::string(i ? "," : "") + R"({"isGetKey":false,"isGetItem":false})";
  }
  stars.SaveData();
  const std::string chapter = R"({"dataItemLevels":[)" + levels + R"(],"currentLevel":1})";
  // The whole text is compared, so renaming or reordering a field, which would affect records
  // players already have, fails here.
  EXPECT_EQ(prefs->GetString(ChapterLevelManager::KEY_DATA_CHAPTER_LEVEL),
            R"({"dataLevels":[)" + chapter + "," + chapter + "]}");
  EXPECT_EQ(ToJson(RewardUnlockManager::CreateNewData()),
            R"({"dataChapters":[{"dataLevels":[)" + flags + R"(]},{"dataLevels":[)" + flags + "]}]}");
}

TEST_F(StoryRecords, AShortStoredRecordIsExtendedKeepingEveryStoredEntry) {
  // Written when the game had one chapter of three levels.
  prefs->SetString(ChapterLevelManager::KEY_DATA_CHAPTER_LEVEL,
                   R"({"dataLevels":[{"dataItemLevels":[{"claimedStar":3},{"claimedStar":2},{"claimedStar":0}],)"
                   R"("currentLevel":3}]})");
  // One chapter with one level, to be filled up to two chapters.
  prefs->SetString(RewardUnlockManager::KEY_DATA_REWARD,
                   R"({"dataChapters":[{"dataLevels":[{"isGetKey":true,"isGetItem":true}]}]})");
  ChapterLevelManager& stars = Stars();
  ASSERT_EQ(stars.data.dataLevels.size(), 2u);
  for (const DataLevel& chapter : stars.data.dataLevels) EXPECT_EQ(chapter.dataItemLevels.size(), 10u);
  EXPECT_EQ(stars.LoadDataById(1, 1).claimedStar, 3);
  EXPECT_EQ(stars.LoadDataById(1, 2).claimedStar, 2);
  EXPECT_EQ(stars.LoadDataById(1, 10).claimedStar, 0);
  EXPECT_EQ(stars.data.dataLevels[0].currentLevel, 3);
  // The added chapter starts at level 1; it does not take over the stored chapter's 3.
  EXPECT_EQ(stars.data.dataLevels[1].currentLevel, 1);

  RewardUnlockManager& rewards = Rewards();
  ASSERT_EQ(rewards.data.dataChapters.size(), 2u);
  EXPECT_TRUE(rewards.LoadDataRewardLevelById(1, 1).isGetKey);
  EXPECT_TRUE(rewards.LoadDataRewardLevelById(1, 1).isGetItem);
  EXPECT_FALSE(rewards.LoadDataRewardLevelById(2, 10).isGetKey);
}

TEST_F(StoryRecords, AnUnreadableRecordIsKeptUnderItsBackupKeyAndPlayStartsFresh) {
  // Valid JSON with a string where a list belongs, while the text below is not JSON at all: both
  // must count as unreadable.
  const std::string stars = R"({"dataLevels":[{"dataItemLevels":"three stars"}]})";
  const std::string flags = "{not json";
  prefs->SetString(ChapterLevelManager::KEY_DATA_CHAPTER_LEVEL, stars);
  prefs->SetString(RewardUnlockManager::KEY_DATA_REWARD, flags);
  // Must exist before the first load, or the two errors counted below would go unseen.
  LogCapture log;
  EXPECT_EQ(ToJson(Stars().data), ToJson(ChapterLevelManager::CreateNewData()));
  EXPECT_EQ(ToJson(Rewards().data), ToJson(RewardUnlockManager::CreateNewData()));
  EXPECT_EQ(log.CountErrors(), 2);
  EXPECT_TRUE(log.Contains(ChapterLevelManager::KEY_DATA_CHAPTER_LEVEL_UNREADABLE));
  EXPECT_EQ(prefs->GetString(ChapterLevelManager::KEY_DATA_CHAPTER_LEVEL_UNREADABLE), stars);
  EXPECT_EQ(prefs->GetString(RewardUnlockManager::KEY_DATA_REWARD_UNREADABLE), flags);

  // Reading the same text again (the game was killed before its next save) keeps one backup;
  // other unreadable text later gets a backup of its own.
  Rewards();
  // Parses as JSON but is a list, not the expected object. It differs from the first backup, so it
  // goes under the key ending in "_2"; a missing "_3" shows that the repeated read added nothing.
  prefs->SetString(RewardUnlockManager::KEY_DATA_REWARD, "[]");
  Rewards();
  EXPECT_EQ(prefs->GetString(RewardUnlockManager::KEY_DATA_REWARD_UNREADABLE), flags);
  EXPECT_EQ(prefs->GetString(std::string(RewardUnlockManager::KEY_DATA_REWARD_UNREADABLE) + "_2"), "[]");
  EXPECT_FALSE(prefs->HasKey(std::string(RewardUnlockManager::KEY_DATA_REWARD_UNREADABLE) + "_3"));
}

TEST_F(StoryRecords, TheLevelBeingPlayedNamesItsEntryAssetSceneAndGlobalNumber) {
  ChapterPanel::levelChapter = 2;
  StoryLevelPanel::levelStory = 3;
  // With ten levels to a chapter, level 3 of chapter 2 is (2 - 1) * 10 + 3 = 13.
  EXPECT_EQ(StoryLevelManager::LevelStory(), 13);
  EXPECT_EQ(StoryLevelManager::LevelAssetPath(), "SO_DATA/DataLevel/Chapter2/Level3");
  EXPECT_EQ(StoryLevelManager::StoryPath(2, 3), "Prefabs/Story/Chapter2/2_3");
  EXPECT_EQ(ChapterLevelManager::ChapterLevelPath(2), "Prefabs/ChapterLevel/Chapter2");
  // Compares addresses: the caller gets the stored entry itself, not a copy, so changes made
  // through it reach the data that is saved.
  EXPECT_EQ(&Stars().LoadDataById(2, 3), &Stars().data.dataLevels[1].dataItemLevels[2]);
}

TEST_F(StoryRecords, TheReplayCounterBelongsToTheLevelBeingPlayed) {
  ChapterPanel::levelChapter = 2;
  StoryLevelPanel::levelStory = 3;
  // Called without an argument ReplayLevel reads the counter, with one it stores it, so the passes
  // store 1, 2 and 3.
  for (int i = 0; i < 3; ++i) StoryLevelManager::ReplayLevel(StoryLevelManager::ReplayLevel() + 1);
  EXPECT_EQ(prefs->GetInt("ReplayLevel13"), 3);
  StoryLevelPanel::levelStory = 4;
  // Level 4 is number 14 and has its own counter, which still reads 0.
  EXPECT_EQ(StoryLevelManager::ReplayLevel(), 0);
}

TEST_F(StoryRecords, AMissingLevelAssetIsNoneWithAnErrorLineNamingIt) {
  ChapterPanel::levelChapter = 9;
  LogCapture log;
  EXPECT_FALSE(StoryLevelManager::LoadLevelAsset());
  // Stops the test here if nothing was logged, since the next line reads the first entry.
  ASSERT_FALSE(log.Errors().empty());
  EXPECT_EQ(log.Errors()[0], "StoryLevelManager: no level asset at SO_DATA/DataLevel/Chapter9/Level1, back to the level map");
}

}  // namespace
}  // namespace glimmora
