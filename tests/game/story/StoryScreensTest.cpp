/*
 * Plays the story screens as a player would, with taps and passing time, and checks what is
 * visible, stored and sent to analytics. A dialogue is opened for a chapter and level, its lines
 * are typed, completed and passed, and its end leads to the duel's avatar panel or, when the scene
 * is missing, back to the level map. The map and the chapter lock are then checked against star
 * results. Animations and panel changes need time to pass, so the tests move the clock before
 * looking at their outcome.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/avatar/DataGem.h"
#include "game/story/ChapterLevel.h"
#include "game/story/ChapterLevelManager.h"
#include "game/story/ChapterPanel.h"
#include "game/story/Level.h"
#include "game/story/LockChapter.h"
#include "game/story/Story.h"
#include "game/story/StoryLevelManager.h"
#include "game/story/StoryLevelPanel.h"
#include "game/story/TextController.h"
#include "tests/game/scene/ScreensTest.h"
#include "tests/testkit/AnalyticsRecorder.h"

namespace glimmora {
namespace {

class StoryScreens : public testkit::ScreensTest {
 protected:
  // The analytics member is already built when this body runs, so events sent while loading
  // finishes are recorded too.
  StoryScreens() {
    FinishLoading();
  }
  ~StoryScreens() override {
    ChapterPanel::levelChapter = 1;
    StoryLevelPanel::levelStory = 1;
  }

  // Reads the queue back on each call, so a count covers the whole test so far, not just the time
  // since the last check.
  int Count(const std::string& event) const {
    int n = 0;
    for (const auto& e : analytics.Events()) n += e.name == event;
    return n;
  }
  // Opens the level's dialogue the way the level map does, and lets the opening pass.
  Story& OpenDialogue(int chapter, int level) {
    ChapterPanel::levelChapter = chapter;
    StoryLevelPanel::levelStory = level;
    Ui().ActiveStoryLevelPanel(false);
    // LoadStory takes the chapter from 0 but the level from 1, while both statics above count from
    // 1.
    StoryLevelManager::Instance()->LoadStory(chapter - 1, level);
    // Ends just after the opening, early enough that the first line is still being typed.
    Seconds(Story::kOpeningDelay + 0.1);
    return *At("StoryLevelPanel").FindComponentInChildren<Story>();
  }
  TextController& Line(Story& story, int index) { return *story.ListText[static_cast<std::size_t>(index)]; }
  // A press on the scene, away from every button.
  void PressScene(Story& story) { Tap(*story.GetNode().FindChild("tapArea")); }

  // Destroyed before the base fixture, so the queue is uninstalled before the tree and its
  // managers go.
  testkit::AnalyticsRecorder analytics;
};

TEST_F(StoryScreens, ATapCompletesALineTheNextGoesOnAndSkipStartsTheDuel) {
  Story& story = OpenDialogue(1, 1);
  ASSERT_GE(story.ListText.size(), 3u);
  TextController& first = Line(story, 0);
  EXPECT_TRUE(first.Visible());
  EXPECT_FALSE(Line(story, 1).Visible());
  EXPECT_TRUE(At("StoryLevelPanel/1_1/tap").Visible());
  // canSkip decides what a press does: while false it completes the line, once true it goes on to
  // the next.
  EXPECT_FALSE(first.canSkip);
  // Still typing: the bubble holds the whole line and shows the letters typed so far.
  EXPECT_EQ(first.textRef->text, first.fullText);
  // The count is in bytes, not letters, to match the size of currentText; npos, checked after the
  // press, shows the whole line.
  EXPECT_EQ(first.textRef->visibleBytes, first.currentText.size());
  EXPECT_LT(first.currentText.size(), first.fullText.size());
  EXPECT_EQ(first.fullText.compare(0, first.currentText.size(), first.currentText), 0);

  PressScene(story);  // completes the line
  EXPECT_EQ(first.textRef->visibleBytes, std::string::npos);
  EXPECT_EQ(first.currentText, first.fullText);
  EXPECT_TRUE(first.canSkip);
  EXPECT_TRUE(first.Visible());
  PressScene(story);  // goes on
  EXPECT_FALSE(first.Visible());
  EXPECT_TRUE(Line(story, 1).Visible());
  EXPECT_EQ(story.curText, 1);
  // One event for each of the two lines shown so far.
  EXPECT_EQ(Count("Voice_Character"), 2);

  // A tap on the skip button is not a tap on the line: it skips the rest.
  Tap(story.buttonSkip->GetNode());
  EXPECT_TRUE(story.doneStory);
  EXPECT_EQ(story.curText, 1);
  EXPECT_FALSE(Line(story, 2).Visible());
  EXPECT_EQ(Count("Voice_Story"), 1);
  Seconds(2);
  EXPECT_TRUE(At("CreateAvatarPKPanel").Visible());
  EXPECT_FALSE(At("StoryLevelPanel").Visible());
  // Checked again after the change of panel, so the end of the scene is not reported a second
  // time.
  EXPECT_EQ(Count("Voice_Story"), 1);
}

TEST_F(StoryScreens, TheLastLineEndsTheSceneOnce) {
  Story& story = OpenDialogue(1, 1);
  for (std::size_t i = 0; i < story.ListText.size(); ++i) {
    Seconds(8);  // typed out in full
    ASSERT_TRUE(Line(story, static_cast<int>(i)).canSkip);
    // One press is enough here, because the line has finished typing and canSkip is already true.
    PressScene(story);
  }
  EXPECT_TRUE(story.doneStory);
  // Stays on the last line's index instead of going one past it, so it is still a valid index into
  // ListText.
  EXPECT_EQ(story.curText, static_cast<int>(story.ListText.size()) - 1);
  Seconds(2);
  EXPECT_TRUE(At("CreateAvatarPKPanel").Visible());
}

TEST_F(StoryScreens, EachStartOfALevelsDialogueCountsAsAReplayOfThatLevel) {
  for (int i = 0; i < 3; ++i) OpenDialogue(1, 1);
  EXPECT_EQ(prefs->GetInt("ReplayLevel1"), 3);
  EXPECT_FALSE(prefs->HasKey("ReplayLevel2"));
  EXPECT_EQ(Count("Level_start"), 3);
  // The replay number includes the start being reported: the third start sends "3". Both values
  // are sent as text.
  EXPECT_EQ(analytics.Events().back().params, (EventParams{{"level", "1"}, {"replay", "3"}}));
  // Only one scene is ever on screen.
  EXPECT_EQ(At("StoryLevelPanel").FindComponentsInChildren<Story>().size(), 1u);
}

TEST_F(StoryScreens, AMissingSceneLeadsBackToTheLevelMap) {
  // Drops what loading logged, so the message found below comes from this LoadStory.
  log.Clear();
  ChapterPanel::levelChapter = 3;
  Ui().ActiveStoryLevelPanel(false);
  StoryLevelManager::Instance()->LoadStory(2, 1);
  EXPECT_TRUE(log.Contains("StoryLevelManager: no template at Prefabs/Story/Chapter3/3_1"));
  Seconds(2);
  EXPECT_FALSE(At("StoryLevelPanel").Visible());
  EXPECT_TRUE(At("ChapterLevelPanel").Visible());
}

TEST_F(StoryScreens, TheMapShowsCompletedAndNextLevelsAndTakesResults) {
  ChapterLevelManager& progress = *ChapterLevelManager::Instance();
  // A reference into the manager's data, so the results UpdateChapter stores can be read through
  // it.
  DataLevel& chapter = progress.data.dataLevels[0];
  // Levels 1 and 2 are completed, level 3 is next and level 4 is still locked.
  chapter.currentLevel = 3;
  chapter.dataItemLevels[0].claimedStar = 3;
  chapter.dataItemLevels[1].claimedStar = 1;
  Ui().ActiveChapterLevelPanel(true);
  progress.LoadChapterLevel(0);
  ChapterLevel& map = *At("ChapterLevelPanel").FindComponentInChildren<ChapterLevel>();
  ASSERT_EQ(map.ListLevels.size(), 10u);
  Level& first = *map.ListLevels[0];
  Level& third = *map.ListLevels[2];
  Level& fourth = *map.ListLevels[3];
  // Three stars light the star at index 2; level 2 has one star, so its star at index 1 is off.
  EXPECT_EQ(first.ListStars[2]->sprite, first.star_on);
  EXPECT_EQ(map.ListLevels[1]->ListStars[1]->sprite, first.star_off);
  EXPECT_TRUE(third.effect_current->GetNode().Visible());
  EXPECT_TRUE(third.textLevelOn->GetNode().Visible());
  EXPECT_FALSE(fourth.button().interactable);
  EXPECT_TRUE(fourth.textLevelOff->GetNode().Visible());
  EXPECT_EQ(fourth.on_off_Image->sprite, fourth.level_off);

  StoryLevelPanel::levelStory = 1;  // a replay with fewer stars changes nothing
  // The argument is the number of stars won on levelStory. The larger count is kept, so 1 after 3
  // leaves 3.
  map.UpdateChapter(1);
  EXPECT_EQ(chapter.dataItemLevels[0].claimedStar, 3);
  StoryLevelPanel::levelStory = 3;
  map.UpdateChapter(0);  // a lost duel on the next level
  EXPECT_EQ(chapter.currentLevel, 3);
  // Two stars on the current level store 2 for it and move currentLevel from 3 to 4, and the open
  // map follows without being loaded again.
  map.UpdateChapter(2);
  EXPECT_EQ(chapter.currentLevel, 4);
  EXPECT_EQ(chapter.dataItemLevels[2].claimedStar, 2);
  EXPECT_FALSE(third.effect_current->GetNode().Visible());
  EXPECT_TRUE(fourth.effect_current->GetNode().Visible());
  EXPECT_TRUE(fourth.button().interactable);

  chapter.currentLevel = 10;
  StoryLevelPanel::levelStory = 10;
  map.UpdateChapter(3);
  // Finishing the last level takes currentLevel one past the ten entries, so code that turns it
  // into an index must allow for 11.
  EXPECT_EQ(chapter.currentLevel, 11);

  // Opening the chapter again replaces the map.
  progress.LoadChapterLevel(1);
  // Lets a frame pass before counting, so the replaced map is gone from the tree.
  driver.Frames(1);
  EXPECT_EQ(At("ChapterLevelPanel").FindComponentsInChildren<ChapterLevel>().size(), 1u);
  EXPECT_EQ(At("ChapterLevelPanel").Children().front()->Name(), "Chapter2");
}

TEST_F(StoryScreens, TheChapterLockOpensOnceTheStarTotalReachesIt) {
  Ui().ActiveChapterPanel(true);
  driver.Frames(1);
  ASSERT_EQ(ChapterPanel::ListLock.size(), 1u);
  LockChapter& lock = *ChapterPanel::ListLock[0];
  EXPECT_EQ(lock.text->text, "0/" + std::to_string(lock.starRequest) + " Unlock");
  EXPECT_FALSE(At("ChapterPanel/chapters/Chapter_2/buttonRef").ActiveSelf());
  EXPECT_FALSE(ChapterPanel::CheckUnlockNewLevel());

  // The total was 0, so this brings it exactly to the request: reaching it is enough.
  DataGem::STAR(lock.starRequest);
  EXPECT_TRUE(ChapterPanel::CheckUnlockNewLevel());
  Ui().ActiveChapterPanel(false);
  Ui().ActiveChapterPanel(true);
  // Covers the lock's delay, shake and shrink, with 0.6 s to spare.
  Seconds(LockChapter::kDelay + LockChapter::kShakeSeconds + LockChapter::kShrinkSeconds + 0.6);
  EXPECT_TRUE(ChapterPanel::ListLock.empty());
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(prefs->GetInt(ChapterPanel::KEY_DATA_LEVEL_CHAPTER, -1), 0);
  EXPECT_TRUE(At("ChapterPanel/chapters/Chapter_2/buttonRef").Visible());
  // The stars are still there, but no lock is left to open, so there is nothing new to announce.
  EXPECT_FALSE(ChapterPanel::CheckUnlockNewLevel());
}

}  // namespace
}  // namespace glimmora
