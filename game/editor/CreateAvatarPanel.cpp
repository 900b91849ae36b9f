/*
 * Runs the free-creation screen around the shared editor controls. OnCreate wires the buttons
 * once, and StartGame then prepares each creation before showing the node. Submit hides the
 * controls and hands the avatar's outfit to the save screen, which comes back through
 * ReturnToEditor. Leaving for the home screen goes through the confirmation popup.
 */
#include "game/editor/CreateAvatarPanel.h"

#include <string>

#include "engine/core/Math.h"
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
#include "game/editor/EditorControls.h"
#include "game/editor/SaveAvatarPanel.h"
#include "game/editor/YesNoPopUp.h"
#include "game/services/AnalyticHandle.h"
#include "game/services/PlayEvents.h"

namespace glimmora {

void CreateAvatarPanel::OnCreate() {
  SetUpPostionUI();
  EditorControls::FollowChannels(*this, buttonSubmit, canvasGem);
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
      EditorControls::ShowControls(groupCreateAvatar, false);
      if (saveAvatarPanel && character) saveAvatarPanel->ShowResult(character->dataItemCharacters);
    });
  }
  // The way back from the save screen: it undoes the hiding done by submit and stands the avatar
  // on its spot again.
  if (saveAvatarPanel) saveAvatarPanel->backAvatarPanel = [this] { ReturnToEditor(); };
}

void CreateAvatarPanel::SetUpPostionUI() { EditorControls::StandAvatar(character, posSpawnCharacter); }

void CreateAvatarPanel::ReturnToEditor() {
  SetUpPostionUI();
  EditorControls::ShowControls(groupCreateAvatar, true);
}

void CreateAvatarPanel::StartGame(std::optional<Outfit> dataItemCharacters) {
  if (GameManager* game = GameManager::Instance()) {
    game->isCreateMode = true;
    // ButtonItem shows its recommended marker only in story mode, so this also keeps those hints
    // out of free creation.
    game->isStoryMode = false;
  }
  SaveClickController* remembered = SaveClickController::Instance();
  if (remembered) remembered->Reset();
  // A save screen left up by the last creation's album save goes with it.
  if (saveAvatarPanel) saveAvatarPanel->GetNode().SetActive(false);
  // An earlier submit may have left the controls at alpha 0 and inert, so each start has to give
  // them back.
  ReturnToEditor();
  // The default outfit goes on first, so a start without a saved outfit does not keep the last
  // creation's pieces. A saved outfit is copied over it below, and only then is the result
  // remembered for the grids.
  if (character) character->ResetSkin();
  EditorControls::EnableSubmit(buttonSubmit, true);
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayMusicGamePlay(true);
  if (dataItemCharacters && character) character->CopySkin(*dataItemCharacters);
  // The grids open on what the avatar wears: the saved outfit's pieces and colours, or the
  // default outfit's, so tapping a piece the avatar does not wear always puts it on.
  if (remembered && character) remembered->SaveButtonClick(*character->dataItemCharacters);
  GetNode().SetActive(true);

  PlayEvents::CountStart();
  // The new count is stored before the event is logged, so the third creation is reported as 3.
  // The addition stops at the largest value instead of overflowing.
  StaticField::LEVEL_CREATE_AVATAR(SaturatingAdd(StaticField::LEVEL_CREATE_AVATAR(), 1));
  if (AnalyticHandle* analytics = AnalyticHandle::ins) {
    analytics->LogEvent("Create_play", "level_create", StaticField::LEVEL_CREATE_AVATAR());
  }
}

}  // namespace glimmora
