#include "game/editor/CreateAvatarPanel.h"

#include <string>

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/avatar/Character.h"
#include "game/avatar/SaveClickController.h"
#include "game/core/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/core/RxManager.h"
#include "game/core/StaticField.h"
#include "game/core/UIManager.h"
#include "game/editor/SaveAvatarPanel.h"
#include "game/editor/YesNoPopUp.h"
#include "game/services/IAnalytics.h"

namespace glimmora {

void CreateAvatarPanel::OnCreate() {
  SetUpPostionUI();
  RxManager::ActivePopupBuyItem.Subscribe(*this, [this](bool open) { EnableSubmit(!open); });
  if (yesNoPopup) {
    yesNoPopup->_onclickYes = [] {
      if (UIManager* ui = UIManager::Instance()) ui->BackToHomePanel();
    };
  }
  if (buttonBack) {
    buttonBack->AddListener([this] {
      if (yesNoPopup) yesNoPopup->GetNode().SetActive(true);
    });
  }
  if (buttonSubmit) {
    buttonSubmit->AddListener([this] {
      if (groupCreateAvatar) {
        groupCreateAvatar->alpha = 0;
        groupCreateAvatar->interactable = groupCreateAvatar->blocksRaycasts = false;
      }
      if (saveAvatarPanel && character) saveAvatarPanel->ShowResult(character->dataItemCharacters);
    });
  }
  if (saveAvatarPanel) saveAvatarPanel->backAvatarPanel = [this] { ReturnToEditor(); };
  RxManager::ActiveOverlayUI.Subscribe(*this, [this](bool overlay) {
    if (canvasGem) {
      canvasGem->overrideSorting = overlay;
      canvasGem->sortingOrder = 10000;
    }
  });
}

void CreateAvatarPanel::SetUpPostionUI() {
  // The screen builder anchors the holder, the strip and the grid so the grid reaches the
  // bottom edge on every screen shape; here the avatar is stood on its spot.
  if (character && posSpawnCharacter) character->GetNode().SetParent(posSpawnCharacter->GetNode());
}

void CreateAvatarPanel::ReturnToEditor() {
  SetUpPostionUI();
  if (groupCreateAvatar) {
    groupCreateAvatar->alpha = 1;
    groupCreateAvatar->interactable = groupCreateAvatar->blocksRaycasts = true;
  }
}

void CreateAvatarPanel::EnableSubmit(bool enabled) {
  if (!buttonSubmit) return;
  buttonSubmit->interactable = enabled;
  if (Node* first = buttonSubmit->GetNode().Child(0)) first->SetActive(enabled);
}

void CreateAvatarPanel::StartGame(std::optional<Outfit> dataItemCharacters) {
  if (GameManager* game = GameManager::Instance()) {
    game->isCreateMode = true;
    game->isStoryMode = false;
  }
  SaveClickController* remembered = SaveClickController::Instance();
  if (remembered) remembered->Reset();
  // A save screen left up by the last creation's album save goes with it.
  if (saveAvatarPanel) saveAvatarPanel->GetNode().SetActive(false);
  ReturnToEditor();
  if (character) character->ResetSkin();
  EnableSubmit(true);
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayMusicGamePlay(true);
  if (dataItemCharacters && character) character->CopySkin(*dataItemCharacters);
  // The grids open on what the avatar wears: the saved outfit's pieces and colours, or the
  // default outfit's, so tapping a piece the avatar does not wear always puts it on.
  if (remembered && character) remembered->SaveButtonClick(*character->dataItemCharacters);
  GetNode().SetActive(true);

  IAnalytics& analytics = IAnalytics::Main();
  StaticField::TIME_START_GAME_LEVEL(StaticField::TIME_START_GAME_LEVEL() + 1);
  if (StaticField::TIME_START_GAME_LEVEL() <= 100) {
    analytics.LogEvent("start_level_" + std::to_string(StaticField::TIME_START_GAME_LEVEL()), EventParams::object());
  }
  StaticField::LEVEL_CREATE_AVATAR(StaticField::LEVEL_CREATE_AVATAR() + 1);
  analytics.LogEvent("Create_play", {{"level_create", std::to_string(StaticField::LEVEL_CREATE_AVATAR())}});
}

}  // namespace glimmora
