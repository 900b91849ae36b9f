/*
 * Offers one outfit set for a video and hands it over when the reward is reported. Grant first
 * asks `available`, then shows and unlocks the entries, and calls `onclick` so that the owner can
 * record the set as taken. The two buttons swap visibility to match.
 */
#include "game/home/ItemShopReward.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "game/avatar/UnlockItemManager.h"
#include "game/core/UIManager.h"
#include "game/home/UnlockItemPanel.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticHandle.h"

namespace glimmora {

void ItemShopReward::OnCreate() {
  if (!buttonRef) return;
  buttonRef->AddListener([this] {
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowVideo([this] { Grant(); }, RewardFor::FullSet);
  });
}

void ItemShopReward::ActiveButton(bool active) {
  if (buttonRef) buttonRef->GetNode().SetActive(active);
  if (buttonDisable) buttonDisable->GetNode().SetActive(!active);
}

void ItemShopReward::LoadImage() {
  const auto& entries = dataItemReward.ListDataItemUnlock;
  for (std::size_t i = 0; i < ListImageItemShow.size(); ++i) {
    UiImage& image = *ListImageItemShow[i];
    // With three entries and four slots, slots 0 to 2 are filled and the frame of slot 3 is
    // hidden, so no empty frame shows.
    image.GetNode().Parent()->SetActive(i < entries.size());  // the picture's frame
    if (i < entries.size()) image.sprite = entries[i].GetSprite();
  }
}

void ItemShopReward::Grant() {
  // A second reward report, or one for a set taken meanwhile, grants nothing.
  if (available && !available()) return;
  const auto& entries = dataItemReward.ListDataItemUnlock;
  if (UIManager* ui = UIManager::Instance()) {
    if (UnlockItemPanel* showcase = ui->UnlockItemPanel()) showcase->Show(entries, nullptr);
  }
  if (UnlockItemManager* unlocks = UnlockItemManager::Instance()) unlocks->UnlockNewItem(entries);
  // Runs after the unlock, so the set is recorded as owned only once its pieces have been handed
  // over.
  if (onclick) onclick();
  ActiveButton(false);
  if (AnalyticHandle* analytics = AnalyticHandle::ins) analytics->LogEvent("Ads_reward", "ads_place", "Ads_fullset");
}

}  // namespace glimmora
