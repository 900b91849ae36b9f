/*
 * Keeps a label equal to the gem total, which reaches it through published updates and through a
 * fresh read on show.
 */
#include "game/avatar/BoxGem.h"

#include <string>

#include "engine/core/Node.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/avatar/DataGem.h"
#include "game/core/GameManager.h"
#include "game/core/RxManager.h"

namespace glimmora {

void BoxGem::OnCreate() {
  RxManager::UpdateGem.Subscribe(*this, [this](int value) { ShowGem(value); });
}

void BoxGem::OnShow() {
  // Read directly, so the label is right even if no update has been published yet.
  ShowGem(DataGem::GEM());
  GameManager* gameManager = GameManager::Instance();
  if (gameManager && iconGem) gameManager->curBoxGem = iconGem->GetNode().Id();
}

void BoxGem::ShowGem(int value) {
  gem = value;
  if (textGem) textGem->text = std::to_string(value);
}

}  // namespace glimmora
