/*
 * Shows a finished outfit and routes the screen's buttons. An album save locks the button group,
 * hands the outfit and its current turn to the photo code, and continues in a callback that either
 * finishes free creation or fades back to the owner. ShowResult unlocks the group when the screen
 * is opened again.
 */
#include "game/editor/SaveAvatarPanel.h"

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/album/TakePhoto.h"
#include "game/avatar/CharacterSaveAvatar.h"
#include "game/avatar/DailyMissionManager.h"
#include "game/core/GameManager.h"
#include "game/core/RunOnce.h"
#include "game/core/StaticField.h"
#include "game/core/UIManager.h"
#include "game/effects/TutorialHighlight.h"
#include "game/services/AnalyticHandle.h"
#include "game/services/PlayEvents.h"

namespace glimmora {

void SaveAvatarPanel::OnCreate() {
  if (buttonSwipe) {
    buttonSwipe->AddListener([this] {
      // The rotation is cut to a whole number before half a turn is added: 0 passes 180, and 90.7
      // passes 270.
      if (character) character->SwipeByValue(static_cast<int>(character->Rotation()) + 180);
    });
  }
  if (buttonBack) {
    buttonBack->AddListener([this] {
      GetNode().SetActive(false);
      const GameManager* game = GameManager::Instance();
      // Outside free creation, back only hides the panel and the owner's callback is not run.
      if (game && game->isCreateMode && backAvatarPanel) backAvatarPanel();
    });
  }
  if (buttonSaveAvatar) buttonSaveAvatar->AddListener([this] { SaveToAlbum(); });
  if (buttonSaveToPhone) {
    buttonSaveToPhone->AddListener([this] {
      if (takePhoto) takePhoto->SaveAvatarToPhone();
    });
  }
}

void SaveAvatarPanel::ShowResult(OutfitRef dataItemCharacters) {
  SetButtonsInteractive(true);
  GetNode().SetActive(true);
  if (character) character->ShowItem(std::move(dataItemCharacters));
  StartTutorial();
}

void SaveAvatarPanel::StartTutorial() {
  const GameManager* game = GameManager::Instance();
  UIManager* ui = UIManager::Instance();
  // Step 3 needs a save button to point at, so the callbacks below use buttonSaveAvatar without
  // checking it again.
  if (!game || !ui || !buttonSaveAvatar || !game->isCreateMode || game->CheckCompleteTutorial(3)) return;
  ui->StartTutorialStep(3, [this, ui] {
    TutorialHighlight::Lift(buttonSaveAvatar->GetNode());
    // Dropping the highlight is stored here, not run; SaveToAlbum fires it when the save button is
    // pressed.
    clickTutorial = [this, ui] {
      TutorialHighlight::Drop(buttonSaveAvatar->GetNode());
      ui->EndTutorialStep();
    };
  });
}

void SaveAvatarPanel::SetButtonsInteractive(bool interactive) {
  if (groupButton) groupButton->interactable = groupButton->blocksRaycasts = interactive;
}

void SaveAvatarPanel::SaveToAlbum() {
  SetButtonsInteractive(false);
  const int turn = character ? static_cast<int>(character->Rotation()) : 0;
  const GameManager* game = GameManager::Instance();
  const bool createMode = game && game->isCreateMode;
  // The mode is captured by value, so the way out follows the mode at the tap even if it changes
  // before the save calls back.
  auto after = [this, createMode] {
    if (createMode) {
      FinishCreation();
      return;
    }
    if (UIManager* ui = UIManager::Instance()) {
      ui->ActiveTransitonPanelByFade([this] {
        GetNode().SetActive(false);
        if (backAvatarPanel) backAvatarPanel();
      });
    }
  };
  if (takePhoto && character) takePhoto->SaveAvatarToAlbum(*character->dataItemCharacters, turn, after);
  RunOnce(clickTutorial);
}

void SaveAvatarPanel::FinishCreation() {
  if (UIManager* ui = UIManager::Instance()) ui->BackToHomePanel();
  if (DailyMissionManager* missions = DailyMissionManager::Instance()) {
    missions->UpdateMission(DailyMissionManager::kAvatarSaved, 1);
  }
  // The saturating add keeps a counter at its maximum there instead of overflowing. The analytics
  // event below reads the value after this update.
  StaticField::LEVEl_DONE_AVATAR(SaturatingAdd(StaticField::LEVEl_DONE_AVATAR(), 1));
  PlayEvents::CountComplete();
  if (AnalyticHandle* analytics = AnalyticHandle::ins) {
    analytics->LogEvent("Create_done", "level_create", StaticField::LEVEl_DONE_AVATAR());
  }
}

}  // namespace glimmora
