/*
 * Lets the player go back to dressing or submit the avatar. ShowResult must run before a submit,
 * as it stores the outfit that the submit callback later hands to the result panel.
 */
#include "game/story/SubmitPKPanel.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "game/avatar/Character.h"
#include "game/core/UIManager.h"
#include "game/story/ResultPKPanel.h"

namespace glimmora {

void SubmitPKPanel::OnCreate() {
  if (buttonBack) {
    buttonBack->AddListener([this] {
      GetNode().SetActive(false);
      if (backCreateAvatar) backCreateAvatar();
    });
  }
  if (buttonSubmit) {
    buttonSubmit->AddListener([this] {
      UIManager* ui = UIManager::Instance();
      if (!ui) return;
      // Taps during the fade would submit twice.
      buttonSubmit->interactable = false;
      ui->ActiveTransitonPanelByFade([this, ui] {
        ui->ActiveCreateAvatarPKPanel(false);
        if (ResultPKPanel* result = ui->ResultPKPanel()) result->ShowResult(dataItemCharacter);
      });
    });
  }
}

void SubmitPKPanel::ShowResult(Character& character) {
  GetNode().SetActive(true);
  // Submitting leaves the button disabled, so each new showing has to enable it again.
  if (buttonSubmit) buttonSubmit->interactable = true;
  if (frameAvatar) character.GetNode().SetParent(*frameAvatar);
  // Kept here because the submit callback reads the outfit when the fade runs it, not when the
  // button is tapped.
  dataItemCharacter = character.dataItemCharacters;
}

}  // namespace glimmora
