// The styling duel from the end of its dialogue to the result screen: the topic card, story mode
// of the editor, the buy popup, the confirmation, the start counter, the scoring show's totals
// (also for a tiny rival score) and the hand-over of the duel outfit itself.
#include <vector>

#include "engine/skeleton/SkeletonView.h"
#include "game/core/GameManager.h"
#include "game/core/RxManager.h"
#include "game/core/StaticField.h"
#include "game/home/TextLocalized.h"
#include "game/avatar/ItemRecommendController.h"
#include "tests/game/story/DuelScreensTest.h"

namespace glimmora {
namespace {

// Walks the duel through the game's screen tree with taps and passing time, then reads the panels,
// the stored counters and the logged events. Full runs go StartDuel, CloseTopic, Submit, Confirm
// and then the scoring, in that order, because each step taps a button that the step before it
// brought up. The editor's outfit list is handed on to the versus screen and then to the result,
// so a late change of clothes has to show on both. Some cases leave the flow out and show one
// card, publish one event or feed the scoring directly.
class DuelScreen : public testkit::DuelScreensTest {
 protected:
  DuelScreen() { FinishLoading(); }
};

TEST_F(DuelScreen, StartsInStoryModeWithTheTopicCardAndTheLevelsRecommendedPiecesFirst) {
  StartDuel();
  ASSERT_TRUE(Duel().Visible());
  EXPECT_TRUE(Topic().Visible());
  EXPECT_EQ(Topic().textTopic->LocalizationKey(), "Topic 1.1");
  EXPECT_EQ(Topic().textIntroduce->LocalizationKey(), "Intro 1.1");
  EXPECT_TRUE(GameManager::Instance()->isStoryMode);
  EXPECT_FALSE(GameManager::Instance()->isCreateMode);
  ASSERT_FALSE(ItemRecommendController::Instance()->dataItemRecommends.empty());
  CloseTopic();
  EXPECT_FALSE(Topic().Visible());
  OpenDuelTab(TypeItem::shirt);
  EXPECT_EQ(DuelGrid().ItemsInLayout.front()->idItem, 6) << "the level recommends shirt 6";
  // Recommended means first in the grid, not put on: the character still wears entry 8 of the
  // default outfit.
  EXPECT_EQ(Worn(*Duel().character, TypeItem::shirt), DefaultOutfitWith({}).at(8));
}

TEST_F(DuelScreen, ChapterTwoLevelOneAsksForItsOwnTopicAndPicture) {
  ChapterPanel::levelChapter = 2;
  StoryLevelPanel::levelStory = 1;
  // The card is shown without a duel, so the chapter and level set above decide its texts and
  // skin. Both are static and would carry over into the next test if the fixture's destructor did
  // not set them back to 1.
  Topic().Show({});
  Seconds(0.6);
  EXPECT_EQ(Topic().textTopic->LocalizationKey(), "Topic 2.1");
  EXPECT_EQ(Topic().textIntroduce->LocalizationKey(), "Intro 2.1");
  EXPECT_EQ(Topic().spriteTopic->skeleton.ActiveSkin().Name(), "bgstory/bgstory_10/bgstory_10");
}

TEST_F(DuelScreen, ABuyPopupDisablesSubmitUntilItHasClosed) {
  StartDuel();
  CloseTopic();
  // Published by hand, with no popup on screen. The button and its first child must react inside
  // the Publish call, as no frame passes before the checks.
  RxManager::ActivePopupBuyItem.Publish(true);
  EXPECT_FALSE(Duel().buttonSubmitCreate->interactable);
  EXPECT_FALSE(Duel().buttonSubmitCreate->GetNode().Child(0)->ActiveSelf());
  RxManager::ActivePopupBuyItem.Publish(false);
  EXPECT_TRUE(Duel().buttonSubmitCreate->interactable);
  EXPECT_TRUE(Duel().buttonSubmitCreate->GetNode().Child(0)->ActiveSelf());
}

TEST_F(DuelScreen, TheHundredthStartIsLoggedAndTheHundredAndFirstIsNot) {
  // With 99 stored, the first start makes it 100 and the second makes it 101.
  StaticField::TIME_START_GAME_LEVEL(99);
  StartDuel();
  EXPECT_EQ(CountEvents("start_level_100"), 1);
  CloseTopic();  // game time stands still under the card
  StartDuel();
  EXPECT_EQ(StaticField::TIME_START_GAME_LEVEL(), 101);
  EXPECT_EQ(CountEvents("start_level_101"), 0);
}

TEST_F(DuelScreen, LeavingAfterTheConfirmationGoesBackToTheLevelMap) {
  StartDuel();
  CloseTopic();
  // The back button only raises the question; the duel is left on Yes, after the same 1.6 s that
  // Confirm waits for its fade.
  Tap(Duel().buttonBack->GetNode());
  Seconds(0.7);
  Tap(Duel().yesNoPopup->buttonYes->GetNode());
  Seconds(1.6);
  EXPECT_FALSE(Duel().Visible());
  EXPECT_TRUE(Ui().ChapterLevelPanel()->Visible());
}

TEST_F(DuelScreen, BackingOutOfTheConfirmationAndSubmittingAgainShowsTheOutfitOfTheSecondSubmit) {
  StartDuel();
  CloseTopic();
  Submit();
  ASSERT_TRUE(Confirmation().Visible());
  // The editor is hidden behind the confirmation by its group's alpha, so backing out must set it
  // to 1 again or the player would return to an editor that cannot be seen.
  EXPECT_EQ(Duel().groupCreateAvatar->alpha, 0);
  Tap(Confirmation().buttonBack->GetNode());
  Seconds(0.1);
  EXPECT_FALSE(Confirmation().Visible());
  EXPECT_EQ(Duel().groupCreateAvatar->alpha, 1);
  // The shirt changes between the two submits, so an outfit copied at the first one would show up
  // below as the old shirt.
  OpenDuelTab(TypeItem::shirt);
  TapDuelItem(2);
  Submit();
  Confirm();
  ASSERT_TRUE(Versus().Visible());
  EXPECT_EQ(Versus().character->dataItemCharacters, Duel().character->dataItemCharacters) << "one shared outfit list";
  EXPECT_EQ(Worn(*Versus().character, TypeItem::shirt).idItem, 2);
  EXPECT_EQ(Versus().nameBot->text, "Lucy");
  WatchScoring();
  EXPECT_EQ(Result().character->dataItemCharacters, Duel().character->dataItemCharacters);
  // Two submits but one confirmation: a first submit left active would log the win twice.
  EXPECT_EQ(CountEvents("Level_win"), 1) << "one result for one duel";
}

TEST_F(DuelScreen, TheFirstDuelsTotalIs125WhateverIsWornAndBothLabelsEndAtTheirTotals) {
  StartDuel();
  CloseTopic();
  Submit();
  Confirm();
  // The totals have to be read now. At 10 s, the time WatchScoring waits, the versus screen is
  // hidden and its labels are back at 0.
  Seconds(8.5);  // the emblem, then the whole show
  EXPECT_EQ(Scoring().PointCharacter(), 125);
  EXPECT_EQ(Scoring().PointBot(), 99) << "the level's rival score";
  EXPECT_EQ(Scoring().textPointCharacter->text, "125");
  EXPECT_EQ(Scoring().textPointBot->text, "99");
  EXPECT_EQ(Scoring().ListPointGroupCharacter.size(), 3u);
  Seconds(1.5);
  EXPECT_FALSE(Versus().Visible());
  EXPECT_TRUE(Result().Visible());
  EXPECT_EQ(Scoring().textPointCharacter->text, "0") << "hiding the versus screen resets its labels";
}

TEST_F(DuelScreen, ATinyRivalScoreWithOnePointGroupsStillCountsUpToItsTotal) {
  DataGem::STAR(3);  // the player's outfit is scored by its pieces
  Ui().ActiveResultPKPanel(true);
  Scoring().SetData(std::make_shared<Outfit>(Duel().character->dataItemsDefault.data), 3, {TypePoint::Warm});
  // A rival score of 3 splits into three groups of 1. One group has been added after 3 s, giving
  // 1, and all three after 8 s, giving 3.
  EXPECT_EQ(Scoring().ListPointGroupBot, (std::vector<int>{1, 1, 1}));
  Seconds(3.0);
  EXPECT_EQ(Scoring().PointBot(), 1) << "the first group is counted once its spark has arrived";
  Seconds(5.0);
  EXPECT_EQ(Scoring().PointBot(), 3);
  EXPECT_EQ(Scoring().textPointBot->text, "3");
}

TEST_F(DuelScreen, ScoringFollowsTheCatalogsRecordsAndTheLevelsRecommendations) {
  // Shirt 5 has 6 Adorable points in its record; recommended, it scores 6 × 1.8 = 10.8.
  ItemRecommendController::Instance()->dataItemRecommends = {{TypeItem::shirt, 5, 0}};
  std::vector<int> groups;
  // The third values differ, 0 in the recommendation and 1 in the worn piece, yet the piece counts
  // as recommended. The fraction is dropped, 10.8 to 10, and the whole sum lands in the last
  // group.
  PointController::CaculatePoint({{TypeItem::shirt, 5, 1}}, {TypePoint::Adorable}, groups);
  EXPECT_EQ(groups, (std::vector<int>{0, 0, 10}));
}

}  // namespace
}  // namespace glimmora
