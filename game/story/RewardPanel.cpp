/*
 * Shows a duel's result, records it and leads on to the next screen. Show works out the stars
 * once, starts the star show and records the result without waiting for it. When the stars have
 * been counted, OpenChest shows the reward chest, or publishes DoneUnlockReward itself if there is
 * none; that event brings up the bottom buttons through ShowBottom. NextLevel then leaves for one
 * of the two map screens.
 */
#include "game/story/RewardPanel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Node.h"
#include "engine/platform/Keyboard.h"
#include "engine/ui/Button.h"
#include "game/avatar/CharacterReward.h"
#include "game/avatar/DailyMissionManager.h"
#include "game/avatar/DataGem.h"
#include "game/core/GameManager.h"
#include "game/core/RunOnce.h"
#include "game/core/RxManager.h"
#include "game/core/StaticField.h"
#include "game/core/UIManager.h"
#include "game/editor/SaveAvatarPanel.h"
#include "game/effects/TutorialHighlight.h"
#include "game/home/TextLocalized.h"
#include "game/home/TutorialPanel.h"
#include "game/services/AnalyticHandle.h"
#include "game/services/PlayEvents.h"
#include "game/story/ChapterLevelManager.h"
#include "game/story/ChapterPanel.h"
#include "game/story/IChapterLevel.h"
#include "game/story/RewardUnlockPanel.h"
#include "game/story/StarController.h"
#include "game/story/StoryLevelManager.h"
#include "game/story/StoryLevelPanel.h"

