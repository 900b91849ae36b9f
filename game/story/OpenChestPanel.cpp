/*
 * Runs the key-chest screen around OpenChestController. Showing it deals new chests and fills the
 * keys; spending the last key leads to a video offer for more or, after the ninth chest, to
 * closing. BoxKey is told when the keys are refilled and when the visit ends.
 */
#include "game/story/OpenChestPanel.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticHandle.h"
#include "game/story/BoxKey.h"
#include "game/story/OpenChestController.h"
#include "game/story/RewardController.h"

namespace glimmora {
namespace {

BoxKey* TheBoxKey() {
  RewardController* controller = RewardController::Instance();
  return controller ? controller->boxKey : nullptr;
}

}  // namespace

void OpenChestPanel::OnCreate() {
  if (buttonGetKeys) buttonGetKeys->AddListener([this] { GetKeys(); });
  if (buttonNothanks) buttonNothanks->AddListener([this] { Nothanks(); });
}

void OpenChestPanel::OnShow() {
  notRemainKey = OpenChestController::EventNotRemainKey.Subscribe([this](bool) { ActiveButton(); });
  OpenChestController* controller = OpenChestController::Instance();
  if (!controller) return;
  // Must come before the picture is chosen, because it draws dataItemUnlock.
  controller->SetData();
  if (bestReward) {
    const Sprite* picture = controller->dataItemUnlock ? controller->dataItemUnlock->GetSprite() : nullptr;
    bestReward->sprite = picture ? picture : spriteGemReward;
  }
  controller->ResetRemainKey();
}

void OpenChestPanel::OnHide() {
  // The event is static and outlives the panel, so a subscription left open would keep calling
  // into it.
  notRemainKey.Dispose();
  if (buttonGetKeys) buttonGetKeys->GetNode().SetActive(false);
  if (buttonNothanks) buttonNothanks->GetNode().SetActive(true);
}

void OpenChestPanel::ActiveButton() {
  OpenChestController* controller = OpenChestController::Instance();
  if (!controller || !Visible()) return;
  // Keys run out after 3, 6 and 9 openings: the first two offer more keys, the ninth closes.
  if (controller->countOpen != OpenChestController::kChests) {
    if (buttonGetKeys) buttonGetKeys->GetNode().SetActive(true);
    StartRoutine(ShowNothanks(), "nothanks");
  } else {
    StartRoutine(CloseAfterAll());
  }
}

Routine OpenChestPanel::ShowNothanks() {
  co_await WaitSeconds{kNothanksDelay};
  if (buttonNothanks) buttonNothanks->GetNode().SetActive(true);
}

Routine OpenChestPanel::CloseAfterAll() {
  // The last key is spent at the tap, before the chest pays at its "fly" event, so the panel has
  // to stay up meanwhile.
  co_await WaitSeconds{kCloseDelay};
  if (BoxKey* box = TheBoxKey()) box->ResetLockKey();
  GetNode().SetActive(false);
}

void OpenChestPanel::GetKeys() {
  AdsManager* ads = AdsManager::Instance();
  if (!ads) return;
  ads->ShowVideo(
      [this] {
        if (AnalyticHandle* analytics = AnalyticHandle::ins) analytics->LogEvent("Ads_reward", "ads_place", "Ads_chest");
        if (buttonGetKeys) buttonGetKeys->GetNode().SetActive(false);
        if (buttonNothanks) buttonNothanks->GetNode().SetActive(false);
        // Without this, a delay still running would bring the decline button back while the new
        // keys are unspent.
        StopRoutine("nothanks");
        if (OpenChestController* controller = OpenChestController::Instance()) controller->ResetRemainKey();
        if (BoxKey* box = TheBoxKey()) box->ResetKey();
      },
      RewardFor::GetKeys);
}

void OpenChestPanel::Nothanks() {
  GetNode().SetActive(false);
  if (BoxKey* box = TheBoxKey()) box->ResetLockKey();
}

}  // namespace glimmora
