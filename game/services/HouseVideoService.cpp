/*
 * Stands in the role of a rewarded-video service: it simulates loading with a timer and plays
 * videos through the HouseVideoPanel in the tree. The calls run in order: Init(),
 * LoadRewardedVideo(), then ShowRewardedVideo(), which uses up the loaded video, so another load
 * is needed for the next. `initialized`, `loading`, `loaded` and `playing` decide what each call
 * may do. The listener is not called on the spot; reports go through Post() and OnFrame() delivers
 * them.
 */
#include "game/services/HouseVideoService.h"

#include <cstdio>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Network.h"
#include "game/services/HouseVideoPanel.h"

namespace glimmora {

void HouseVideoService::StartQualityMonitor(const std::string& appKey) {
  qualityMonitor = true;
  Log::Info("House videos: quality monitor on for " + appKey);
}

void HouseVideoService::SetConsent(bool consent) { consentGiven = consent; }

// Overwrites the value of a known key, so each key is held once and keeps the position it was
// first given.
void HouseVideoService::SetMetaData(const std::string& key, const std::string& value) {
  for (auto& [name, text] : metaData) {
    if (name == key) {
      text = value;
      return;
    }
  }
  metaData.emplace_back(key, value);
}

void HouseVideoService::ValidateIntegration() {
  std::string report = "House videos integration: ";
  report += Player() ? "player found" : "NO player in the screen tree";
  report += consentGiven ? ", consent given" : ", no consent";
  for (const auto& [name, text] : metaData) report += ", " + name + "=" + text;
  Log::Info(report);
}

void HouseVideoService::Init(const std::string& key) {
  if (initialized) {
    Log::Error("House videos: already started; the second start is ignored");
    return;
  }
  // Returns before `initialized` is set, so a later call with a real key can still start the
  // service.
  if (key.empty()) {
    Log::Error("House videos: no application key, the service stays off");
    return;
  }
  initialized = true;
  Log::Info("House videos: started for " + key);
  Post([](HouseVideoListener& to) { to.OnInitCompleted(); });
}

void HouseVideoService::LoadRewardedVideo() {
  // Repeated calls are harmless: a load under way keeps its deadline. `playing` is not checked, so
  // the next video can load while one is on.
  if (!initialized || loaded || loading) return;
  loading = true;
  loadReadyAt = GetTree().time.realTime + kLoadSeconds;
}

bool HouseVideoService::IsRewardedVideoAvailable() {
  // Player and network are looked at on every call, so a loaded video can become unavailable and
  // available again without a new load.
  return initialized && loaded && !playing && Player() && NetworkReachable();
}

void HouseVideoService::ShowRewardedVideo(const std::string& placement) {
  if (!IsRewardedVideoAvailable()) {
    Log::Error("House videos: no video ready to show at " + placement);
    return;
  }
  loaded = false;
  playing = true;
  const AdInfo info = Info(placement);
  // Posted before the player starts, so these three come ahead of the reward and close reports.
  Post([](HouseVideoListener& to) { to.OnVideoUnavailable(); });
  Post([info](HouseVideoListener& to) { to.OnVideoOpened(info); });
  Post([info](HouseVideoListener& to) { to.OnImpressionData(info); });
  // Through Instance(): the service may be gone by the time the player closes.
  Player()->Play([info](bool watchedToEnd, double secondsWatched) {
    if (HouseVideoService* service = Instance()) service->OnPlayerClosed(info, watchedToEnd, secondsWatched);
  });
}

void HouseVideoService::SetPause(bool paused) {
  // `playing` is set only after IsRewardedVideoAvailable() has found a player.
  if (playing) Player()->SetPaused(paused);
}

void HouseVideoService::OnFrame() {
  if (loading && GetTree().time.realTime >= loadReadyAt) FinishLoading();
  // Swapped out first because a listener may cause new reports while being called: they gather in
  // `reports` for the next frame and do not disturb the list being walked.
  delivering.swap(reports);
  for (Report& report : delivering) {
    // Without a listener the reports are dropped, not kept for one registered later.
    if (listener) report(*listener);
  }
  delivering.clear();
}

HouseVideoPanel* HouseVideoService::Player() {
  if (!player) player = GetTree().FindComponent<HouseVideoPanel>(true);
  return player;
}

AdInfo HouseVideoService::Info(std::string placement) const {
  return {.adUnit = kAdUnit,
          .adNetwork = kNetwork,
          .instanceName = kPromotion,
          .placement = std::move(placement),
          .country = kCountry,
          .revenue = 0.0,
          .encryptedCPM = ""};
}

void HouseVideoService::FinishLoading() {
  // Cleared before the network check, so a failed load can be asked for again. The listener is not
  // told of the failure, and nothing here retries by itself.
  loading = false;
  if (!NetworkReachable()) {
    Log::Info("House videos: no network, no video loaded");
    return;
  }
  loaded = true;
  Post([info = Info("")](HouseVideoListener& to) { to.OnVideoAvailable(info); });
}

void HouseVideoService::OnPlayerClosed(const AdInfo& info, bool watchedToEnd, double secondsWatched) {
  // Cleared whether or not the video was watched to its end, since IsRewardedVideoAvailable()
  // refuses as long as it is set.
  playing = false;
  if (qualityMonitor) {
    char seconds[16];
    std::snprintf(seconds, sizeof seconds, "%.1f", secondsWatched);
    Log::Info("House video quality: " + info.placement + " played " + seconds + " s, " +
              (watchedToEnd ? "rewarded" : "closed before its end, no reward"));
  }
  if (watchedToEnd) Post([info](HouseVideoListener& to) { to.OnVideoRewarded(info); });
  Post([info](HouseVideoListener& to) { to.OnVideoClosed(info); });
}

}  // namespace glimmora
