#pragma once
// The one entry point for rewarded videos. A feature asks ShowVideo(onRewarded, rewardFor) and
// its action runs once, later, if and only if the video service reports the reward earned.
//
// - The latest action given is the pending one; an empty action keeps the one already pending.
// - With the ads switch "HIEN_QC" off (any stored value but 1; absent means on) the player sees
//   "No ads available!" (in their language) and nothing else happens.
// - A video closed before its end, or never shown, runs nothing: the action stays pending until
//   a later request replaces it.
#include <functional>

#include "game/core/SingletonDontDestroy.h"
#include "game/services/RewardFor.h"

namespace glimmora {

class IAds;

class AdsManager : public SingletonDontDestroy<AdsManager> {
 public:
  static constexpr const char* kNoAds = "No ads available!";
  static constexpr const char* kAdsSwitchKey = "HIEN_QC";

  IAds* adsMediation = nullptr;              // the adapter, taken when the manager starts
  std::function<void()> onRewarded;          // the pending reward action, or none
  RewardFor rewardFor = RewardFor::BuyItem;  // the reason of the latest request that reached the adapter

  // Requests a rewarded video. Returns at once.
  void ShowVideo(std::function<void()> onRewarded, RewardFor rewardFor);
  // The adapter's reward report: runs the pending action once and clears it.
  void OnRewarded();
  // The consent flow's go-ahead: starts the video service through the adapter.
  void InitMediation();

  // The ads switch; only remote configuration writes it (stored and flushed).
  static int HIEN_QC();
  static void HIEN_QC(int value);

 protected:
  void OnCreate() override;
};

}  // namespace glimmora
