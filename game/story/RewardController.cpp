/*
 * Toggles the key-chest screen's node and then calls SetFirstTimeOpenChest, on hiding as well as
 * showing, even when no panel is set.
 */
#include "game/story/RewardController.h"

#include "engine/core/Node.h"
#include "game/story/OpenChestController.h"
#include "game/story/OpenChestPanel.h"

namespace glimmora {

void RewardController::ActiveOpenChestPanel(bool _active) {
  if (openChestPanel) openChestPanel->GetNode().SetActive(_active);
  if (OpenChestController* controller = OpenChestController::Instance()) controller->SetFirstTimeOpenChest();
}

}  // namespace glimmora