namespace glimmora {

void RewardPanel::OnCreate() {
  RxManager::DoneUnlockReward.Subscribe(*this, [this](bool) { ShowBottom(); });
  if (buttonHome) {
    buttonHome->AddListener([] {
      if (UIManager* ui = UIManager::Instance()) ui->BackToHomePanel();
    });
  }
  if (buttonNextLevel) buttonNextLevel->AddListener([this] { NextLevel(); });
  if (buttonTakePhoto) {
    buttonTakePhoto->AddListener([this] {
      if (saveAvatarPanel && character) saveAvatarPanel->ShowResult(character->dataItemCharacters);
    });
  }
  // One photo per result: once the save screen has saved, the photo button is spent.
  if (saveAvatarPanel) {
    saveAvatarPanel->backAvatarPanel = [this] {
      if (buttonTakePhoto) buttonTakePhoto->interactable = false;
    };
  }
}

// For totals of 140 against 120 the result is 2 stars, 140 against 145 gives 0, and a tie at 125
// gives 1. The first test ignores both scores.
int RewardPanel::GetStarWin(float pointCharacter, float pointBot) {
  if (DataGem::STAR() < kMaxStars) return kMaxStars;
  if (pointCharacter < pointBot) return 0;
  if (pointCharacter < kTwoStarPoints) return 1;
  if (pointCharacter < kThreeStarPoints) return 2;
  return 3;
}

void RewardPanel::UpdateTotalStar(int amountStar) { DataGem::STAR(DataGem::STAR() + amountStar); }

void RewardPanel::Show(float pointCharacter, float pointBot, OutfitRef dataItemCharacter) {
  GetNode().SetActive(true);
  if (buttonTakePhoto) buttonTakePhoto->interactable = true;
  if (character && dataItemCharacter) character->ShowItem(std::move(dataItemCharacter));
  if (UIBottom) UIBottom->SetActive(false);
  // The stars must be worked out before RecordResult, which can raise the star total that
  // GetStarWin tests: a first result of 3 stars would otherwise lift the total to 3 and end the
  // under-three rule too early.
  const int starWin = GetStarWin(pointCharacter, pointBot);
  if (starController) starController->ActiveCountStar(starWin, [this, starWin] { OpenChest(starWin); });
  if (DailyMissionManager* missions = DailyMissionManager::Instance()) {
    // A three-star result counts for both missions; any other result, a lost duel included, counts
    // as a level played.
    if (starWin == kMaxStars) missions->UpdateMission(DailyMissionManager::kThreeStars, 1);
    missions->UpdateMission(DailyMissionManager::kLevelPlayed, 1);
  }
  isWinning = starWin > 0;
  if (buttonNextLevel) {
    if (auto* label = buttonNextLevel->GetNode().FindComponentInChildren<TextLocalized>(true)) {
      label->SetTextLocalize(isWinning ? "NEXT LEVEL" : "TRY AGAIN");
      label->Localize();
    }
  }
  RecordResult(starWin);
}

void RewardPanel::RecordResult(int starWin) {
  const int levelChapter = ChapterPanel::levelChapter;
  const int levelStory = StoryLevelPanel::levelStory;
  if (ChapterLevelManager* records = ChapterLevelManager::Instance()) {
    DataItemLevel& best = records->LoadDataById(levelChapter, levelStory);
    // The total is the sum of every level's best result.
    if (starWin >= best.claimedStar) UpdateTotalStar(starWin - best.claimedStar);
    if (records->iChapterLevel) {
      records->iChapterLevel->UpdateChapter(starWin);
    } else {
      // No map on screen to apply it through: the record itself takes the result.
      DataLevel& chapter = records->data.dataLevels[static_cast<std::size_t>(levelChapter - 1)];
      // The chapter moves on when its current level is won: with currentLevel 4, winning level 4
      // makes it 5, while replaying level 2 leaves it at 4.
      if (starWin > 0 && chapter.currentLevel == levelStory) ++chapter.currentLevel;
      best.claimedStar = std::max(best.claimedStar, starWin);
    }
    // Saving after both branches stores the new best and the chapter's progress together.
    records->SaveData();
  }
  PlayEvents::CountComplete();
  if (AnalyticHandle* analytics = AnalyticHandle::ins) analytics->LogLevelWinStory(StoryLevelManager::LevelStory(), starWin);
}

void RewardPanel::OpenChest(int starWin) {
  if (rewardUnlockPanel) {
    rewardUnlockPanel->Show(starWin);
  } else {
    // Without a chest there is nothing to collect: the rewards are done at once.
    RxManager::DoneUnlockReward.Publish(true);
  }
}

void RewardPanel::ShowBottom() {
  if (UIBottom) UIBottom->SetActive(true);
  StartTutorial();
  GameManager* game = GameManager::Instance();
  // In chapter 1 this holds from level 3 on; from chapter 2 on it holds for any level.
  const bool pastFirstLevels = StoryLevelPanel::levelStory > 2 || ChapterPanel::levelChapter > 1;
  if (game && game->RATING_GAME() && StaticField::RATING_LEVEL() == 0 && !game->ISRATING() && pastFirstLevels &&
      isWinning) {
    if (UIManager* ui = UIManager::Instance()) ui->ActiveRatePanel(true);
    // Setting the flag to 1 makes the test above fail on later results, so the rating screen is
    // not offered again while it stays set. A lost duel leaves it at 0 and the offer open.
    StaticField::RATING_LEVEL(1);
  }
}

void RewardPanel::StartTutorial() {
  const GameManager* game = GameManager::Instance();
  UIManager* ui = UIManager::Instance();
  TutorialPanel* tutorial = ui ? ui->TutorialPanel() : nullptr;
  if (!game || !tutorial || !buttonNextLevel || game->CheckCompleteTutorial(6)) return;
  // clickTutorial is set inside the step's callback, together with the lift, so NextLevel has a
  // highlight to drop once the button has been lifted.
  tutorial->StartStep6([this, tutorial] {
    TutorialHighlight::Lift(buttonNextLevel->GetNode());
    clickTutorial = [this, tutorial] {
      TutorialHighlight::Drop(buttonNextLevel->GetNode());
      tutorial->EndStep();
    };
  });
}

void RewardPanel::NextLevel() {
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  // NEXT LEVEL and TRY AGAIN share this path: neither starts a duel here, both return to a map
  // screen. Hiding the panel and ending the tutorial step wait for the fade's callback.
  ui->ActiveTransitonPanelByFade([this, ui] {
    GetNode().SetActive(false);
    RunOnce(clickTutorial);
    // A chapter lock that can open now is shown opening on the chapter screen.
    if (ChapterPanel::CheckUnlockNewLevel()) {
      ui->ActiveChapterPanel(true);
    } else {
      ui->ActiveChapterLevelPanel(true);
    }
  });
}

void RewardPanel::OnFrame() {
  // This replaces the total instead of adding to it; at 28, GetStarWin goes by the scores.
  if (Keyboard::PressedThisFrame("H")) DataGem::STAR(kShortcutStars);
}

}  // namespace glimmora
