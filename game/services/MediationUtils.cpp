#include "game/services/MediationUtils.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/platform/AppLifecycle.h"
#include "game/core/UIManager.h"
#include "game/services/AdsManager.h"
#include "game/services/HouseVideoService.h"
#include "game/services/IAnalytics.h"

namespace glimmora {
namespace {

void SendAttribution(const char* name) { IAnalytics::Main().SendAttributionEvent(name, EventParams::object()); }

void LoadVideo() {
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
  if (HouseVideoService* service = HouseVideoService::Instance()) service->SetListener(nullptr);
}

void MediationUtils::OnDestroy() {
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
  rewardFor = reason;
  SendAttribution("af_rewarded_ad_eligible");
  HouseVideoService* service = HouseVideoService::Instance();
  if (service && service->IsRewardedVideoAvailable()) {
    service->ShowRewardedVideo(std::string(RewardForName(reason)));
    return;
  }
  if (UIManager* ui = UIManager::Instance()) ui->SetNoti(Localization::Main().Get(AdsManager::kNoAds));
  LoadVideo();
}

void MediationUtils::OnInitCompleted() { LoadVideo(); }

void MediationUtils::OnVideoAvailable(const AdInfo&) { SendAttribution("af_rewarded_api_called"); }

void MediationUtils::OnVideoUnavailable() { LoadVideo(); }

void MediationUtils::OnVideoOpened(const AdInfo&) { SendAttribution("af_rewarded_ad_displayed"); }

void MediationUtils::OnVideoClosed(const AdInfo&) { LoadVideo(); }

void MediationUtils::OnVideoRewarded(const AdInfo& adInfo) {
  Log::Info("Rewarded video: reward earned at " + adInfo.placement);
  if (AdsManager* ads = AdsManager::Instance()) ads->OnRewarded();
}

void MediationUtils::OnImpressionData(const AdInfo& adInfo) {
  if (!adInfo.revenue) return;
  const double revenue = *adInfo.revenue;
  IAnalytics& analytics = IAnalytics::Main();
  analytics.ReportAdRevenue({.networkLabel = kNetworkLabel,
                             .networkType = kNetworkType,
                             .revenue = revenue,
                             .currency = kCurrency,
                             .additional = {{"country", adInfo.country},
                                            {"ad_unit", adInfo.instanceName},
                                            {"ad_type", adInfo.adUnit},
                                            {"placement", adInfo.placement},
                                            {"ecpm_payload", adInfo.encryptedCPM}}});
  analytics.LogEvent("ad_impression", {{"ad_platform", kNetworkLabel},
                                       {"ad_source", adInfo.adNetwork},
                                       {"ad_unit_name", adInfo.instanceName},
                                       {"ad_format", adInfo.adUnit},
                                       {"currency", kCurrency},
                                       {"value", revenue}});
}

}  // namespace glimmora
