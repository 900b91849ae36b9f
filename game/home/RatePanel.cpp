/*
 * Closes the popup on any of its three buttons; the yes button also records the choice before the
 * store page opens.
 */
#include "game/home/RatePanel.h"

#include "engine/platform/OpenUrl.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"

namespace glimmora {

void RatePanel::OnCreate() {
  buttonNo->AddListener([this] { OnExit(); });
  buttonX->AddListener([this] { OnExit(); });
  buttonYes->AddListener([this] { Rate(); });
}

void RatePanel::Rate() {
  OnExit();
  if (GameManager* game = GameManager::Instance()) game->ISRATING(true);
  OpenUrl(_url);
}

}  // namespace glimmora
