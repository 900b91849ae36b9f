/*
 * Sits between the app and HouseVideoService: pauses and video requests go down to the service,
 * and its reports come back through the callbacks below. A full round runs from the start-up
 * report to a load, then a request, the opened report, the reward if earned, the close and the
 * next load. The service is looked up anew for each use and checked for null, so no pointer to it
 * is kept here.
 */
#include "game/services/MediationUtils.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/platform/AppLifecycle.h"
#include "game/core/UIManager.h"
#include "game/services/AdsManager.h"
#include "game/services/HouseVideoService.h"
#include "game/services/AnalyticHandle.h"
#include "game/services/AttributionTrackingEvent.h"

namespace glimmora {
namespace {

void LoadVideo() {
  // Callers need not check for a load already under way: the service ignores a request while a
  // video is loaded or loading.
  if (HouseVideoService* service = HouseVideoService::Instance()) service->LoadRewardedVideo();
}

}  // namespace

void MediationUtils::OnCreate() {
  ins = this;
  AppLifecycle::applicationPaused.Subscribe(*this, [](bool paused) {
    if (HouseVideoService* service = HouseVideoService::Instance()) service->SetPause(paused);
  });
}

void MediationUtils::OnShow() {
  if (HouseVideoService* service = HouseVideoService::Instance()) service->SetListener(this);
}

void MediationUtils::OnHide() {
  // With no listener set, the service drops the reports it delivers while the adapter is hidden.
  if (HouseVideoService* service = HouseVideoService::Instance()) service->SetListener(nullptr);
}

void MediationUtils::OnDestroy() {
  // Clears the pointer only if it still names this object, so a second adapter created in the
  // meantime stays registered.
  if (ins == this) ins = nullptr;
}

void MediationUtils::InitMediation() {
  HouseVideoService* service = HouseVideoService::Instance();
  if (!service) return;
  service->StartQualityMonitor(_appKey);
  service->SetConsent(true);
  service->SetMetaData("do_not_sell", "false");
  service->SetMetaData("is_child_directed", "false");
  service->ValidateIntegration();
  service->Init(_appKey);
}

void MediationUtils::ShowVideo(RewardFor reason) {
  // Kept even when no video can be played, and sent along with the event below before availability
  // is known, so the event counts requests, not videos shown.
  rewardFor = reason;
  AttributionTrackingEvent::SendEventShowReward();
  HouseVideoService* service = HouseVideoService::Instance();
  if (service && service->IsRewardedVideoAvailable()) {
    service->ShowRewardedVideo(std::string(RewardForName(reason)));
    return;
  }
  // Reached both without a service and without an available video. The load asked for here does
  // not resume this request: once it finishes, the player has to ask again.
  if (UIManager* ui = UIManager::Instance()) ui->SetNoti(Localization::Main().Get(AdsManager::kNoAds));
  LoadVideo();
}

void MediationUtils::OnInitCompleted() { LoadVideo(); }

void MediationUtils::OnVideoAvailable(const AdInfo&) { AttributionTrackingEvent::SendEventLoadedReward(); }

// Showing a video also makes the service report it unavailable, so this asks for the next one
// without waiting for the close.
void MediationUtils::OnVideoUnavailable() { LoadVideo(); }

void MediationUtils::OnVideoOpened(const AdInfo&) { AttributionTrackingEvent::SendEventDisplayReward(); }

void MediationUtils::OnVideoClosed(const AdInfo&) { LoadVideo(); }

void MediationUtils::OnVideoRewarded(const AdInfo& adInfo) {
  Log::Info("Rewarded video: reward earned at " + adInfo.placement);
  // AdsManager gets no reason with the call; the reason of the latest request stays in rewardFor.
  if (AdsManager* ads = AdsManager::Instance()) ads->OnRewarded();
}

void MediationUtils::OnImpressionData(const AdInfo& adInfo) {
  // Tests whether a value is there, not its size: a revenue of 0, as house videos report, is still
  // sent.
  if (!adInfo.revenue) return;
  const double revenue = *adInfo.revenue;
  AttributionTrackingEvent::ReportAdRevenue({.networkLabel = kNetworkLabel,
                             .networkType = kNetworkType,
                             .revenue = revenue,
                             .currency = kCurrency,
                             .additional = {{"country", adInfo.country},
                                            {"ad_unit", adInfo.instanceName},
                                            {"ad_type", adInfo.adUnit},
                                            {"placement", adInfo.placement},
                                            {"ecpm_payload", adInfo.encryptedCPM}}});
  // Straight to the analytics service: the impression is not held back until analytics is ready.
  AnalyticHandle::LogEventDirect("ad_impression", {{"ad_platform", kNetworkLabel},
                                                   {"ad_source", adInfo.adNetwork},
                                                   {"ad_unit_name", adInfo.instanceName},
                                                   {"ad_format", adInfo.adUnit},
                                                   {"currency", kCurrency},
                                                   {"value", revenue}});
}

}  // namespace glimmora
