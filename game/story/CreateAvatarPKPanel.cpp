/*
 * Hosts the avatar editor of a story duel. OnCreate wires the buttons once, and StartGame prepares
 * each new round before the screen is shown. Submitting hides the controls and hands the character
 * to the result panel, whose backCreateAvatar callback returns here through ReturnToEditor with
 * the look unchanged by this code.
 */
#include "game/story/CreateAvatarPKPanel.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "game/avatar/Character.h"
#include "game/core/GameManager.h"
#include "game/core/UIManager.h"
#include "game/editor/EditorControls.h"
#include "game/avatar/SaveClickController.h"
#include "game/editor/YesNoPopUp.h"
#include "game/core/AudioManager.h"
#include "game/services/PlayEvents.h"
#include "game/avatar/ItemRecommendController.h"
#include "game/story/StoryLevelManager.h"
#include "game/story/SubmitPKPanel.h"
#include "game/story/TopicPanel.h"

namespace glimmora {

void CreateAvatarPKPanel::OnCreate() {
  SetUpPostionUI();
  EditorControls::FollowChannels(*this, buttonSubmitCreate, canvasGem);
  if (buttonBack) {
    buttonBack->AddListener([this] {
      // Back only asks; leaving for the level map happens in the popup's yes handler below.
      if (yesNoPopup) yesNoPopup->GetNode().SetActive(true);
    });
  }
  if (yesNoPopup) {
    yesNoPopup->_onclickYes = [] {
      if (UIManager* ui = UIManager::Instance()) ui->BackToChapterLevelPanel();
    };
  }
  if (buttonTopic) {
    buttonTopic->AddListener([this] {
      // The level is loaded again at each tap instead of being kept from StartGame, so the topic
      // shown is that of the level now selected.
      if (auto level = StoryLevelManager::LoadLevelAsset(); level && topicPanel) topicPanel->Show(*level);
    });
  }
  if (buttonSubmitCreate) {
    buttonSubmitCreate->AddListener([this] {
      EditorControls::ShowControls(groupCreateAvatar, false);
      if (submitPKPanel && character) submitPKPanel->ShowResult(*character);
    });
  }
  if (submitPKPanel) submitPKPanel->backCreateAvatar = [this] { ReturnToEditor(); };
}

void CreateAvatarPKPanel::SetUpPostionUI() { EditorControls::StandAvatar(character, posSpawnCharacter); }

void CreateAvatarPKPanel::ReturnToEditor() {
  SetUpPostionUI();
  EditorControls::ShowControls(groupCreateAvatar, true);
}

void CreateAvatarPKPanel::StartGame() {
  // Loaded before anything is touched, so a failed load leaves the mode flags, the remembered
  // clicks and the avatar as they were.
  std::optional<SO_DataLevel> level = StoryLevelManager::LoadLevelAsset();
  if (!level) return;  // the player is back on the level map
  if (GameManager* game = GameManager::Instance()) {
    game->isCreateMode = false;
    game->isStoryMode = true;
  }
  SaveClickController* remembered = SaveClickController::Instance();
  // The order matters: the old clicks are dropped, the avatar goes back to its starting skin, and
  // only then are its pieces remembered. Saving before ResetSkin would remember the previous
  // round's look.
  if (remembered) remembered->Reset();
  // The recommended pieces are known before the screen shows, so its first grid marks them.
  if (ItemRecommendController* recommend = ItemRecommendController::Instance()) {
    recommend->dataItemRecommends = level->dataItemRecommends;
  }
  if (character) character->ResetSkin();
  if (remembered && character) remembered->SaveButtonClick(*character->dataItemCharacters);
  // An earlier round may have left the result panel open and the controls hidden, so the panel is
  // closed and ReturnToEditor brings the controls back and stands the avatar in place.
  if (submitPKPanel) submitPKPanel->GetNode().SetActive(false);
  ReturnToEditor();
  EditorControls::EnableSubmit(buttonSubmitCreate, true);
  // Shown only after the avatar, controls and submit button are ready; the topic then opens on the
  // active screen.
  GetNode().SetActive(true);
  if (topicPanel) topicPanel->Show(*level);
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayMusicGamePlay(true);
  PlayEvents::CountStart();
}

}  // namespace glimmora
