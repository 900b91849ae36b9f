/*
 * Keeps two separate counts over the same slot images: the stored one, filled a key at a time by
 * UpdateNewKey, and an unstored one, spent by AnimUseKey on each OpenChest event. OnShow reloads
 * the first and refills the second, so a newly shown box starts from a known state.
 */
#include "game/story/BoxKey.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/Tween.h"
#include "engine/io/PrefsStore.h"
#include "engine/ui/UiImage.h"
#include "game/core/RxManager.h"
#include "game/story/RewardController.h"

namespace glimmora {

int BoxKey::KEY() { return std::clamp(PrefsStore::Main().GetInt(KEY_DATA_KEY, 0), 0, kSlots - 1); }

void BoxKey::OnCreate() {
  RxManager::OpenChest.Subscribe(*this, [this](bool) { AnimUseKey(); });
}

void BoxKey::OnShow() {
  LoadData();
  // A key-chest visit starts from a full box each time (without this a second visit would
  // animate no key away).
  remainKeyOpenChest = kSlots;
  for (UiImage* slot : ListKeys) slot->GetNode().localScale = {1, 1, 1};
}

void BoxKey::LoadData() {
  curKeyUnlock = KEY();
  for (int i = 0; i < static_cast<int>(ListKeys.size()); ++i) {
    ListKeys[static_cast<std::size_t>(i)]->sprite = i < curKeyUnlock ? unlockKey : lockKey;
  }
  GetNode().SetActive(true);
}

Vec3 BoxKey::GetGoalPosKey() const {
  if (ListKeys.empty()) return GetNode().WorldPosition();
  // Ask for this before UpdateNewKey, which moves the count on to the following slot: with one key
  // held, the next key flies to slot index 1.
  const auto slot = static_cast<std::size_t>(std::clamp(curKeyUnlock, 0, static_cast<int>(ListKeys.size()) - 1));
  return ListKeys[slot]->GetNode().WorldPosition();
}

void BoxKey::UpdateNewKey() {
  if (curKeyUnlock >= 0 && curKeyUnlock < static_cast<int>(ListKeys.size())) {
    ListKeys[static_cast<std::size_t>(curKeyUnlock)]->sprite = unlockKey;
  }
  // The count runs 0, 1, 2 and back to 0, so the stored value never reaches 3.
  const bool third = curKeyUnlock == kSlots - 1;
  curKeyUnlock = third ? 0 : curKeyUnlock + 1;
  PrefsStore::Main().SetInt(KEY_DATA_KEY, curKeyUnlock);
  if (third) {
    if (RewardController* controller = RewardController::Instance()) controller->ActiveOpenChestPanel(true);
  }
}

void BoxKey::AnimUseKey() {
  if (remainKeyOpenChest <= 0) return;
  // Keys go from the last slot down: with 3 left slot index 2 shrinks first, then 1, then 0, and
  // later events do nothing.
  const auto slot = static_cast<std::size_t>(remainKeyOpenChest - 1);
  --remainKeyOpenChest;
  if (slot >= ListKeys.size()) return;
  Node& key = ListKeys[slot]->GetNode();
  DoScale(key, {1.2f, 1.2f, 1}, 0.25f).OnComplete([&key] { DoScale(key, {0, 0, 1}, 0.25f); });
}

void BoxKey::ResetKey() {
  remainKeyOpenChest = kSlots;
  for (UiImage* slot : ListKeys) DoScale(slot->GetNode(), {1, 1, 1}, 0.5f);
}

void BoxKey::ResetLockKey() {
  // The slots spent on the key chest grow back as empty ones.
  for (UiImage* slot : ListKeys) {
    slot->sprite = lockKey;
    DoScale(slot->GetNode(), {1, 1, 1}, 0.25f);
  }
}

}  // namespace glimmora
