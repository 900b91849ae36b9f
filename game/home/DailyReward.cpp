/*
 * Feeds the day tiles from DailyRewardManager's record and unlocks the bundle of a claimed day.
 * Tiles, record entries and bundles share one 0-based index. OnCreate loads the bundles and wires
 * the tiles, and Refresh brings them up to date at each showing and before each press of the claim
 * button. That button only passes a tap on to today's tile, whose onclick is GrantDay; GrantDay
 * itself does not mark the day claimed.
 */
#include "game/home/DailyReward.h"

#include <string>

#include "engine/assets/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiContext.h"
#include "game/avatar/UnlockItemManager.h"
#include "game/core/RxManager.h"
#include "game/core/UIManager.h"
#include "game/home/DailyRewardManager.h"
#include "game/home/ItemDay.h"
#include "game/home/UnlockItemPanel.h"

namespace glimmora {

void DailyReward::OnCreate() {
  // When the load fails the list stays empty: the check below logs it, and the tiles get no
  // picture.
  if (auto rewards = AssetLoader::Main().LoadRecord<SO_DataItemReward>(kDataItemsDailyPath)) dataItemsDaily = std::move(*rewards);
  if (dataItemsDaily.ListDataItemUnlock.size() < ListItemDay.size()) {
    Log::Error(std::string(kDataItemsDailyPath) + " holds " + std::to_string(dataItemsDaily.ListDataItemUnlock.size()) +
               " daily rewards for " + std::to_string(ListItemDay.size()) + " days: the days without one unlock nothing");
  }
  // The bundles' own pictures are read now rather than on the first showing.
  for (const DataItemUnlock& bundle : dataItemsDaily.ListDataItemUnlock) {
    if (!bundle.spriteShow.empty()) UiContext::Main().GetSprite(bundle.spriteShow);
  }
  if (buttonX) buttonX->AddListener([this] { OnExit(); });
  // Points into the manager's own record. Without a manager it stays null and Refresh returns
  // early.
  if (DailyRewardManager* manager = DailyRewardManager::Instance()) data = &manager->data;
  for (std::size_t i = 0; i < ListItemDay.size(); ++i) {
    ListItemDay[i]->SetText(static_cast<int>(i) + 1);
    ListItemDay[i]->onclick = [this, i](const Sprite* picture) { GrantDay(static_cast<int>(i), picture); };
  }
  if (buttonClaim) buttonClaim->AddListener([this] { ClaimToday(); });
}

void DailyReward::OnPopupShown() { Refresh(); }

void DailyReward::Refresh() {
  const DailyRewardManager* manager = DailyRewardManager::Instance();
  if (!manager || !data) return;
  for (std::size_t i = 0; i < ListItemDay.size() && i < data->dataItemDaily.size(); ++i) {
    DataItemDailyReward& entry = data->dataItemDaily[i];
    // Written into the shared record but not saved here. StatusOf returns a claimed day as
    // claimed, so this cannot undo a claim.
    entry.status = manager->StatusOf(static_cast<int>(i));
    const auto& bundles = dataItemsDaily.ListDataItemUnlock;
    ListItemDay[i]->SetData(entry, i < bundles.size() ? bundles[i].GetSprite() : nullptr);
  }
  ShowClaimButton(manager->CheckNotiDailyReward());
}

void DailyReward::ShowClaimButton(bool claimable) {
  if (buttonClaim) buttonClaim->GetNode().SetActive(claimable);
  if (buttonDisable) buttonDisable->GetNode().SetActive(!claimable);
}

void DailyReward::GrantDay(int index, const Sprite* picture) {
  // Only today's tile turns the claim button off. Claiming day 2 on day 4 leaves it as it was.
  if (const DailyRewardManager* manager = DailyRewardManager::Instance(); manager && index == manager->GetDayCurrent()) {
    ShowClaimButton(false);
  }
  if (UIManager* ui = UIManager::Instance()) {
    if (UnlockItemPanel* showcase = ui->UnlockItemPanel()) showcase->Show(picture, nullptr);
  }
  const auto& bundles = dataItemsDaily.ListDataItemUnlock;
  UnlockItemManager* unlocks = UnlockItemManager::Instance();
  if (unlocks && static_cast<std::size_t>(index) < bundles.size()) unlocks->UnlockNewItem(bundles[static_cast<std::size_t>(index)]);
}

void DailyReward::ClaimToday() {
  // The date may have changed since the popup opened; the tiles and the button follow it first.
  Refresh();
  const DailyRewardManager* manager = DailyRewardManager::Instance();
  const int today = manager ? manager->GetDayCurrent() : -1;
  // The day number can be -1, or run past the last tile once the seven days are over, so both ends
  // are checked.
  if (today >= 0 && static_cast<std::size_t>(today) < ListItemDay.size()) ListItemDay[static_cast<std::size_t>(today)]->OnClick();
}

void DailyReward::OnExitDone() { RxManager::UpdateHomeUI.Publish(true); }

}  // namespace glimmora
