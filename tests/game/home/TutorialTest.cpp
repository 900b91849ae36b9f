// The tutorial: the caption rhythm, the home steps with their tap rules, and the steps the save
// screen, the duel's grid and the result screen start on their own controls.
#include <functional>
#include <optional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/ui/CanvasGroup.h"
#include "game/avatar/SaveClickController.h"
#include "game/core/RxManager.h"
#include "game/effects/TutorialHighlight.h"
#include "game/home/HomePanel.h"
#include "game/home/TextTutorial.h"
#include "game/home/TutorialPanel.h"
#include "tests/game/story/DuelScreensTest.h"

namespace glimmora {
namespace {

TEST(TextTutorialLetterDelay, SharesTheVoiceOverTheCaptionOrFallsBack) {
  struct Case {
    std::optional<float> clip;
    std::size_t letters;
    float delay;
  };
  const Case cases[] = {
      {3.0f, 60, 0.05f},     // typing lasts as long as the voice
      {2.0f, 2, 1.0f},       // the fewest letters that share a clip
      {std::nullopt, 40, 0.03f},  // no voice
      {0.0f, 40, 0.03f},     // a clip of no length would type all at once
      {-1.0f, 40, 0.03f},
      {2.0f, 1, 0.03f},      // one letter would wait the whole clip
      {2.0f, 0, 0.03f},      // no letter at all would divide by zero
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(TextTutorial::LetterDelay(c.clip, c.letters), c.delay) << c.letters << " letters";
  }
}

class Tutorial : public testkit::DuelScreensTest {
 protected:
  Tutorial() { TutorialPanel::SHOW_TUTORIAL = true; }

