/*
 * Passes video requests to the mediation adapter and holds the one pending reward action until the
 * adapter reports back through OnRewarded. Refusals show a notice through UIManager.
 */
#include "game/services/AdsManager.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/io/PrefsStore.h"
#include "engine/localization/Localization.h"
#include "game/core/UIManager.h"
#include "game/services/MediationUtils.h"

namespace glimmora {
namespace {

void ShowNoAds() {
  if (UIManager* ui = UIManager::Instance()) ui->SetNoti(Localization::Main().Get(AdsManager::kNoAds));
}

}  // namespace

void AdsManager::OnCreate() {
  // Read once, so MediationUtils must have set ins before this manager is created.
  adsMediation = MediationUtils::ins;
  if (!adsMediation) Log::Error("AdsManager: no MediationUtils in the screen tree; rewarded videos are off");
}

void AdsManager::ShowVideo(std::function<void()> action, RewardFor reason) {
  if (action) onRewarded = std::move(action);
  if (HIEN_QC() != 1 || !adsMediation) {
    ShowNoAds();
    return;
  }
  rewardFor = reason;
  adsMediation->ShowVideo(reason);
}

void AdsManager::OnRewarded() {
  // Taken out before it runs: the action may itself request the next video.
  std::function<void()> action = std::move(onRewarded);
  // A moved-from std::function has an unspecified value, so it is cleared explicitly; otherwise a
  // second report could run the action again.
  onRewarded = nullptr;
  if (action) action();
}

void AdsManager::InitMediation() {
  if (adsMediation) adsMediation->InitMediation();
}

int AdsManager::HIEN_QC() { return PrefsStore::Main().GetInt(kAdsSwitchKey, 1); }

void AdsManager::HIEN_QC(int value) {
  PrefsStore::Main().SetInt(kAdsSwitchKey, value);
  PrefsStore::Main().Flush();
}

}  // namespace glimmora
