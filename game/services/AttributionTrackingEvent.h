#pragma once
// The game's way to the install-attribution service: named events with string values, and ad
// revenue. Attribution needs no start-up: events are queued (AnalyticsQueue) whenever called.
#include <string>

#include "game/services/AnalyticsEvent.h"

namespace glimmora {

// One impression's revenue.
struct AdRevenue {
  std::string networkLabel{};  // the mediation network's label
  std::string networkType{};
  double revenue = 0;
  std::string currency{};
  EventParams additional = EventParams::object();  // string values: country, ad unit, ...
};

class AttributionTrackingEvent {
 public:
  AttributionTrackingEvent() = delete;

  static constexpr const char* kAdRevenueEvent = "ad_revenue";

  static void SendAttributionEvent(const std::string& eventName);
  // "af_achieved_level" with {"level": af_level}.
  static void SendLevelAttributionEvent(int af_level);
  // The rewarded-video events: a request reached the adapter ("af_rewarded_ad_eligible"), a
  // video became available ("af_rewarded_api_called"), a video opened ("af_rewarded_ad_displayed").
  static void SendEventShowReward();
  static void SendEventLoadedReward();
  static void SendEventDisplayReward();
  // "completed_level_<n>".
  static void SendEventTimePlay(int n);
  // Queued as "ad_revenue" with the network label and type, revenue, currency and the
  // additional values as its parameters.
  static void ReportAdRevenue(const AdRevenue& revenue);

 private:
  static void Send(const std::string& name, EventParams values);
};

}  // namespace glimmora