  TutorialPanel& Panel() { return *Ui().TutorialPanel(); }
  HomePanel& Home() { return *Ui().HomePanel(); }
  bool Done(int step) { return prefs->GetInt("COMPLETE_TUTORIAL" + std::to_string(step)) == 1; }
  void MarkDone(std::initializer_list<int> steps) {
    for (int step : steps) prefs->SetInt("COMPLETE_TUTORIAL" + std::to_string(step), 1);
  }
  // Above the cover, with its mark showing.
  static bool Lifted(const Node& control) {
    const auto* layer = control.GetComponent<CanvasOverride>();
    const Node* mark = control.FindChild("tutorialHighlight");
    return layer && layer->overrideSorting && layer->sortingOrder == TutorialHighlight::kSortingOrder && mark &&
           mark->Visible();
  }
  static float ClipSeconds(int caption) {
    auto clip = AudioClip::Load(TextTutorial::kVoicePrefix + std::to_string(caption));
    return clip ? clip->Length() : 0.0f;
  }
  // A press on the cover, away from the captions and any lifted control.
  void PressCover() {
    Tap(Panel().GetNode());
    Seconds(0.05);
  }
  // The slide-in of a step's caption and its typing over the whole voice, with a little to spare.
  void SlideAndType(int caption) { Seconds(TextTutorial::kSlideSeconds + ClipSeconds(caption) + 0.2); }
};

// Switched on by the remote settings after home was first shown: the first step waits for the
// next showing of home.
TEST_F(Tutorial, StaysHiddenWhileSwitchedOffAndStartsOnTheNextShowingOfHome) {
  TutorialPanel::SHOW_TUTORIAL = false;
  FinishLoading();
  Seconds(2);
  EXPECT_FALSE(Panel().Visible());
  EXPECT_FALSE(prefs->HasKey("COMPLETE_TUTORIAL1"));

  TutorialPanel::SHOW_TUTORIAL = true;
  Seconds(1);
  EXPECT_FALSE(Panel().Visible());
  Ui().ActiveHomePanel(false);
  Ui().ActiveHomePanel(true);
  EXPECT_TRUE(Panel().Visible());
  EXPECT_TRUE(Done(1));
}

TEST_F(Tutorial, TheNameStepMovesOnOnlyOnAPressAfterTheCaptionIsTyped) {
  FinishLoading();
  ASSERT_TRUE(Panel().Visible());
  EXPECT_TRUE(Done(1));  // done as soon as it starts
  EXPECT_FALSE(Done(2));
  Seconds(TutorialPanel::kStep1Delay + TextTutorial::kSlideSeconds + 0.1);
  ASSERT_TRUE(Panel().text1->Visible());
  EXPECT_FALSE(Panel().doneText1);

  PressCover();  // while typing: nothing
  EXPECT_TRUE(Panel().text1->Visible());
  EXPECT_FALSE(Panel().text2->Visible());

  Seconds(ClipSeconds(1));
  ASSERT_TRUE(Panel().doneText1);
  EXPECT_EQ(Panel().text1->currentText, Panel().text1->fullText);
  PressCover();
  EXPECT_FALSE(Panel().text1->Visible());
  EXPECT_TRUE(Panel().text2->Visible());
  EXPECT_FALSE(Lifted(Home().namePlayer->GetNode()));

  // Once the name caption is typed, the name field is lifted and takes the typing.
  Seconds(ClipSeconds(2) + 0.2);
  EXPECT_TRUE(Lifted(Home().namePlayer->GetNode()));
  EXPECT_TRUE(Home().namePlayer->IsFocused());
  PressCover();  // a press elsewhere ends the edit: the create step follows
  EXPECT_FALSE(Lifted(Home().namePlayer->GetNode()));
  EXPECT_TRUE(Done(2));
  EXPECT_FALSE(Panel().text2->Visible());
  EXPECT_TRUE(Panel().text3->Visible());

  Seconds(ClipSeconds(3) + 0.2);
  PressCover();
  EXPECT_TRUE(Panel().text4->Visible());
  Seconds(ClipSeconds(4) + 0.2);
  ASSERT_TRUE(Lifted(Home().buttonCreateAvatar->GetNode()));
  Tap(Home().buttonCreateAvatar->GetNode());
  EXPECT_FALSE(Panel().Visible());
  EXPECT_FALSE(Lifted(Home().buttonCreateAvatar->GetNode()));
}

TEST_F(Tutorial, ACaptionTypesOverItsWholeVoice) {
  MarkDone({1, 2, 4});
  FinishLoading();
  TextTutorial& caption = *Panel().text6;
  bool typed = false;
  Panel().GetNode().SetActive(true);
  caption.Typing([&typed] { typed = true; });
  const float clip = ClipSeconds(6);
  ASSERT_GT(clip, 1.0f);
  Seconds(clip / 2);
  EXPECT_NEAR(static_cast<float>(caption.currentText.size()) / static_cast<float>(caption.fullText.size()), 0.5f, 0.1f);
  Seconds(clip / 2 - 0.2);
  EXPECT_FALSE(typed);
  Seconds(0.3);
  EXPECT_TRUE(typed);
}

TEST_F(Tutorial, WhenTheHomeStepsAreDoneTheSaveScreenLiftsSave) {
  MarkDone({1, 2});
  FinishLoading();
  EXPECT_TRUE(Done(4));  // the story step, first on home now
  Panel().EndStep();
  OpenEditor();
  EXPECT_FALSE(Panel().Visible());  // the editor starts no step of its own
  Tap(Editor().buttonSubmit->GetNode());
  Seconds(0.1);
  ASSERT_TRUE(Panel().Visible());
  EXPECT_TRUE(Done(3));
  Button& save = *Editor().saveAvatarPanel->buttonSaveAvatar;
  EXPECT_FALSE(Lifted(save.GetNode()));
  SlideAndType(5);
  ASSERT_TRUE(Lifted(save.GetNode()));
  Tap(save.GetNode());
  EXPECT_FALSE(Panel().Visible());
  EXPECT_FALSE(Lifted(save.GetNode()));
}

TEST_F(Tutorial, TheDuelLiftsItsFirstRecommendedPieceAfterTheTopicCard) {
  MarkDone({1, 2, 3, 4});
  FinishLoading();
  StartDuel();
  EXPECT_FALSE(Panel().Visible());  // the first tab, skin, recommends nothing
  OpenDuelTab(TypeItem::hair);      // chapter 1 level 1 recommends hair 1 and 9
  ASSERT_TRUE(Panel().Visible());
  EXPECT_TRUE(Done(5));
  // Hair 1 is worn already, so the step points at hair 9.
  ASSERT_EQ(SaveClickController::Instance()->GetIdButtonClick(TypeItem::hair), 1);
  ButtonItem& first = *DuelItem(9);
  // The topic card is open above the cover and holds game time: the caption waits for it.
  SlideAndType(7);
  EXPECT_FALSE(Lifted(first.GetNode()));
  CloseTopic();
  SlideAndType(7);
  ASSERT_TRUE(Lifted(first.GetNode()));
  Tap(first.GetNode());
  Seconds(0.1);
  EXPECT_FALSE(Panel().Visible());
  EXPECT_FALSE(Lifted(first.GetNode()));
  EXPECT_EQ(SaveClickController::Instance()->GetIdButtonClick(TypeItem::hair), 9);
}

TEST_F(Tutorial, TheResultLiftsNextOnceItsRewardsAreDone) {
  MarkDone({1, 2, 3, 4, 5});
  FinishLoading();
  PlayDuel();
  EXPECT_FALSE(Panel().Visible());
  RxManager::DoneUnlockReward.Publish(true);
  ASSERT_TRUE(Panel().Visible());
  EXPECT_TRUE(Done(6));
  Button& next = *Result().buttonNextLevel;
  SlideAndType(8);
  ASSERT_TRUE(Lifted(next.GetNode()));
  Tap(next.GetNode());
  Seconds(1.5);
  EXPECT_FALSE(Panel().Visible());
  EXPECT_FALSE(Lifted(next.GetNode()));
  EXPECT_FALSE(Result().Visible());
}

}  // namespace
}  // namespace glimmora
