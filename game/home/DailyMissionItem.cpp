/*
 * Fills one mission row and carries out its claim. SetData stores the reward and builds the unlock
 * action, ShowState picks the visible parts, and Claim uses what SetData left behind. The row does
 * not write the mission record: that is left to its owner, through onclaim.
 */
#include "game/home/DailyMissionItem.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/avatar/UnlockItemManager.h"
#include "game/core/UIManager.h"
#include "game/home/TextLocalized.h"
#include "game/home/UnlockItemPanel.h"

namespace glimmora {

void DailyMissionItem::OnCreate() {
  if (buttonClaim) buttonClaim->AddListener([this] { Claim(); });
}

std::string DailyMissionItem::ProgressText(const DataMissionItem& mission) {
  return std::to_string(mission.count) + "/" + std::to_string(mission.required);
}

void DailyMissionItem::SetData(const DataMissionItem& mission, const DataItemUnlock* piece) {
  // A piece with an empty item list counts as none, so the row then shows and pays rewardGem.
  isDropItem = piece && mission.isDropItem && !piece->ListItemsUnlock.empty();
  rewardGem = mission.rewardGem;
  if (iconGem) iconGem->SetActive(!isDropItem);
  if (iconItem) iconItem->GetNode().Parent()->SetActive(isDropItem);
  localKey = mission.decription;
  if (decription) {
    decription->SetTextLocalize(localKey);
    decription->Localize();
  }
  if (reward) reward->text = std::to_string(rewardGem);
  ShowState(mission.unlocked, mission.received);
  if (progress) progress->text = ProgressText(mission);
  // Cleared first: a row bound again to a diamond mission must not keep the earlier piece's
  // action.
  unlockAction = nullptr;
  if (!isDropItem) return;
  // The picture as stored, or the catalog picture of its shown piece when that no longer loads.
  const Sprite* picture = piece->GetSprite();
  if (iconItem) iconItem->sprite = picture;
  // The piece is captured by value, since the record behind the pointer may be redrawn before the
  // claim.
  unlockAction = [picture, unlock = *piece] {
    if (UIManager* ui = UIManager::Instance()) {
      if (UnlockItemPanel* showcase = ui->UnlockItemPanel()) showcase->Show(picture, nullptr);
    }
    if (UnlockItemManager* unlocks = UnlockItemManager::Instance()) unlocks->UnlockNewItem(unlock);
  };
}

void DailyMissionItem::ShowState(bool unlocked, bool received) {
  if (tickReceived) tickReceived->SetActive(received);
  if (buttonClaim) buttonClaim->GetNode().SetActive(unlocked && !received);
  if (progress) progress->GetNode().Parent()->SetActive(!unlocked && !received);
  if (canvasGroup) canvasGroup->alpha = received ? kReceivedAlpha : 1;
}

void DailyMissionItem::Claim() {
  ShowState(true, true);
  // On a piece row the 0 makes DailyMissionPanel skip the gem flight but still mark the mission
  // received.
  if (onclaim) onclaim(buttonClaim->GetNode().WorldPosition(), isDropItem ? 0 : rewardGem);
  if (unlockAction) unlockAction();
}

}  // namespace glimmora
