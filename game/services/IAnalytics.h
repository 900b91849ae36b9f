#pragma once
// Where the game's play and ad events go: an analytics service (named events with parameters)
// and an install-attribution service (named events with values, and ad revenue). Parameters
// are a JSON object whose keys keep the order they were written in.
#include <nlohmann/json.hpp>
#include <string>

namespace glimmora {

using EventParams = nlohmann::ordered_json;

// One impression's revenue, for the attribution service's revenue report.
struct AdRevenue {
  std::string networkLabel{};  // the mediation network's label
  std::string networkType{};
  double revenue = 0;
  std::string currency{};
  EventParams additional = EventParams::object();  // string values: country, ad unit, ...
};

class IAnalytics {
 public:
  virtual ~IAnalytics() = default;

  virtual void LogEvent(const std::string& name, const EventParams& params) = 0;
  virtual void SendAttributionEvent(const std::string& name, const EventParams& values) = 0;
  virtual void ReportAdRevenue(const AdRevenue& revenue) = 0;

  // The sink the game reports to: the one installed, else a process-wide LocalAnalytics.
  static IAnalytics& Main();
  // Installs `analytics` (none: back to the process-wide one). The caller keeps it alive.
  static void SetMain(IAnalytics* analytics);
};

}  // namespace glimmora
