#pragma once
// The adapter over the rewarded-video service, and the only code that talks to it: it starts
// the service, keeps a video loaded, plays one on request and turns the service's reports into
// the reward and the analytics events.
//
// Keeping a video loaded: a load is asked for when the start-up completes, when a video closes,
// when the service reports none available and after a request that found none. There is no
// retry timer.
#include <string>

#include "engine/core/Component.h"
#include "game/services/HouseVideoListener.h"
#include "game/services/IAds.h"

namespace glimmora {

class MediationUtils : public Component, public IAds, public HouseVideoListener {
 public:
  // How revenue reports and "ad_impression" name the mediation network.
  static constexpr const char* kNetworkLabel = "glimmora_house";
  static constexpr const char* kNetworkType = "house";
  static constexpr const char* kCurrency = "USD";

  static inline MediationUtils* ins = nullptr;  // set when created, cleared when destroyed

  std::string _appKey;                       // the service's application key, authored on the component
  RewardFor rewardFor = RewardFor::BuyItem;  // the reason of the latest request

  // Starts the service: quality monitor, consent, meta data, integration check, start.
  void InitMediation() override;
  // Sends "af_rewarded_ad_eligible", then plays the loaded video at the reason's placement, or
  // shows "No ads available!" and asks for a load.
  void ShowVideo(RewardFor rewardFor) override;

  void OnInitCompleted() override;
  void OnVideoAvailable(const AdInfo& adInfo) override;
  void OnVideoUnavailable() override;
  void OnVideoOpened(const AdInfo& adInfo) override;
  void OnVideoClosed(const AdInfo& adInfo) override;
  void OnVideoRewarded(const AdInfo& adInfo) override;
  // Reports the impression's revenue to attribution and logs "ad_impression"; an impression
  // without a revenue value reports nothing.
  void OnImpressionData(const AdInfo& adInfo) override;

 protected:
  // Registers the instance and forwards every pause and resume of the app to the service.
  void OnCreate() override;
  // The reports are heard while the adapter is shown.
  void OnShow() override;
  void OnHide() override;
  void OnDestroy() override;
};

}  // namespace glimmora
