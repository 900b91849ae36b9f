#pragma once
// The reports of the house video service and the data they carry. The service delivers them
// from its own per-frame step, on the main thread, to the one listener registered.
#include <optional>
#include <string>

namespace glimmora {

// What the service says about the video a report is about.
struct AdInfo {
  std::string adUnit{};        // the format: always "rewarded_video"
  std::string adNetwork{};     // who served it
  std::string instanceName{};  // which promotion
  std::string placement{};     // where the game showed it (empty before it is shown)
  std::string country{};       // of the impression; "ZZ" (unknown region) on this machine
  std::optional<double> revenue{};
  std::string encryptedCPM{};  // the cost per mille as the service hands it over
};

class HouseVideoListener {
 public:
  virtual ~HouseVideoListener() = default;
  virtual void OnInitCompleted() = 0;
  virtual void OnVideoAvailable(const AdInfo& adInfo) = 0;
  virtual void OnVideoUnavailable() = 0;
  virtual void OnVideoOpened(const AdInfo& adInfo) = 0;
  virtual void OnVideoClosed(const AdInfo& adInfo) = 0;
  // Only for a video watched to the end, just before its close report.
  virtual void OnVideoRewarded(const AdInfo& adInfo) = 0;
  virtual void OnImpressionData(const AdInfo& adInfo) = 0;
};

}  // namespace glimmora
