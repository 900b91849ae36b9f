#pragma once
// The rewarded-video service of this machine: it plays house videos, short promotions of the
// game's own outfits, in the full-screen player (HouseVideoPanel). It works the way an ad
// service does: start it once, ask it to load a video, ask whether one is available, show it,
// and hear what happened through the reports of HouseVideoListener.
//
// - A video becomes available kLoadSeconds of real time after a load request, if the device
//   reports a network then; without a network none is available.
// - Showing a video uses it up: the service reports it unavailable, then opened with its
//   impression data (revenue 0). Closing it reports the reward first when the video played to
//   its end, then the close.
// - Reports are queued and delivered from the service's own per-frame step, never from inside
//   the call that caused them.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/core/SingletonDontDestroy.h"
#include "game/services/HouseVideoListener.h"

namespace glimmora {

class HouseVideoPanel;

class HouseVideoService : public SingletonDontDestroy<HouseVideoService> {
 public:
  static constexpr float kLoadSeconds = 1;
  static constexpr const char* kNetwork = "glimmora_house";
  static constexpr const char* kAdUnit = "rewarded_video";
  static constexpr const char* kPromotion = "house_outfits";
  static constexpr const char* kCountry = "ZZ";

  // The one listener the reports go to; none drops them.
  void SetListener(HouseVideoListener* reportsTo) { listener = reportsTo; }

  // Start-up, in the order the adapter calls it. The quality monitor writes one log line per
  // closed video: where it was shown, how long it played, whether it paid out.
  void StartQualityMonitor(const std::string& appKey);
  void SetConsent(bool consent);
  void SetMetaData(const std::string& key, const std::string& value);
  // Writes what the service found to the device log: the player, consent and meta data.
  void ValidateIntegration();
  // Starts the service once per process; reports the start-up as completed.
  void Init(const std::string& appKey);
  bool Initialized() const { return initialized; }

  // Starts loading a video unless one is loaded or loading.
  void LoadRewardedVideo();
  // Started, loaded, not playing, a player in the screen tree and the device on a network.
  bool IsRewardedVideoAvailable();
  // Plays the available video at `placement`; without one, logs an error and does nothing.
  void ShowRewardedVideo(const std::string& placement);
  // The app went to the background (true) or came back: a playing video holds its place.
  void SetPause(bool paused);

 protected:
  void OnFrame() override;

 private:
  using Report = std::function<void(HouseVideoListener&)>;

  HouseVideoPanel* Player();
  AdInfo Info(std::string placement) const;
  void Post(Report report) { reports.push_back(std::move(report)); }
  void FinishLoading();
  void OnPlayerClosed(const AdInfo& info, bool watchedToEnd, double secondsWatched);

  HouseVideoListener* listener = nullptr;
  std::vector<Report> reports;
  std::vector<Report> delivering;  // the batch being delivered (reports may post new ones)
  HouseVideoPanel* player = nullptr;
  bool initialized = false;
  bool qualityMonitor = false;
  bool consentGiven = false;
  std::vector<std::pair<std::string, std::string>> metaData;
  bool loading = false;
  double loadReadyAt = 0;  // real time
  bool loaded = false;
  bool playing = false;
};

}  // namespace glimmora
