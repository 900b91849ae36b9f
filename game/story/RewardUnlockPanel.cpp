/*
 * Listens from creation for the event that ends the reward step and hides on it, whatever flag it
 * carries; Show reopens the panel.
 */
#include "game/story/RewardUnlockPanel.h"

#include "engine/core/Node.h"
#include "game/core/RxManager.h"
#include "game/story/Chest.h"

namespace glimmora {

void RewardUnlockPanel::OnCreate() {
  RxManager::DoneUnlockReward.Subscribe(*this, [this](bool) { GetNode().SetActive(false); });
}

void RewardUnlockPanel::Show(int starWin) {
  GetNode().SetActive(true);
  if (chest) chest->SetReward(starWin);
}

}  // namespace glimmora
